#include "saver/stored_pictures.h"

#include <cstdio>
#include <string>

#include "platform/embedded_resources.h"
#include "saver/saver_state.h"

namespace kvelo {
namespace {

template <size_t N>
void LoadSet(std::array<TImage, N>& images, const char* prefix) {
  for (size_t k = 1; k <= N; ++k) {
    const std::string name = prefix + std::to_string(k) + ".bmp";
    const auto bytes = EmbeddedResourceBytes(name);
    std::string error;
    if (bytes.empty() || !images[k - 1].Picture.LoadFromBmp(bytes, &error))
      std::fprintf(stderr, "kvelo: picture %s: %s\n", name.c_str(), bytes.empty() ? "not built in" : error.c_str());
  }
}

}  // namespace

void LoadStoredPictures(SaverState& form) {
  LoadSet(form.datobr_, "datobr");
  LoadSet(form.kveloobr_, "kveloobr");
  LoadSet(form.lista_, "lista");
}

}  // namespace kvelo
