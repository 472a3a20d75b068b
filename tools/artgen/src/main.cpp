// kvelo-artgen OUTDIR [--scale N] [NAME...]: paints every picture (or the
// named ones) at 1x, 2x, 3x and 4x (or only at N), reduces each to its own
// 256 colours and writes OUTDIR/NAME (8-bit BMP) and OUTDIR/Sx/NAME.gz.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bmp.hpp"
#include "checks.hpp"
#include "gzip.hpp"
#include "pictures.hpp"
#include "quantize.hpp"

using namespace artgen;

namespace {

constexpr int kMaxScale = 4;
// Bounds for the reduced larger scale against 1x (0..255 per channel).
// Sharper stars, edges and finer gas stay under 1.5 and 10; stars moved
// by one picture pixel at 2x already give blocks of 28 and more.
constexpr double kMeanBound = 3.0;
constexpr double kBlockBound = 16.0;

struct Options {
  std::string outdir;
  int only_scale = 0;  // 0: every scale
  std::vector<std::string> names;
};

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--scale" && i + 1 < argc) {
      o.only_scale = std::atoi(argv[++i]);
      if (o.only_scale < 1 || o.only_scale > kMaxScale) throw std::runtime_error("--scale must be 1 to 4");
    } else if (o.outdir.empty()) {
      o.outdir = a;
    } else {
      o.names.push_back(a);
    }
  }
  if (o.outdir.empty()) throw std::runtime_error("no output directory");
  return o;
}

std::string scale_dir(int s) { return std::to_string(s) + "x"; }

// Paints the picture at scale s, checks it and reduces it to 256 colours.
Indexed render(const Picture& p, int s) {
  Canvas canvas(p.width, p.height, s);
  p.draw(canvas);
  canvas.clear_margin();
  if (canvas.device_width() != p.width * s || canvas.device_height() != p.height * s || !canvas.margin_is_black())
    throw std::runtime_error(std::string(p.name) + " at " + scale_dir(s) + ": bad size or border");
  Indexed im = quantize(canvas.pixels(), canvas.device_width(), canvas.device_height(), p.dither);
  if (!margin_is_black(im, kMargin * s))
    throw std::runtime_error(std::string(p.name) + " at " + scale_dir(s) + ": border lost in colour reduction");
  return im;
}

// The larger scales: same picture, sharper, and the file unpacks to it.
std::vector<uint8_t> pack_scaled(const Picture& p, const Indexed& one, const Indexed& im, int s) {
  const std::string what = std::string(p.name) + " at " + scale_dir(s);
  if (im.width != one.width * s || im.height != one.height * s)
    throw std::runtime_error(what + ": not " + scale_dir(s) + " the 1x size");
  Likeness l = compare_reduced(one, im, s);
  if (l.mean > kMeanBound || l.worst_block > kBlockBound) {
    char buf[160];
    std::snprintf(buf, sizeof buf, ": reduced it differs from 1x (mean %.2f, worst block %.1f)", l.mean, l.worst_block);
    throw std::runtime_error(what + buf);
  }
  std::vector<uint8_t> bmp = encode_bmp8(im);
  std::vector<uint8_t> packed = gzip(bmp);
  if (gunzip(packed) != bmp) throw std::runtime_error(what + ": gzip round trip differs");
  return packed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
    std::fprintf(stderr, "usage: kvelo-artgen OUTDIR [--scale N] [NAME...]\n");
    return 2;
  }
  try {
    const Options o = parse(argc, argv);
    size_t bytes[kMaxScale + 1] = {};
    int files[kMaxScale + 1] = {};
    for (const Picture& p : catalogue()) {
      if (!o.names.empty()) {
        bool wanted = false;
        for (const std::string& n : o.names) wanted |= n == p.name;
        if (!wanted) continue;
      }
      // 1x is always drawn: the larger scales are checked against it.
      const Indexed one = render(p, 1);
      if (o.only_scale <= 1) {
        std::vector<uint8_t> bmp = encode_bmp8(one);
        write_file(o.outdir + "/" + p.name, bmp);
        bytes[1] += bmp.size();
        ++files[1];
      }
      for (int s = 2; s <= kMaxScale; ++s) {
        if (o.only_scale != 0 && o.only_scale != s) continue;
        std::vector<uint8_t> packed = pack_scaled(p, one, render(p, s), s);
        const std::string dir = o.outdir + "/" + scale_dir(s);
        std::filesystem::create_directories(dir);
        write_file(dir + "/" + p.name + ".gz", packed);
        bytes[s] += packed.size();
        ++files[s];
      }
    }
    for (int s = 1; s <= kMaxScale; ++s)
      if (files[s] > 0)
        std::printf("%s: %d files, %zu bytes%s\n", scale_dir(s).c_str(), files[s], bytes[s],
                    s == 1 ? " (uncompressed)" : " (gzip)");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvelo-artgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
