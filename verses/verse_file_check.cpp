// The verse-file checker. The lines come from the same reader and go through
// the same classification as in the saver, so what is reported is what the
// saver does; only the facts the reader keeps to itself (a Ctrl-Z with text
// after it, lines longer than 255 characters) are found beside it. Nothing
// grows with the file: findings and blocks beyond the limits are counted.
#include "verses/verse_file_check.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "platform/regular_file.h"
#include "platform/short_string.h"
#include "platform/text_file.h"
#include "verses/verse_file.h"

namespace kvelo {
namespace {

constexpr char kCtrlZ = 26;

std::string DateText(const CivilDate& d) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%d.%d.%d", d.Day, d.Month, d.Year);
  return buffer;
}

std::string Plural(long n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// What the reader never tells: where the first Ctrl-Z stands and whether
// anything but blanks and line ends follows it.
struct RawFacts {
  bool CtrlZWithTextAfter = false;
  int CtrlZLine = 0;
  long long BytesAfterCtrlZ = 0;
  long long LineEnds = 0;  // before the first Ctrl-Z: CR LF, LF and CR each one
};

// Leaves the file at its start again; false on a read error.
bool ScanRawBytes(std::FILE* file, RawFacts& facts) {
  char buffer[65536];
  bool after = false, after_cr = false;
  for (;;) {
    const size_t n = std::fread(buffer, 1, sizeof buffer, file);
    if (n == 0) break;
    for (size_t i = 0; i < n; ++i) {
      const char c = buffer[i];
      if (!after) {
        if (c == '\r' || (c == '\n' && !after_cr)) ++facts.LineEnds;
        after_cr = c == '\r';
        if (c == kCtrlZ) {
          after = true;
          facts.CtrlZLine = static_cast<int>(facts.LineEnds + 1);
        }
        continue;
      }
      ++facts.BytesAfterCtrlZ;
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != kCtrlZ) facts.CtrlZWithTextAfter = true;
    }
  }
  const bool ok = !std::ferror(file);
  std::rewind(file);
  return ok;
}

// The line of the first block of each date, in pages of a year made when a
// date of that year first turns up: a file of every day of 9999 years needs
// 15 MB, an ordinary one a few kilobytes.
class FirstBlockLines {
 public:
  int& operator[](const CivilDate& d) {             // 0 when no block has had the date
    const auto year = static_cast<size_t>(d.Year);  // 1 .. 9999
    if (years_.size() < year) years_.resize(year);
    auto& page = years_[year - 1];
    if (!page) page = std::make_unique<Page>();
    return (*page)[static_cast<size_t>((d.Month - 1) * 31 + d.Day - 1)];
  }

