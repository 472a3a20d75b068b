#include "hosts/win32/saver_switches.h"

#include <cctype>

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

// The handle after a switch letter: "/x:NNNN" in the same word, or "/x NNNN".
// `word` is the text after the letter. `written` is false when the word
// goes on with anything but a colon, so it is no switch of that letter.
std::optional<uint64_t> HandleAfter(const std::string& word, const std::vector<std::string>& arguments, bool& written) {
  written = word.empty() || word[0] == ':';
  if (!written) return std::nullopt;
  if (!word.empty()) return DecimalHandle(word.substr(1));
  return arguments.size() > 1 ? DecimalHandle(arguments[1]) : std::nullopt;
}

}  // namespace

WindowsRequest WindowsRequestOf(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return {};
  const std::string& first = arguments[0];
  const bool marked = first.size() >= 2 && (first[0] == '/' || first[0] == '-');
  // A password change is asked for with or without the slash, as "/s" is.
  const size_t letter_at = marked ? 1 : 0;
  if (first.size() <= letter_at) return {};
  const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(first[letter_at])));
  const std::string rest = first.substr(letter_at + 1);
  bool written = false;
  switch (letter) {
    case 'a': {
      HandleAfter(rest, arguments, written);
      if (written) return {WindowsSwitch::PasswordChange, std::nullopt};
      return {};
    }
    case 'c': {
      if (!marked) return {};
      const std::optional<uint64_t> owner = HandleAfter(rest, arguments, written);
      if (written) return {WindowsSwitch::Settings, owner};
      return {};
    }
    case 'p': {
      if (!marked) return {};
      const std::optional<uint64_t> window = HandleAfter(rest, arguments, written);
      if (written && window) return {WindowsSwitch::Preview, window};
      return {};
    }
    default: return {};
  }
}

}  // namespace kvelo
