// Windows-1250 short strings: the code page table against Unicode, the
// bytes it leaves undefined, the 255-character cut, and characters the code
// page lacks kept beside their '?'.
#include <gtest/gtest.h>

#include "platform/short_string.h"

namespace kvelo {
namespace {

// Each row is checked in both directions, and the size is asserted before bytes[0] is read. "č"
// takes two bytes in UTF-8, C4 8D, and must shrink to the single byte E8.
TEST(ShortStringTest, CzechLettersMapBothWays) {
  struct Case {
    const char* utf8;
    uint8_t byte;
  } cases[] = {
      {"á", 0xE1}, {"č", 0xE8}, {"ď", 0xEF}, {"é", 0xE9}, {"ě", 0xEC}, {"í", 0xED}, {"ň", 0xF2}, {"ó", 0xF3},
      {"ř", 0xF8}, {"š", 0x9A}, {"ť", 0x9D}, {"ú", 0xFA}, {"ů", 0xF9}, {"ý", 0xFD}, {"ž", 0x9E}, {"Á", 0xC1},
      {"Č", 0xC8}, {"Ď", 0xCF}, {"É", 0xC9}, {"Ě", 0xCC}, {"Í", 0xCD}, {"Ň", 0xD2}, {"Ó", 0xD3}, {"Ř", 0xD8},
      {"Š", 0x8A}, {"Ť", 0x8D}, {"Ú", 0xDA}, {"Ů", 0xD9}, {"Ý", 0xDD}, {"Ž", 0x8E}, {"€", 0x80}, {"–", 0x96},
      {"„", 0x84}, {"“", 0x93}, {"…", 0x85}, {"ˇ", 0xA1}, {"ß", 0xDF}, {"˙", 0xFF}, {"Ł", 0xA3},
  };
  for (const Case& c : cases) {
    const std::string bytes = Utf8ToCp1250(c.utf8);
    ASSERT_EQ(bytes.size(), 1u) << c.utf8;
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), c.byte) << c.utf8;
    EXPECT_EQ(Cp1250ToUtf8(bytes), c.utf8);
  }
}

// The loop starts at 1, so the zero byte is not covered here. The counter is an int because a
// uint8_t could never reach 256 and the loop would not end. A clean round trip also proves that no
// two bytes share a character: 0x81, for one, goes out as U+0081 and must come back as 0x81.
TEST(ShortStringTest, EveryByteRoundTrips) {
  for (int b = 1; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(one)), one) << b;
  }
}

TEST(ShortStringTest, UndefinedBytesAndForeignCharacters) {
  // The five holes of the code page read as the C1 controls of their value.
  for (const uint8_t b : {uint8_t{0x81}, uint8_t{0x83}, uint8_t{0x88}, uint8_t{0x90}, uint8_t{0x98}})
    EXPECT_EQ(Cp1250ToUnicode(b), static_cast<char32_t>(b));
  // One '?' stands for one character, not one byte: these two letters take six bytes in UTF-8 and
  // give two marks.
  EXPECT_EQ(Utf8ToCp1250("日本"), "??");
  // The literal is split after \xff because a hex escape takes in every hex digit that follows,
  // and 'b' is one.
  EXPECT_EQ(Utf8ToCp1250("a\xff"
                         "b"),
            "a?b");                                    // invalid UTF-8
  EXPECT_EQ(Utf8ToCp1250("\xc5"), "?");                // cut sequence
  EXPECT_EQ(Utf8ToCp1250("\xf0\x9f\x98\x80!"), "?!");  // outside the plane
}

// Appending fills what room is left and drops the rest: 250 + 10 would be 260, so only "01234"
// fits. In the last case replace() swaps all 100 x's for a single "ž", giving 200 + 1 = 201
// characters although the UTF-8 text has 202 bytes.
TEST(ShortStringTest, LongerTextsAreCutTo255Bytes) {
  const ShortString s(std::string(300, 'x'));
  EXPECT_EQ(s.Length(), 255);
  ShortString t(std::string(250, 'y'));
  t += "0123456789";
  EXPECT_EQ(t.Length(), 255);
  EXPECT_EQ(t.View().substr(250), "01234");
  EXPECT_EQ(ShortString::FromUtf8(std::string(200, 'a') + std::string(100, 'x').replace(0, 100, "ž")).Length(), 201);
}

