#include "platform/short_string.h"

#include <algorithm>

namespace kvelo {
namespace {

// Windows-1250 bytes 0x80..0xFF; 0 marks the five bytes the code page leaves
// undefined.
constexpr char16_t kHighHalf[128] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Decodes one UTF-8 sequence at `i`; a byte that begins no well-formed
// sequence decodes as U+FFFD and consumes one byte.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
  const int n = Utf8SequenceLength(s, i);
  if (n <= 0) {
    ++i;
    return 0xFFFD;
  }
  const uint8_t b0 = static_cast<uint8_t>(s[i]);
  char32_t c = n == 1 ? b0 : b0 & (0xFF >> (n + 1));
  for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<uint8_t>(s[i + k]) & 0x3F);
  i += static_cast<size_t>(n);
  return c;
}

}  // namespace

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

int Utf8SequenceLength(std::string_view s, size_t i) {
  const uint8_t b0 = static_cast<uint8_t>(s[i]);
  if (b0 < 0x80) return 1;
  // The second byte's range depends on the first (Unicode's table 3-7):
  // this excludes overlong forms, surrogates and anything past U+10FFFF.
  int n = 0;
  uint8_t low = 0x80, high = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF)
    n = 2;
  else if (b0 == 0xE0)
    n = 3, low = 0xA0;
  else if (b0 == 0xED)
    n = 3, high = 0x9F;
  else if (b0 >= 0xE1 && b0 <= 0xEF)
    n = 3;
  else if (b0 == 0xF0)
    n = 4, low = 0x90;
  else if (b0 == 0xF4)
    n = 4, high = 0x8F;
  else if (b0 >= 0xF1 && b0 <= 0xF3)
    n = 4;
  else
    return 0;
  for (int k = 1; k < n; ++k) {
    if (i + static_cast<size_t>(k) >= s.size()) return -1;
    const uint8_t b = static_cast<uint8_t>(s[i + static_cast<size_t>(k)]);
    if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return 0;
  }
  return n;
}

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

std::u32string Utf8ToCodePoints(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) out += DecodeUtf8(utf8, i);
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

ShortString ShortString::FromCodePoints(std::u32string_view code_points) {
  ShortString s;
  const size_t n = std::min<size_t>(code_points.size(), MaxLength);
  bool foreign = false;
  for (size_t i = 0; i < n; ++i) {
    const char32_t c = code_points[i];
    const uint8_t b = UnicodeToCp1250(c);
    foreign = foreign || (b == 0 && c != 0);
    s.data_[i] = (b || c == 0) ? static_cast<char>(b) : '?';
  }
  s.length_ = static_cast<uint8_t>(n);
  if (foreign) s.code_points_ = std::make_shared<const std::u32string>(code_points.substr(0, n));
  return s;
}

ShortString ShortString::FromUtf8(std::string_view utf8) {
  // Most texts given in UTF-8 are the program's own, all in the code page.
  const std::u32string code_points = Utf8ToCodePoints(utf8);
  return FromCodePoints(code_points);
}

std::string ShortString::ToUtf8() const {
  if (!code_points_) return Cp1250ToUtf8(View());
  std::string out;
  for (char32_t c : *code_points_) AppendUtf8(out, c);
  return out;
}

char32_t ShortString::CodePointAt(int position) const {
  return code_points_ ? (*code_points_)[static_cast<size_t>(position - 1)]
                      : Cp1250ToUnicode(static_cast<uint8_t>(data_[position - 1]));
}

void ShortString::KeepCodePointsOnlyIfForeign() {
  if (!code_points_) return;
  for (int i = 0; i < length_; ++i)
    if ((*code_points_)[static_cast<size_t>(i)] != Cp1250ToUnicode(static_cast<uint8_t>(data_[i]))) return;
  code_points_.reset();
}

ShortString ShortString::Left(int count) const {
  ShortString s(View().substr(0, static_cast<size_t>(std::clamp(count, 0, Length()))));
  if (code_points_) {
    s.code_points_ = std::make_shared<const std::u32string>(code_points_->substr(0, static_cast<size_t>(s.length_)));
    s.KeepCodePointsOnlyIfForeign();
  }
  return s;
}

ShortString ShortString::After(int position) const {
  const size_t from = static_cast<size_t>(std::clamp(position, 0, Length()));
  ShortString s(View().substr(from));
  if (code_points_) {
    s.code_points_ = std::make_shared<const std::u32string>(code_points_->substr(from));
    s.KeepCodePointsOnlyIfForeign();
  }
  return s;
}

int ShortString::Find(char c) const {
  const size_t at = View().find(c);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

ShortString& ShortString::operator+=(std::string_view more) {
  const size_t room = MaxLength - length_;
  const size_t n = std::min(room, more.size());
  if (code_points_ && n > 0) {
    auto joined = std::make_shared<std::u32string>(*code_points_);
    for (size_t i = 0; i < n; ++i) *joined += Cp1250ToUnicode(static_cast<uint8_t>(more[i]));
    code_points_ = std::move(joined);
  }
  std::memcpy(data_ + length_, more.data(), n);
  length_ = static_cast<uint8_t>(length_ + n);
  return *this;
}

ShortString& ShortString::operator+=(const ShortString& more) {
  if (!more.code_points_ || length_ == MaxLength) return *this += more.View();
  auto joined = std::make_shared<std::u32string>();
  for (int i = 1; i <= length_; ++i) *joined += CodePointAt(i);
  const size_t n = std::min<size_t>(MaxLength - length_, static_cast<size_t>(more.length_));
  *joined += more.code_points_->substr(0, n);
  std::memcpy(data_ + length_, more.data_, n);
  length_ = static_cast<uint8_t>(length_ + n);
  code_points_ = std::move(joined);
  KeepCodePointsOnlyIfForeign();
  return *this;
}

bool ShortString::operator==(const ShortString& other) const {
  if (View() != other.View()) return false;
  if (!code_points_ && !other.code_points_) return true;
  return code_points_ && other.code_points_ && *code_points_ == *other.code_points_;
}

}  // namespace kvelo
