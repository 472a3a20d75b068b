#include "pictures.hpp"
namespace artgen {
void draw_strip_stars_menorahs(Canvas&) {}
void draw_strip_fish(Canvas&) {}
void draw_strip_vine(Canvas&) {}
void draw_strip_grapes(Canvas&) {}
void draw_strip_leaves(Canvas&) {}
void draw_strip_galaxies(Canvas&) {}
}