 private:
  using Page = std::array<int, 12 * 31>;
  std::vector<std::unique_ptr<Page>> years_;
};

struct DateProblem {
  VerseFileProblem Problem;
  std::string Message;
};

// A line that is neither short nor a verse line, read as a date: either the
// date it opens a block for, or why it opens none.
struct DateLine {
  bool Valid = false;
  CivilDate Date;
  std::vector<DateProblem> Problems;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

DateLine ReadDateLine(const ShortString& line) {
  DateLine result;
  // The characters that count (blanks are ignored by the saver; tabs are not,
  // but are set aside here to tell what the line was meant to be).
  std::string kept;
  std::vector<int> position;  // of each kept character in the line
  bool has_tab = false;
  for (int i = 0; i < line.Length(); ++i) {
    const char c = line.View()[static_cast<size_t>(i)];
    if (c == ' ') continue;
    if (c == '\t') {
      has_tab = true;
      continue;
    }
    kept += c;
    position.push_back(i);
  }
  std::string part[3];
  size_t at = 0;
  for (int k = 0; k < 3; ++k) {
    while (at < kept.size() && IsDigit(kept[at])) part[k] += kept[at++];
    const bool dot_follows = at < kept.size() && kept[at] == '.';
    if (part[k].empty() || (k < 2 && !dot_follows)) {
      result.Problems.push_back({VerseFileProblem::NotADate,
                                 "neither a date (day.month.year) nor a verse line (which begins with \"/\"): "
                                 "ignored, and it ends any block above it"});
      return result;
    }
    if (k < 2) ++at;
  }
  const bool too_long = part[0].size() > 4 || part[1].size() > 4 || part[2].size() > 6;
  CivilDate date;
  if (!too_long) date = {std::stoi(part[0]), std::stoi(part[1]), std::stoi(part[2])};
  const std::string meant = too_long ? "" : DateText(date);

  if (has_tab)
    result.Problems.push_back(
        {VerseFileProblem::Tab, "a tab in a date line, which may hold only the date and blanks: it matches no day"});
  const char* names[3] = {"day", "month", "year"};
  for (int k = 0; k < 3; ++k) {
    const bool leading_zero = part[k].size() > 1 && part[k][0] == '0';
    if (k == 2 && part[k].size() < 4) {
      result.Problems.push_back(
          {VerseFileProblem::ShortYear, "the year \"" + part[k] +
                                            "\" is not written in full: the saver compares the whole year, so the "
                                            "line matches no day the saver will see (write e.g. 2024)"});
    } else if (leading_zero) {
      result.Problems.push_back(
          {VerseFileProblem::LeadingZero, std::string("the ") + names[k] + " \"" + part[k] +
                                              "\" has a leading zero: the saver never matches it" +
                                              (meant.empty() ? "" : " (write " + meant + ")")});
    }
  }
  if (at < kept.size()) {
    const size_t from = static_cast<size_t>(position[at]);
    result.Problems.push_back({VerseFileProblem::TextAfterDate,
                               "text after the date (" + QuoteVerseFileLine(line.After(static_cast<int>(from))) +
                                   "): nothing else may stand in a date line, so it matches no day"});
  }
  if (too_long || !IsValidDate(date))
    result.Problems.push_back({VerseFileProblem::ImpossibleDate, (too_long ? std::string("the date") : meant) +
                                                                     " is not a real date: it matches no day"});
  if (result.Problems.empty()) {
    result.Valid = MatchesToday(line, date);
    result.Date = date;
    if (!result.Valid)  // a form this reading does not know of: say so rather than guess
      result.Problems.push_back({VerseFileProblem::NotADate, "matches no day"});
  }
  return result;
}

bool IsBlank(const ShortString& line) {
  return std::all_of(line.View().begin(), line.View().end(), [](char c) { return c == ' '; });
}

// "/" after nothing but blanks and tabs.
bool IsIndentedVerse(const ShortString& line) {
  const std::string_view text = line.View();
  const size_t first = text.find_first_not_of(" \t");
  return first != std::string_view::npos && first > 0 && text[first] == '/';
}

// Where the reading of a block stands, as the saver sees it.
enum class BlockState { None, Open, Repeated, Closed };

class Checker {
 public:
  Checker(VerseFileCheck& result, const VerseFileCheckLimits& limits) : r_(result), limits_(limits) {}

  void Line(int number, const ShortString& line, size_t full_length) {
    if (full_length > static_cast<size_t>(ShortString::MaxLength))
      Add(number, VerseFileProblem::LongLine,
          Plural(static_cast<long>(full_length), "character", "characters") +
              " long: the saver keeps only the first 255 and skips the other " +
              std::to_string(full_length - ShortString::MaxLength));
    switch (ClassifyVerseFileLine(line)) {
      case VerseFileLine::Short:
        if (!IsBlank(line))
          Add(number, VerseFileProblem::ShortLine, Quote(line) + " has fewer than 4 characters: ignored");
        return;
      case VerseFileLine::Other: OtherLine(number, line); return;
      case VerseFileLine::Verse:
        VerseLine(number, line, full_length > static_cast<size_t>(ShortString::MaxLength));
        return;
    }
  }

  void End() { CloseBlock(); }

  // Findings come in line order except for an empty block's, which is known
  // only where the block ends: each goes in after those of its line already
  // kept, and only the first ones are kept.
  void Add(int line, VerseFileProblem problem, std::string message) {
    ++r_.FindingCount;
    std::vector<VerseFileFinding>& kept = r_.Findings;
    if (kept.size() >= limits_.Findings && (kept.empty() || line >= kept.back().Line)) return;
    const auto at =
        std::upper_bound(kept.begin(), kept.end(), line, [](int l, const VerseFileFinding& f) { return l < f.Line; });
    kept.insert(at, {line, problem, std::move(message)});
    if (kept.size() > limits_.Findings) kept.pop_back();
  }

 private:
  static std::string Quote(const ShortString& line) { return QuoteVerseFileLine(line); }

  void CloseBlock() {
    if (state_ == BlockState::Open && block_.Verses == 0)
      Add(block_.Line, VerseFileProblem::EmptyBlock,
          "the block for " + DateText(block_.Date) +
              " has no verse that counts: on that day the saver shows the verse of its list");
  }

  void OpenBlock(const CivilDate& date, int line) {
    state_ = BlockState::Open;
    verses_ = 0;
    block_ = {date, line, 0};
    if (r_.BlockCount++ == 0 || DateSerial(date) < DateSerial(r_.FirstDate)) r_.FirstDate = date;
    if (r_.BlockCount == 1 || DateSerial(date) > DateSerial(r_.LastDate)) r_.LastDate = date;
    block_kept_ = r_.Blocks.size() < limits_.Blocks;
    if (block_kept_) r_.Blocks.push_back(block_);
  }

