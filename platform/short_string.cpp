#include "platform/short_string.h"

#include <algorithm>

namespace kvelo {
namespace {

// Windows-1250 bytes 0x80..0xFF; 0 marks the five bytes the code page leaves
// undefined.
constexpr char16_t kHighHalf[128] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021,
    0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 sequence at `i`; an invalid byte decodes as U+FFFD and
// consumes one byte.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
  const uint8_t b0 = static_cast<uint8_t>(s[i]);
  const int extra = b0 < 0x80 ? 0 : (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2
                  : (b0 & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0 || i + extra >= s.size() + (extra == 0)) { ++i; return 0xFFFD; }
  char32_t c = b0 & (extra ? 0x7F >> (extra + 1) : 0x7F);
  for (int k = 1; k <= extra; ++k) {
    const uint8_t b = static_cast<uint8_t>(s[i + k]);
    if ((b & 0xC0) != 0x80) { ++i; return 0xFFFD; }
    c = (c << 6) | (b & 0x3F);
  }
  i += extra + 1;
  return c;
}

}  // namespace

char32_t Cp1250ToUnicode(uint8_t byte) {
  if (byte < 0x80) return byte;
  const char16_t c = kHighHalf[byte - 0x80];
  return c ? c : byte;
}

uint8_t UnicodeToCp1250(char32_t code_point) {
  if (code_point < 0x80) return static_cast<uint8_t>(code_point);
  for (int i = 0; i < 128; ++i)
    if (kHighHalf[i] == code_point) return static_cast<uint8_t>(0x80 + i);
  // The undefined bytes round-trip through their C1 controls.
  for (const uint8_t undefined : {uint8_t{0x81}, uint8_t{0x83}, uint8_t{0x88}, uint8_t{0x90}, uint8_t{0x98}})
    if (code_point == undefined) return undefined;
  return 0;
}

std::string Cp1250ToUtf8(std::string_view cp1250) {
  std::string out;
  out.reserve(cp1250.size() * 2);
  for (char c : cp1250) AppendUtf8(out, Cp1250ToUnicode(static_cast<uint8_t>(c)));
  return out;
}

std::string Utf8ToCp1250(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const char32_t c = DecodeUtf8(utf8, i);
    const uint8_t b = UnicodeToCp1250(c);
    out += (b || c == 0) ? static_cast<char>(b) : '?';
  }
  return out;
}

ShortString::ShortString(std::string_view cp1250) {
  length_ = static_cast<uint8_t>(std::min<size_t>(cp1250.size(), MaxLength));
  std::memcpy(data_, cp1250.data(), length_);
}

ShortString ShortString::FromUtf8(std::string_view utf8) { return ShortString(Utf8ToCp1250(utf8)); }

std::string ShortString::ToUtf8() const { return Cp1250ToUtf8(View()); }

ShortString ShortString::Left(int count) const {
  return ShortString(View().substr(0, static_cast<size_t>(std::clamp(count, 0, Length()))));
}

ShortString ShortString::After(int position) const {
  return ShortString(View().substr(static_cast<size_t>(std::clamp(position, 0, Length()))));
}

int ShortString::Find(char c) const {
  const size_t at = View().find(c);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

ShortString& ShortString::operator+=(std::string_view more) {
  const size_t room = MaxLength - length_;
  const size_t n = std::min(room, more.size());
  std::memcpy(data_ + length_, more.data(), n);
  length_ = static_cast<uint8_t>(length_ + n);
  return *this;
}

}  // namespace kvelo
