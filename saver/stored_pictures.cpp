#include "saver/stored_pictures.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/device_pixels.h"
#include "platform/embedded_resources.h"
#include "platform/gzip.h"
#include "platform/resample.h"
#include "saver/saver_state.h"

namespace kvelo {
namespace {

// Far above any picture's 4x size (900 x 900 bytes and a palette).
constexpr size_t kLargestPicture = 4u << 20;

std::string ResourceName(const std::string& name, int drawn_scale) {
  return drawn_scale == 1 ? name + ".bmp" : std::to_string(drawn_scale) + "x/" + name + ".bmp.gz";
}

// The picture as drawn at `drawn_scale`, or false when it is not built in.
bool LoadDrawn(TBitmap& picture, const std::string& name, int drawn_scale, std::string& error) {
  const auto bytes = EmbeddedResourceBytes(ResourceName(name, drawn_scale));
  if (bytes.empty()) {
    error = "not built in";
    return false;
  }
  if (drawn_scale == 1) return picture.LoadFromBmp(bytes, &error);
  std::vector<unsigned char> bmp;
  return Gunzip(bytes, kLargestPicture, bmp, &error) && picture.LoadFromBmp(bmp, &error) &&
         (picture.TakeAsScale(drawn_scale) || (error = "not a whole multiple of its 1x size", false));
}

void LoadPicture(TBitmap& picture, const std::string& name, double scale) {
  std::string error;
  const int wanted = PictureScaleFor(scale);
  const bool whole = IsWholeScale(scale);
  for (int drawn = wanted; drawn >= 1; --drawn) {
    // A smaller one must repeat evenly at a whole scale.
    if (whole && static_cast<int>(scale) % drawn != 0 && drawn != wanted) continue;
    if (!LoadDrawn(picture, name, drawn, error)) {
      if (drawn == 1) std::fprintf(stderr, "kvelo: picture %s: %s\n", name.c_str(), error.c_str());
      continue;
    }
    if (drawn == scale) return;
    if (whole && static_cast<int>(scale) % drawn == 0) {
      // Repeated in whole pixels up to the screen's scale.
      TBitmap at_scale;
      at_scale.SetScale(scale);
      at_scale.SetSize(picture.Width(), picture.Height());
      at_scale.Canvas().Draw(0, 0, picture);
      at_scale.SetPalette(picture.Palette());
      picture = at_scale;
      return;
    }
    ResampleToScale(picture, scale, picture);
    return;
  }
}

template <size_t N>
void LoadSet(std::array<TImage, N>& images, const char* prefix, double scale) {
  for (size_t k = 1; k <= N; ++k) LoadPicture(images[k - 1].Picture, prefix + std::to_string(k), scale);
}

}  // namespace

int PictureScaleFor(double scale) {
  if (scale <= 4) return scale < 1 ? 1 : static_cast<int>(std::ceil(scale));
  if (!IsWholeScale(scale)) return 4;
  for (int drawn : {4, 3, 2})
    if (static_cast<int>(scale) % drawn == 0) return drawn;
  return 4;
}

void LoadStoredPictures(SaverState& form, double scale) {
  LoadSet(form.datobr_, "datobr", scale);
  LoadSet(form.kveloobr_, "kveloobr", scale);
  LoadSet(form.lista_, "lista", scale);
}

}  // namespace kvelo
