// A verse file explained to the person who wrote it: the file is read line by
// line as the saver reads it, and every line that the saver ignores, cuts or
// takes differently than it looks is reported with the reason.
#pragma once
#include <string>
#include <vector>

#include "platform/calendar_date.h"

namespace kvelo {

enum class VerseFileProblem {
  LineFeedOnly,       // LF without CR: the lines run together into one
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

struct VerseFileCheck {
  bool Readable = true;
  std::string Error;  // the system's reason when not readable
  int Lines = 0;      // lines the saver reads
  std::vector<VerseFileFinding> Findings;
  std::vector<VerseFileBlock> Blocks;  // in file order
};

VerseFileCheck CheckVerseFile(const std::string& path);

// The line as a short quotation for a message: UTF-8, control characters
// and bytes the code page leaves undefined written as \t, \n, \xNN.
std::string QuoteVerseFileLine(std::string_view cp1250, size_t max_characters = 40);

}  // namespace kvelo
