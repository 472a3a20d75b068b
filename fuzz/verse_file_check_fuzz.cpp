// libFuzzer target for the verse-file checker and the escaping of verses:
// any bytes as the file. Besides the sanitizers' findings it holds that a
// check kept to small limits is the start of the full one with the same
// counts, that findings come in line order on one line each, and that an
// escaped text is one line of UTF-8 that gives back every byte.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/memory_file_input.h"
#include "fuzz/require.h"
#include "platform/short_string.h"
#include "verses/verse_file_check.h"

namespace {

using namespace kvelo;

using fuzzing::InputPath;
using fuzzing::WriteInput;

void Require(bool condition, const char* what) { fuzzing::Require(condition, "verse_file_check_fuzz", what); }

// One line of output: UTF-8 without any control character.
bool IsOneLineOfUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<uint8_t>(text[i]);
    if (c < 0x20 || c == 0x7F) return false;
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > text.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<uint8_t>(text[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

int HexValue(char c) { return c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= '0' && c <= '9' ? c - '0' : -1; }

// The escapes undone, the rest taken back to Windows-1250.
std::string Unescape(const std::string& escaped) {
  std::string out, plain;
  for (size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] != '\\') {
      plain += escaped[i];
      continue;
    }
    out += Utf8ToCp1250(plain);
    plain.clear();
    Require(i + 1 < escaped.size(), "an escape cut off at the end");
    const char kind = escaped[++i];
    if (kind == 't') {
      out += '\t';
    } else if (kind == 'n') {
      out += '\n';
    } else if (kind == '\\') {
      out += '\\';
    } else {
      Require(kind == 'x' && i + 2 < escaped.size() && HexValue(escaped[i + 1]) >= 0 && HexValue(escaped[i + 2]) >= 0,
              "an escape that is none of \\t, \\n, \\\\, \\xNN");
      out += static_cast<char>(HexValue(escaped[i + 1]) * 16 + HexValue(escaped[i + 2]));
      i += 2;
    }
  }
  return out + Utf8ToCp1250(plain);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string escaped = EscapeVerseFileText(bytes);
  Require(IsOneLineOfUtf8(escaped), "an escaped text that is not one line of UTF-8");
  Require(Unescape(escaped) == bytes, "an escaped text that does not give back its bytes");

  WriteInput(data, size);
  const VerseFileCheck all = CheckVerseFile(InputPath(), {1u << 20, 1u << 20});
  Require(all.Readable, "the checker could not read a memory file");
  Require(all.FindingCount == static_cast<int64_t>(all.Findings.size()), "findings lost below the limit");
  Require(all.BlockCount == static_cast<int64_t>(all.Blocks.size()), "blocks lost below the limit");
  int64_t verses = 0;
  for (size_t i = 0; i < all.Findings.size(); ++i) {
    const VerseFileFinding& f = all.Findings[i];
    Require(f.Line >= 1 && f.Line <= all.Lines + 1, "a finding outside the file");
    Require(i == 0 || all.Findings[i - 1].Line <= f.Line, "findings out of line order");
    Require(!f.Message.empty() && IsOneLineOfUtf8(f.Message), "a finding that is not one line of UTF-8");
  }
  for (const VerseFileBlock& b : all.Blocks) {
    Require(b.Verses >= 0 && b.Verses <= 7, "a block's verses out of range");
    Require(DateSerial(b.Date) >= DateSerial(all.FirstDate) && DateSerial(b.Date) <= DateSerial(all.LastDate),
            "a block outside the first and last dates");
    verses += b.Verses;
  }
  Require(verses == all.VerseCount, "the verse count is not the blocks' sum");

  // Limits from the input's first byte: the kept part is the start of the whole.
  const size_t limit = size > 0 ? data[0] % 8 : 0;
  const VerseFileCheck some = CheckVerseFile(InputPath(), {limit, limit});
  Require(some.FindingCount == all.FindingCount && some.BlockCount == all.BlockCount &&
              some.VerseCount == all.VerseCount && some.Lines == all.Lines,
          "a check kept to limits counts differently");
  Require(some.Findings.size() == std::min(limit, all.Findings.size()), "not as many findings kept as the limit");
  Require(some.Blocks.size() == std::min(limit, all.Blocks.size()), "not as many blocks kept as the limit");
  for (size_t i = 0; i < some.Findings.size(); ++i)
    Require(some.Findings[i].Line == all.Findings[i].Line && some.Findings[i].Message == all.Findings[i].Message,
            "the kept findings are not the first ones");
  for (size_t i = 0; i < some.Blocks.size(); ++i)
    Require(some.Blocks[i].Line == all.Blocks[i].Line && some.Blocks[i].Verses == all.Blocks[i].Verses,
            "the kept blocks are not the first ones");
  if (all.BlockCount > 0)
    Require(some.FirstDate == all.FirstDate && some.LastDate == all.LastDate, "first or last date differs");
  return 0;
}