  void OtherLine(int number, const ShortString& line) {
    CloseBlock();
    state_ = BlockState::Closed;
    decider_ = number;
    if (IsIndentedVerse(line)) {
      Add(number, VerseFileProblem::IndentedVerse,
          Quote(line) +
              " begins with a blank or tab before its \"/\", so it is not a verse line: the saver takes it "
              "for a date line, matches no day and ends any block above it");
      return;
    }
    const DateLine date = ReadDateLine(line);
    for (const DateProblem& p : date.Problems) Add(number, p.Problem, Quote(line) + ": " + p.Message);
    if (!date.Valid) return;
    int& first = first_block_[date.Date];
    if (first != 0) {
      state_ = BlockState::Repeated;
      Add(number, VerseFileProblem::RepeatedDate,
          "a second block for " + DateText(date.Date) + " (the first is at line " + std::to_string(first) +
              "): the saver stops reading at the end of the first and never reads this one");
      return;
    }
    first = number;
    OpenBlock(date.Date, number);
  }

  void VerseLine(int number, const ShortString& line, bool cut) {
    if (state_ != BlockState::Open) {
      const std::string line_above = "line " + std::to_string(decider_);
      const std::string why = state_ == BlockState::None       ? "no date line above it"
                              : state_ == BlockState::Repeated ? "its block, at " + line_above + ", is never read"
                                                               : line_above + " is not a date that the saver matches";
      Add(number, VerseFileProblem::VerseOutsideBlock,
          Quote(line) + " is a verse line outside any block (" + why + "): never shown");
      return;
    }
    if (!VerseLineCounts(line)) {
      const int slash = line.After(1).Find('/');
      if (slash == 0)
        Add(number, VerseFileProblem::NoSecondSlash,
            Quote(line) + " has no second \"/\" between the verse text and the reference" +
                (cut ? " in the 255 characters the saver keeps" : "") + ": ignored");
      else
        Add(number, VerseFileProblem::VerseTooShort,
            Quote(line) + " has only " + Plural(slash - 1, "character", "characters") +
                " of verse text before its second \"/\" (at least 4 are needed): ignored");
      return;
    }
    ++verses_;
    if (verses_ <= kMaxDayVerses) {
      block_.Verses = verses_;
      if (block_kept_) r_.Blocks.back().Verses = verses_;
      ++r_.VerseCount;
      if (verses_ == kMaxDayVerses) seventh_ = number;
      return;
    }
    if (verses_ == kMaxDayVerses + 1)
      Add(number, VerseFileProblem::TooManyVerses,
          "an eighth verse for " + DateText(block_.Date) +
              ": the saver shows at most seven a day and stops reading the file at this line on that day");
    else
      Add(number, VerseFileProblem::TooManyVerses,
          "verse " + std::to_string(verses_) + " for " + DateText(block_.Date) +
              ": never shown (at most seven a day; the seventh is at line " + std::to_string(seventh_) + ")");
  }

  VerseFileCheck& r_;
  const VerseFileCheckLimits limits_;
  BlockState state_ = BlockState::None;
  VerseFileBlock block_;     // the one open, or the last one
  bool block_kept_ = false;  // it is the last of r_.Blocks
  int decider_ = 0;          // the line that closed the block or opened a repeated one
  int verses_ = 0;           // verses that count in the open block
  int seventh_ = 0;
  FirstBlockLines first_block_;
};

}  // namespace

namespace {

void AppendEscaped(std::string& out, char32_t c) {
  if (c == '\t') {
    out += "\\t";
  } else if (c == '\n') {
    out += "\\n";
  } else if (c == '\\') {
    out += "\\\\";
  } else if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
    // Controls, and the bytes the code page leaves undefined (read as the
    // C1 controls of their value).
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(c));
    out += escaped;
  } else {
    AppendUtf8(out, c);
  }
}

// The characters of a text as code points, one by one, whichever form it has.
template <typename Each>
void ForEachCodePoint(const ShortString& text, Each each) {
  for (int i = 1; i <= text.Length(); ++i)
    if (!each(text.CodePointAt(i))) return;
}
template <typename Each>
void ForEachCodePoint(std::string_view cp1250, Each each) {
  for (const char c : cp1250)
    if (!each(Cp1250ToUnicode(static_cast<uint8_t>(c)))) return;
}

template <typename Text>
std::string Escape(const Text& text) {
  std::string out;
  ForEachCodePoint(text, [&](char32_t c) {
    AppendEscaped(out, c);
    return true;
  });
  return out;
}

