// kvelo-artgen OUTDIR [NAME...]: paints every picture (or the named ones),
// reduces each to 256 colours and writes it as an 8-bit BMP into OUTDIR.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "bmp.hpp"
#include "pictures.hpp"
#include "quantize.hpp"

using namespace artgen;

namespace {

// The border must survive colour reduction too, not only painting.
bool indexed_margin_is_black(const Indexed& im) {
  for (int y = 0; y < im.height; ++y)
    for (int x = 0; x < im.width; ++x) {
      if (x >= kMargin && y >= kMargin && x < im.width - kMargin && y < im.height - kMargin)
        continue;
      if (im.palette[im.index[size_t(y) * size_t(im.width) + size_t(x)]] != Rgb8{}) return false;
    }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
    std::fprintf(stderr, "usage: kvelo-artgen OUTDIR [NAME...]\n");
    return 2;
  }
  const std::string outdir = argv[1];
  try {
    for (const Picture& p : catalogue()) {
      if (argc > 2) {
        bool wanted = false;
        for (int i = 2; i < argc; ++i) wanted |= std::strcmp(argv[i], p.name) == 0;
        if (!wanted) continue;
      }
      Canvas canvas(p.width, p.height);
      p.draw(canvas);
      canvas.clear_margin();
      if (canvas.width() != p.width || canvas.height() != p.height || !canvas.margin_is_black()) {
        std::fprintf(stderr, "kvelo-artgen: %s: bad size or border\n", p.name);
        return 1;
      }
      Indexed im = quantize(canvas.pixels(), p.width, p.height);
      if (!indexed_margin_is_black(im)) {
        std::fprintf(stderr, "kvelo-artgen: %s: border lost in colour reduction\n", p.name);
        return 1;
      }
      write_bmp8(outdir + "/" + p.name, im);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvelo-artgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
