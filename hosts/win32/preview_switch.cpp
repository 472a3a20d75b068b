#include "hosts/win32/preview_switch.h"

namespace kvelo {
namespace {

std::optional<uint64_t> DecimalHandle(const std::string& text) {
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  if (value == 0) return std::nullopt;  // no window has handle 0
  return value;
}

}  // namespace

std::optional<uint64_t> PreviewWindowOf(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return std::nullopt;
  const std::string& first = arguments[0];
  // Windows writes the letter in either case, after a slash or a dash.
  if (first.size() < 2 || (first[0] != '/' && first[0] != '-') || (first[1] != 'p' && first[1] != 'P'))
    return std::nullopt;
  if (first.size() == 2) return arguments.size() > 1 ? DecimalHandle(arguments[1]) : std::nullopt;
  if (first[2] == ':') return DecimalHandle(first.substr(3));
  return std::nullopt;
}

}  // namespace kvelo