template <typename Text>
std::string Quote(const Text& text, size_t max_characters) {
  std::string out = "\"";
  size_t shown = 0;
  ForEachCodePoint(text, [&](char32_t c) {
    if (shown++ == max_characters) {
      out += "\xE2\x80\xA6";  // an ellipsis
      return false;
    }
    AppendEscaped(out, c);
    return true;
  });
  return out + "\"";
}

std::string LineEndsText(const TextLineEnds& ends) {
  const std::pair<int64_t, const char*> kinds[] = {{ends.CrLf, "CR LF"}, {ends.Lf, "LF"}, {ends.Cr, "CR"}};
  std::vector<std::pair<int64_t, const char*>> found;
  for (const auto& kind : kinds)
    if (kind.first > 0) found.push_back(kind);
  if (found.empty()) return "no line ends";
  if (found.size() == 1) return std::string("line ends ") + found[0].second;
  std::string text = "mixed line ends ";
  for (size_t i = 0; i < found.size(); ++i) {
    if (i > 0) text += i + 1 == found.size() ? " and " : ", ";
    text += std::string(found[i].second) + " (" + std::to_string(found[i].first) + ")";
  }
  return text;
}

}  // namespace

std::string EscapeVerseFileText(const ShortString& text) { return Escape(text); }
std::string EscapeVerseFileText(std::string_view cp1250) { return Escape(cp1250); }
std::string QuoteVerseFileLine(const ShortString& line, size_t max_characters) { return Quote(line, max_characters); }
std::string QuoteVerseFileLine(std::string_view cp1250, size_t max_characters) { return Quote(cp1250, max_characters); }

std::string DescribeEncodingAndLineEnds(const VerseFileCheck& check) {
  const TextFileEncoding& e = check.Encoding;
  const char* encoding = e.Encoding == TextEncoding::Windows1250 ? "Windows-1250"
                         : e.ByteOrderMark                       ? "UTF-8 with byte-order mark"
                                                                 : "UTF-8";
  return std::string(encoding) + ", " + LineEndsText(check.LineEnds);
}

VerseFileCheck CheckVerseFile(const std::string& path, const VerseFileCheckLimits& limits) {
  VerseFileCheck result;
  OpenedFile opened = OpenVerseFile(path);
  RawFacts raw;
  if (!opened.File || !ScanRawBytes(opened.File.get(), raw)) {
    result.Readable = false;
    result.Error = opened.File ? "read error" : opened.Reason;
    return result;
  }
  TextFile file;
  file.Open(std::move(opened.File));
  result.Encoding = file.Encoding();
  Checker checker(result, limits);
  const TextFileEncoding& e = result.Encoding;
  if (e.InvalidUtf8Bytes > 0 && e.ByteOrderMark)
    checker.Add(e.FirstInvalidUtf8Line, VerseFileProblem::InvalidUtf8,
                "the file begins with the UTF-8 byte-order mark, but " +
                    Plural(static_cast<long>(e.InvalidUtf8Bytes), "byte is", "bytes are") +
                    " not UTF-8 (the first here): the saver shows each as \"\xEF\xBF\xBD\" on Linux and \"?\" on "
                    "Windows (save the file again as UTF-8)");
  else if (e.InvalidUtf8Bytes > 0 && e.MultiByteCharacters > 0)
    checker.Add(e.FirstInvalidUtf8Line, VerseFileProblem::MixedEncoding,
                "a mix of encodings: the file holds " +
                    Plural(static_cast<long>(e.MultiByteCharacters), "letter", "letters") + " in UTF-8, but " +
                    Plural(static_cast<long>(e.InvalidUtf8Bytes), "byte is", "bytes are") +
                    " not UTF-8 (the first here), so the saver reads the whole file as Windows-1250 and shows "
                    "the UTF-8 letters wrong (save the whole file as UTF-8)");
  ShortString line;
  while (!file.Eof()) {
    if (!file.ReadLine(line)) break;
    checker.Line(++result.Lines, line, file.FullLineLength());
  }
  checker.End();
  result.LineEnds = file.LineEnds();
  if (file.Failed()) {
    result.Readable = false;
    result.Error = "read error after line " + std::to_string(result.Lines);
  }
  if (raw.CtrlZWithTextAfter)
    checker.Add(raw.CtrlZLine, VerseFileProblem::CtrlZ,
                "a Ctrl-Z (end-of-file mark) stands here: the saver stops reading at it, so the " +
                    Plural(static_cast<long>(raw.BytesAfterCtrlZ), "byte", "bytes") + " after it are never read");
  return result;
}

}  // namespace kvelo
