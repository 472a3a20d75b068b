// libFuzzer target for the verse file: any bytes as the file, read for a few
// days as the saver reads it, and explained by the checker. Besides the
// sanitizers' findings it holds the two to each other: every block the
// checker reports gives exactly its verses when the saver reads that day.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/memory_file_input.h"
#include "fuzz/require.h"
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
  for (int i = 0; i < r.Count; ++i)
    Require(r.Verses[i].Find('/') >= 5, "a verse was taken whose text is shorter than 4 characters");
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
  return 0;
}
