// File names and sizes are fixed by the saver, which looks pictures up by
// name and expects exactly these dimensions.
#include "pictures.hpp"

namespace artgen {

const std::vector<Picture>& catalogue() {
  static const std::vector<Picture> list = {
      {"datobr1.bmp", 200, 131, draw_ringed_planet},
      {"datobr2.bmp", 188, 146, draw_blue_cluster, true},
      {"datobr3.bmp", 192, 178, draw_face_on_galaxy, true},
      {"datobr4.bmp", 163, 194, draw_planetary_nebula, true},
      {"datobr5.bmp", 182, 190, draw_moon, true},
      {"datobr6.bmp", 197, 172, draw_tilted_galaxy, true},
      {"datobr7.bmp", 172, 192, draw_red_nebula, true},
      {"datobr8.bmp", 200, 200, draw_earth, true},
      {"datobr9.bmp", 200, 169, draw_pillars, true},
      {"datobr10.bmp", 154, 139, draw_lamb_roundel, true},
      {"kveloobr1.bmp", 75, 109, draw_icon_chalice},
      {"kveloobr2.bmp", 84, 103, draw_bread_book},
      {"kveloobr3.bmp", 85, 123, draw_painted_cross},
      {"kveloobr4.bmp", 80, 139, draw_annunciation, true},
      {"kveloobr5.bmp", 82, 123, draw_grille_chalice},
      {"kveloobr6.bmp", 84, 108, draw_manuscript},
      {"kveloobr7.bmp", 66, 110, draw_pantocrator},
      {"kveloobr8.bmp", 80, 131, draw_crucifixion},
      {"kveloobr9.bmp", 80, 156, draw_lancet_window},
      {"kveloobr10.bmp", 85, 86, draw_scroll},
      {"kveloobr11.bmp", 78, 119, draw_red_crucifixion},
      {"lista1.bmp", 522, 40, draw_strip_stars_menorahs},
      {"lista2.bmp", 546, 42, draw_strip_fish},
      {"lista3.bmp", 576, 26, draw_strip_vine},
      {"lista4.bmp", 549, 39, draw_strip_grapes},
      {"lista5.bmp", 693, 38, draw_strip_leaves},
      {"lista6.bmp", 640, 40, draw_strip_galaxies, true},
  };
  return list;
}

}  // namespace artgen