// A positive result is the length of a good sequence, -1 means the text ended while the sequence
// was still good so far, and 0 means that no further byte could mend it. "\xe8\xe1" gives 0 and
// not -1: E8 opens a three-byte sequence, but E1 is no continuation byte, so it is already broken
// before the text runs out.
TEST(ShortStringTest, WellFormedUtf8Only) {
  struct Case {
    const char* name;
    std::string bytes;
    int length;  // of the sequence at 0
  } cases[] = {
      {"ASCII", "a", 1},
      {"two bytes", "\xc5\xbe", 2},
      {"three bytes", "\xe2\x80\x93", 3},
      {"four bytes", "\xf0\x9f\x98\x80", 4},
      {"cut short", "\xe2\x80", -1},
      {"a lone continuation byte", "\x80", 0},
      {"overlong two bytes", "\xc0\xaf", 0},
      {"overlong three bytes", "\xe0\x80\xaf", 0},
      {"a surrogate", "\xed\xa0\x80", 0},
      {"past U+10FFFF", "\xf4\x90\x80\x80", 0},
      {"Windows-1250 \"ž\" then a blank", "\x9e ", 0},
      {"Windows-1250 \"čá\"", "\xe8\xe1", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8SequenceLength(c.bytes, 0), c.length) << c.name;
}

// View() has one byte per character, so positions agree between it and CodePointAt: the '/' is at
// 3 in both. Pieces and sums must carry the kept code points along at their new positions. With "a
// " in front, the alpha moves from 2 to 4.
TEST(ShortStringTest, ForeignCharactersKeepTheirCodePoints) {
  const ShortString s = ShortString::FromUtf8("žα/Ω");
  EXPECT_EQ(s.View(), "\x9e?/?");  // what a Windows-1250 text path shows
  EXPECT_TRUE(s.HasForeignCharacters());
  EXPECT_EQ(s.CodePointAt(1), U'ž');
  EXPECT_EQ(s.CodePointAt(2), U'α');
  EXPECT_EQ(s.ToUtf8(), "žα/Ω");
  EXPECT_EQ(s.Find('/'), 3);
  EXPECT_EQ(s.After(3).ToUtf8(), "Ω");
  EXPECT_FALSE(s.Left(1).HasForeignCharacters()) << "only \"ž\" is left, which the code page has";
  EXPECT_EQ(s.Left(1), ShortString("\x9e"));
  EXPECT_FALSE(s == ShortString("\x9e?/?")) << "a real '?' is not an alpha";
  EXPECT_FALSE(s == ShortString::FromUtf8("žβ/Ω"));
  EXPECT_EQ((ShortString("a ") + s).ToUtf8(), "a žα/Ω");
  EXPECT_EQ((s + " b").ToUtf8(), "žα/Ω b");
  EXPECT_EQ(ShortString::FromUtf8("a\xff"
                                  "b")
                .ToUtf8(),
            "a\uFFFDb");
  // The last three are the edges of the UTF-8 lengths: the highest code points of two, three and
  // four bytes.
  for (const char* each : {"ڎ", "ॐ", "😀", "\u07FF", "\uFFFF", "\U0010FFFF"})
    EXPECT_EQ(ShortString::FromUtf8(each).ToUtf8(), each) << "the code point survives";
  // The cut counts characters, not bytes.
  std::string greek;
  // Each "λ" is two bytes, so a cut at 255 bytes would fall inside a letter. The last position
  // that remains must still know its code point.
  for (int i = 0; i < 300; ++i) greek += "λ";
  const ShortString cut = ShortString::FromUtf8(greek);
  EXPECT_EQ(cut.Length(), 255);
  EXPECT_EQ(cut.CodePointAt(255), U'λ');
}

// Since positions start at 1, Find can use 0 for "not there". After(10) starts behind the '/'
// found at 10, so Find and After fit together without adding one. Counts past the end are
// harmless: Left gives the whole text and After an empty one.
TEST(ShortStringTest, PiecesCountFromOne) {
  const ShortString s("Jan 3:16 /ref");
  EXPECT_EQ(s.At(1), 'J');
  EXPECT_EQ(s.Find('/'), 10);
  EXPECT_EQ(s.Find('#'), 0);
  EXPECT_EQ(s.Left(3), "Jan");
  EXPECT_EQ(s.After(10), "ref");
  EXPECT_EQ(s.Left(99), s);
  EXPECT_EQ(s.After(99), "");
}

}  // namespace
}  // namespace kvelo
