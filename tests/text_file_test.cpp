// The text-file reader's line rules, on small files written by the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/text_file.h"

namespace kvelo {
namespace {

std::vector<std::string> ReadAll(const std::string& content) {
  const auto path = std::filesystem::temp_directory_path() / "kvelo-text-file-test.txt";
  std::ofstream(path, std::ios::binary) << content;
  TextFile file;
  std::string error;
  EXPECT_TRUE(file.Open(path.string(), &error)) << error;
  std::vector<std::string> lines;
  ShortString line;
  while (!file.Eof() && lines.size() < 1000) {
    EXPECT_TRUE(file.ReadLine(line));
    lines.emplace_back(line.View());
  }
  std::filesystem::remove(path);
  return lines;
}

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
      {"LF alone is part of the line", "ab\ncd\n", {"ab\ncd\n"}},
      {"LF CR", "ab\n\rcd", {"ab\n", "cd"}},
      {"empty lines", "\r\n\r\nx", {"", "", "x"}},
      {"Ctrl-Z ends the file", "ab\r\ncd\x1a" "ef\r\ngh", {"ab", "cd"}},
      {"Ctrl-Z first", "\x1a" "ab", {}},
      {"empty file", "", {}},
      {"NUL and other controls stay", std::string("a\0b\tc", 5), {std::string("a\0b\tc", 5)}},
      {"only the first 255 characters", std::string(300, 'x') + "\r\nnext", {std::string(255, 'x'), "next"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAll(c.content), c.lines) << c.name;
}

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
