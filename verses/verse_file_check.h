// A verse file explained to the person who wrote it: the file is read line by
// line as the saver reads it, and every line that the saver ignores, cuts or
// takes differently than it looks is reported with the reason.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/calendar_date.h"
#include "platform/short_string.h"
#include "platform/text_file.h"

namespace kvelo {

enum class VerseFileProblem {
  MixedEncoding,      // bytes that are not UTF-8 in a file of UTF-8: read as Windows-1250
  InvalidUtf8,        // bytes that are not UTF-8 after the byte-order mark: shown as U+FFFD
  LongLine,           // cut to 255 characters
  CtrlZ,              // an end-of-file mark with text after it
  ShortLine,          // fewer than 4 characters, but not blank
  IndentedVerse,      // "/" after a blank or tab: not a verse line
  NotADate,           // neither a date line nor a verse line
  LeadingZero,        // 05.03.2001
  ShortYear,          // 5.3.01
  Tab,                // a tab in a date line
  TextAfterDate,      // 5.3.2001 Vánoce
  ImpossibleDate,     // 31.2.2024
  RepeatedDate,       // a second block for a date: never read
  EmptyBlock,         // a date with no verse that counts
  VerseOutsideBlock,  // no date line opens a block above it
  VerseTooShort,      // fewer than 4 characters before the second "/"
  NoSecondSlash,      // no "/" between the text and the reference
  TooManyVerses,      // an eighth verse, or later
};

struct VerseFileFinding {
  int Line = 0;  // from 1
  VerseFileProblem Problem;
  std::string Message;  // plain English, UTF-8
};

// A block the saver reads on its date.
struct VerseFileBlock {
  CivilDate Date;
  int Line = 0;    // of the date line
  int Verses = 0;  // that count, at most seven
};

// How much of a check is kept: the first findings in line order and the
// first blocks in file order. The rest is only counted, so that a file of
// any size is checked in the same small memory.
struct VerseFileCheckLimits {
  size_t Findings = 100;
  size_t Blocks = 1000;
};

struct VerseFileCheck {
  bool Readable = true;
  std::string Error;          // why not readable: the system's reason, not a regular file, too large
  int Lines = 0;              // lines the saver reads
  TextFileEncoding Encoding;  // how the saver decodes it
  TextLineEnds LineEnds;
  std::vector<VerseFileFinding> Findings;  // the first ones, in line order
  int64_t FindingCount = 0;                // all of them
  std::vector<VerseFileBlock> Blocks;      // the first ones, in file order
  int64_t BlockCount = 0;
  int64_t VerseCount = 0;         // that count, in all blocks
  CivilDate FirstDate, LastDate;  // the earliest and the latest block's, when there is one
};

// Reads only a regular file of at most kMaxVerseFileBytes, as the tool must
// never wait on a FIFO or read a device forever.
VerseFileCheck CheckVerseFile(const std::string& path, const VerseFileCheckLimits& limits = {});

// A verse or a line of the file as UTF-8 on one line of output: control
// characters, bytes the code page leaves undefined and the backslash itself
// written as \t, \n, \xNN and \\, so that nothing is lost or run together.
std::string EscapeVerseFileText(const ShortString& text);
std::string EscapeVerseFileText(std::string_view cp1250);
// The line as a short quotation for a message, escaped in the same way.
std::string QuoteVerseFileLine(const ShortString& line, size_t max_characters = 40);
std::string QuoteVerseFileLine(std::string_view cp1250, size_t max_characters = 40);

// The encoding and the line ends in a few words: "UTF-8 with byte-order
// mark, line ends LF", "Windows-1250, line ends CR LF (12) and LF (3)".
std::string DescribeEncodingAndLineEnds(const VerseFileCheck& check);

}  // namespace kvelo
