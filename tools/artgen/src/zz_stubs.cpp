#include "pictures.hpp"
namespace artgen {
void draw_lamb_roundel(Canvas&) {}
void draw_bread_book(Canvas&) {}
void draw_painted_cross(Canvas&) {}
void draw_annunciation(Canvas&) {}
void draw_grille_chalice(Canvas&) {}
void draw_manuscript(Canvas&) {}
void draw_crucifixion(Canvas&) {}
void draw_lancet_window(Canvas&) {}
void draw_scroll(Canvas&) {}
void draw_red_crucifixion(Canvas&) {}
void draw_strip_stars_menorahs(Canvas&) {}
void draw_strip_fish(Canvas&) {}
void draw_strip_vine(Canvas&) {}
void draw_strip_grapes(Canvas&) {}
void draw_strip_leaves(Canvas&) {}
void draw_strip_galaxies(Canvas&) {}
}
