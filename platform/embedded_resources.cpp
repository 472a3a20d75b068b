#include "platform/embedded_resources.h"

namespace kvelo {

std::span<const unsigned char> EmbeddedResourceBytes(std::string_view name) {
  for (const EmbeddedResource* r = kEmbeddedResources; r->Name; ++r)
    if (name == r->Name) return {r->Data, r->End};
  return {};
}

}  // namespace kvelo
