#include "platform/memo.h"

namespace kvelo {

void TMemo::SetText(std::string_view text) {
  Lines.clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    Lines.emplace_back(text.substr(start, stop - start));
    start = end + 1;
  }
}

}  // namespace kvelo
