// The list of pictures the saver ships: file name, exact size, painter.
// Painters draw everything inside the black margin (see canvas.hpp).
#pragma once
#include <vector>

#include "canvas.hpp"

namespace artgen {

struct Picture {
  const char* name;
  int width, height;
  void (*draw)(Canvas&);
  bool dither = false;  // smooth gradients (gas, air) that would band
};

const std::vector<Picture>& catalogue();

// Date pictures: the sky.
void draw_ringed_planet(Canvas&);
void draw_blue_cluster(Canvas&);
void draw_face_on_galaxy(Canvas&);
void draw_planetary_nebula(Canvas&);
void draw_moon(Canvas&);
void draw_tilted_galaxy(Canvas&);
void draw_red_nebula(Canvas&);
void draw_earth(Canvas&);
void draw_pillars(Canvas&);
void draw_lamb_roundel(Canvas&);

// Verse pictures: sacred art.
void draw_icon_chalice(Canvas&);
void draw_bread_book(Canvas&);
void draw_painted_cross(Canvas&);
void draw_annunciation(Canvas&);
void draw_grille_chalice(Canvas&);
void draw_manuscript(Canvas&);
void draw_pantocrator(Canvas&);
void draw_crucifixion(Canvas&);
void draw_lancet_window(Canvas&);
void draw_scroll(Canvas&);
void draw_red_crucifixion(Canvas&);

// Ornamental strips.
void draw_strip_stars_menorahs(Canvas&);
void draw_strip_fish(Canvas&);
void draw_strip_vine(Canvas&);
void draw_strip_grapes(Canvas&);
void draw_strip_leaves(Canvas&);
void draw_strip_galaxies(Canvas&);

}  // namespace artgen
