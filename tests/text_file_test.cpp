// The text-file reader's line rules and its choice of encoding, on small
// files written by the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/text_file.h"
#include "support/scratch_directory.h"

namespace kvelo {
namespace {

// The lines as UTF-8, and what the reader found.
struct Read {
  std::vector<std::string> Lines;
  TextFileEncoding Encoding;
  TextLineEnds Ends;
  // The length of each line before the cut to 255 characters, at the same index as in Lines.
  std::vector<size_t> FullLengths;
};

// Writes the content to a file, opens it with the reader and collects lines until Eof. A failed
// open or read is reported here, so the callers compare only the results.
Read ReadFile(const std::string& content) {
  // A folder of its own: ctest runs the cases of this file side by side.
  const testing::ScratchDirectory scratch("kvelo-text-file");
  const auto path = scratch.Path() / "text.txt";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the reader opens the file.
  std::ofstream(path, std::ios::binary) << content;
  TextFile file;
  std::string error;
  EXPECT_TRUE(file.Open(path.string(), &error)) << error;
  Read read;
  ShortString line;
  // The limit of 1000 lines stops a reader whose Eof never comes.
  while (!file.Eof() && read.Lines.size() < 1000) {
    EXPECT_TRUE(file.ReadLine(line));
    read.Lines.push_back(line.ToUtf8());
    read.FullLengths.push_back(file.FullLineLength());
  }
  read.Encoding = file.Encoding();
  read.Ends = file.LineEnds();
  return read;
}

std::vector<std::string> ReadAll(const std::string& content) { return ReadFile(content).Lines; }

// CR LF is one end, but any other pair is two. In "ab\r\r\ncd" the first CR ends "ab" and the CR
// LF after it ends an empty line. An end at the very end of the file does not open another line.
// The text with a NUL is built with its length of 5, as a plain literal would stop at the NUL.
TEST(TextFileTest, LineRules) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* name;
    std::string content;
    Lines lines;
  } cases[] = {
      {"CR LF", "ab\r\ncd\r\n", {"ab", "cd"}},
      {"last line without an end", "ab\r\ncd", {"ab", "cd"}},
      {"CR alone ends a line", "ab\rcd", {"ab", "cd"}},
      {"LF alone ends a line", "ab\ncd\n", {"ab", "cd"}},
      {"LF CR: two line ends", "ab\n\rcd", {"ab", "", "cd"}},
      {"CR CR LF", "ab\r\r\ncd", {"ab", "", "cd"}},
      {"empty lines", "\r\n\r\nx", {"", "", "x"}},
      {"Ctrl-Z ends the file",
       "ab\r\ncd\x1a"
       "ef\r\ngh",
       {"ab", "cd"}},
      {"Ctrl-Z first",
       "\x1a"
       "ab",
       {}},
      {"empty file", "", {}},
      {"NUL and other controls stay", std::string("a\0b\tc", 5), {std::string("a\0b\tc", 5)}},
      {"only the first 255 characters", std::string(300, 'x') + "\r\nnext", {std::string(255, 'x'), "next"}},
      {"bytes of Windows-1250 as they stand", "\x9e\x81", {"ž\u0081"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAll(c.content), c.lines) << c.name;
}

// A CR LF pair counts once and adds nothing to the counts of single CR and LF. The final "e" has
// no end, so four ends come from five lines.
TEST(TextFileTest, LineEndsAreCounted) {
  const TextLineEnds ends = ReadFile("a\r\nb\nc\rd\r\ne").Ends;
  EXPECT_EQ(ends.CrLf, 2);
  EXPECT_EQ(ends.Lf, 1);
  EXPECT_EQ(ends.Cr, 1);
}

// The choice holds for the whole file, not line by line. Without the mark, one bad byte turns even
// the good lines into Windows-1250: "ž" is C5 BE, which then reads as "Ĺľ". With the mark the file
// stays UTF-8 and only the bad byte is replaced. Plain ASCII has no multi-byte character to speak
// for UTF-8 and is reported as Windows-1250.
TEST(TextFileTest, EncodingChoice) {
  using Lines = std::vector<std::string>;
  struct Case {
    const char* name;
    std::string content;
    TextEncoding encoding;
    Lines lines;  // as UTF-8
  } cases[] = {
      {"Windows-1250 with Czech letters", "\x9e\xe1k\r\n", TextEncoding::Windows1250, {"žák"}},
      {"UTF-8", "žák\n", TextEncoding::Utf8, {"žák"}},
      {"UTF-8 with the mark", "\xEF\xBB\xBFžák\r\n", TextEncoding::Utf8, {"žák"}},
      {"the mark alone", "\xEF\xBB\xBF", TextEncoding::Utf8, {}},
      {"ASCII", "abc\n", TextEncoding::Windows1250, {"abc"}},
      {"UTF-8 with one bad byte: Windows-1250", "žák\n\x9e", TextEncoding::Windows1250, {"ĹľĂˇk", "ž"}},
      {"a bad byte after the mark: U+FFFD",
       "\xEF\xBB\xBF"
       "a\x9e"
       "b",
       TextEncoding::Utf8,
       {"a\uFFFDb"}},
      {"a sequence cut by the end", "ž\n\xc5", TextEncoding::Windows1250, {"Ĺľ", "Ĺ"}},
      {"a bad byte after Ctrl-Z is never read", "žák\x1a\x9e", TextEncoding::Utf8, {"žák"}},
      {"foreign characters", "αβ\n", TextEncoding::Utf8, {"αβ"}},
  };
  for (const Case& c : cases) {
    const Read read = ReadFile(c.content);
    EXPECT_EQ(read.Encoding.Encoding, c.encoding) << c.name;
    EXPECT_EQ(read.Lines, c.lines) << c.name;
  }
  const TextFileEncoding mixed = ReadFile("ž\r\nb\r\n\x9e\r\n\x9e").Encoding;
  EXPECT_EQ(mixed.MultiByteCharacters, 1);
  EXPECT_EQ(mixed.InvalidUtf8Bytes, 2);
  EXPECT_EQ(mixed.FirstInvalidUtf8Line, 3);
}

// Each "ř" is two bytes, so 255 characters are 510 bytes of the expected text. The 45 characters
// left over are skipped and do not turn up as a line of their own, yet the full length still
// counts them.
TEST(TextFileTest, Utf8LinesAreCutAt255Characters) {
  std::string line;
  for (int i = 0; i < 300; ++i) line += "ř";
  const Read read = ReadFile(line + "\nnext");
  ASSERT_EQ(read.Lines.size(), 2u);
  EXPECT_EQ(read.Lines[0], line.substr(0, 255 * 2));
  EXPECT_EQ(read.FullLengths[0], 300u);
  EXPECT_EQ(read.Lines[1], "next");
}

TEST(TextFileTest, SequencesAcrossTheReadBuffer) {
  // A two-byte letter on each side of every 64 KiB boundary: still UTF-8.
  std::string content(65535, 'a');
  // The "ž" takes offsets 65535 and 65536, on either side of the first boundary. The 65534 b's
  // then fill 65537 to 131070, which puts "ř" at 131071 and 131072, across the second one. A half
  // judged alone would be invalid and turn the file into Windows-1250.
  content += "ž";
  content += std::string(65534, 'b') + "ř\n";
  EXPECT_EQ(ReadFile(content).Encoding.Encoding, TextEncoding::Utf8);
}

// The message is cleared between the two calls, so the second check cannot pass on the text left
// by the first. A folder needs its own case because on Linux it can be opened for reading and
// fails only when it is read.
TEST(TextFileTest, MissingFilesAndDirectoriesDoNotOpen) {
  TextFile file;
  std::string error;
  EXPECT_FALSE(file.Open("/nonexistent/kvelo/file", &error));
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(file.Open(std::filesystem::temp_directory_path().string(), &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace kvelo
