// libFuzzer target for the verse file: any bytes as the file, read for a few
// days as the saver reads it, and explained by the checker. Besides the
// sanitizers' findings it holds the two to each other (every block the
// checker reports gives exactly its verses when the saver reads that day),
// the 255-character limit, and the decoding to itself: the same file with
// every line end made a LF gives the same verses, and a file read as
// Windows-1250 gives them again when written out as UTF-8 with the mark.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/memory_file_input.h"
#include "fuzz/require.h"
#include "platform/text_file.h"
#include "verses/verse_file.h"
#include "verses/verse_file_check.h"

namespace {

using namespace kvelo;

using fuzzing::InputPath;
using fuzzing::WriteInput;

void Require(bool condition, const char* what) { fuzzing::Require(condition, "verse_file_fuzz", what); }

void CheckReading(const VerseFileResult& r) {
  Require(r.Ok, "a memory file could not be read");
  Require(r.Count >= 0 && r.Count <= kMaxDayVerses, "verse count out of range");
  for (int i = 0; i < r.Count; ++i) {
    const ShortString& verse = r.Verses[i];
    Require(verse.Find('/') >= 5, "a verse was taken whose text is shorter than 4 characters");
    Require(verse.Length() <= ShortString::MaxLength - 1, "a verse longer than its line's 255 characters");
    for (int k = 1; k <= verse.Length(); ++k) {
      const char32_t c = verse.CodePointAt(k);
      Require(c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF), "a verse holds what is no character");
      Require(c != '\r' && c != '\n', "a line end inside a verse");
    }
  }
}

bool SameVerses(const VerseFileResult& a, const VerseFileResult& b) {
  if (a.Count != b.Count) return false;
  for (int i = 0; i < a.Count; ++i)
    if (!(a.Verses[i] == b.Verses[i])) return false;
  return true;
}

// Every line end (CR LF, LF, CR) as one LF: the same lines.
std::string WithLineFeeds(const std::string& bytes) {
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r') {
      out += '\n';
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      out += bytes[i];
    }
  }
  return out;
}

// `encoding`: what the checker found the given bytes to be.
void CheckDecoding(const uint8_t* data, size_t size, const CivilDate (&days)[4], const TextFileEncoding& encoding) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  VerseFileResult as_given[4];
  for (int d = 0; d < 4; ++d) as_given[d] = ReadVerseFileFor(InputPath(), days[d]);
  const bool windows_1250 = encoding.Encoding == TextEncoding::Windows1250;

  const std::string lf = WithLineFeeds(bytes);
  WriteInput(reinterpret_cast<const uint8_t*>(lf.data()), lf.size());
  for (int d = 0; d < 4; ++d)
    Require(SameVerses(ReadVerseFileFor(InputPath(), days[d]), as_given[d]), "the line ends changed the verses");

  if (!windows_1250) return;
  const std::string utf8 = "\xEF\xBB\xBF" + Cp1250ToUtf8(bytes);
  WriteInput(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size());
  for (int d = 0; d < 4; ++d) {
    const VerseFileResult again = ReadVerseFileFor(InputPath(), days[d]);
    Require(SameVerses(again, as_given[d]), "a Windows-1250 file written as UTF-8 gave other verses");
    for (int i = 0; i < again.Count; ++i)
      Require(!again.Verses[i].HasForeignCharacters(), "a Windows-1250 character came back as a foreign one");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteInput(data, size);
  const CivilDate days[] = {{5, 3, 2001}, {25, 12, 2001}, {29, 2, 2024}, {1, 1, 1}};
  for (const CivilDate& day : days) CheckReading(ReadVerseFileFor(InputPath(), day));

  const VerseFileCheck check = CheckVerseFile(InputPath());
  Require(check.Readable, "the checker could not read a memory file");
  for (const VerseFileFinding& f : check.Findings) {
    Require(f.Line >= 1 && f.Line <= check.Lines + 1, "a finding outside the file");
    Require(!f.Message.empty(), "a finding without words");
  }
  for (const VerseFileBlock& b : check.Blocks) {
    const VerseFileResult r = ReadVerseFileFor(InputPath(), b.Date);
    CheckReading(r);
    Require(r.Count == b.Verses, "the checker and the saver disagree on a day's verses");
  }
  CheckDecoding(data, size, days, check.Encoding);  // last: it writes the file anew
  return 0;
}
