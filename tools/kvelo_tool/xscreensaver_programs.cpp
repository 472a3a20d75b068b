// xscreensaver's programs list, read as xscreensaver reads it. Two dialects:
// xscreensaver's own reader of ~/.xscreensaver (backslash-newline swallowed,
// then "\n" "\r" "\t" and "\x" -> x; comments start with # ! or ;) and the X
// resource reader of the app-defaults file (an odd run of backslashes before
// the newline continues, "\n", "\\" and "\ooo" escapes; ! comments and #
// directives on lines of their own).
#include "tools/kvelo_tool/xscreensaver_programs.h"

#include <cassert>
#include <cctype>

namespace kvelo {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsWhitespaceOnly(std::string_view s) { return Trimmed(s).empty(); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The file as physical lines, without their newlines; a final newline ends
// the last line rather than starting an empty one.
std::vector<std::string_view> PhysicalLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

bool ContinuesOnNextLine(std::string_view joined_so_far, ResourceFile kind) {
  if (kind == ResourceFile::UserInitFile) {
    // xscreensaver looks at the one character before the newline, and only
    // once the buffer holds something before it.
    return joined_so_far.size() >= 2 && joined_so_far.back() == '\\';
  }
  size_t backslashes = 0;
  while (backslashes < joined_so_far.size() && joined_so_far[joined_so_far.size() - 1 - backslashes] == '\\')
    ++backslashes;
  return backslashes % 2 == 1;
}

std::string Unescaped(std::string_view raw, ResourceFile kind) {
  std::string out;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\') {
      out += raw[i];
      continue;
    }
    if (i + 1 == raw.size()) {  // a lone backslash at the very end: xscreensaver drops it
      if (kind == ResourceFile::AppDefaults) out += '\\';
      break;
    }
    const char next = raw[++i];
    if (next == 'n') {
      out += '\n';
    } else if (kind == ResourceFile::UserInitFile) {
      out += next == 'r' ? '\r' : next == 't' ? '\t' : next;
    } else if (next == '\\') {
      out += '\\';
    } else if (i + 2 < raw.size() && next >= '0' && next <= '7' && raw[i + 1] >= '0' && raw[i + 1] <= '7' &&
               raw[i + 2] >= '0' && raw[i + 2] <= '7') {
      out += static_cast<char>(((next - '0') << 6) | ((raw[i + 1] - '0') << 3) | (raw[i + 2] - '0'));
      i += 2;
    } else {
      out += '\\';
      out += next;
    }
  }
  return out;
}

// One "name: value" entry and the physical lines it spans.
struct Entry {
  size_t FirstLine = 0;
  size_t LastLine = 0;
  std::string Key;
  std::string Value;  // unescaped, as it follows the colon
};

// The logical line that starts at physical line `first`, joined (not yet
// unescaped); `last` is set to its last physical line.
std::string JoinedFrom(const std::vector<std::string_view>& lines, size_t first, ResourceFile kind, size_t& last) {
  std::string joined(lines[first]);
  last = first;
  const bool comment =
      kind == ResourceFile::AppDefaults && (Trimmed(joined).starts_with('!') || joined.starts_with('#'));
  while (!comment && ContinuesOnNextLine(joined, kind)) {
    joined.pop_back();
    if (last + 1 >= lines.size()) break;
    joined += lines[++last];
  }
  return joined;
}

// How closely a key names xscreensaver's programs resource: 0 not at all.
// In the app-defaults file the more specific binding wins, as in the X
// resource manager; in ~/.xscreensaver the key is compared without case.
int ProgramsKeyRank(std::string_view key, ResourceFile kind) {
  if (kind == ResourceFile::UserInitFile) return EqualsIgnoringCase(key, "programs") ? 1 : 0;
  key = Trimmed(key);
  if (key == "XScreenSaver.programs") return 3;
  if (key == "XScreenSaver*programs") return 2;
  return key == "*programs" ? 1 : 0;
}

std::vector<Entry> EntriesOf(std::string_view text, ResourceFile kind) {
  const std::vector<std::string_view> lines = PhysicalLines(text);
  std::vector<Entry> entries;
  for (size_t first = 0; first < lines.size(); ++first) {
    Entry entry;
    entry.FirstLine = first;
    const std::string logical = Unescaped(JoinedFrom(lines, first, kind, entry.LastLine), kind);
    first = entry.LastLine;
    const std::string_view body = Trimmed(logical);
    if (body.empty() || body.front() == '!' || body.front() == '#' ||
        (kind == ResourceFile::UserInitFile && body.front() == ';'))
      continue;
    const size_t colon = body.find(':');
    if (colon == std::string_view::npos) continue;  // xscreensaver skips it with a warning
    entry.Key = body.substr(0, colon);
    // Everything after the colon: the trimmed `body` would lose a trailing
    // newline escape, which AddToPrograms needs to see.
    entry.Value = logical.substr(logical.find(':') + 1);
    entries.push_back(std::move(entry));
  }
  return entries;
}

// The entry that gives the programs list: the last of the best-ranked ones.
std::optional<Entry> ProgramsEntry(std::string_view text, ResourceFile kind) {
  std::optional<Entry> found;
  int found_rank = 0;
  for (Entry& e : EntriesOf(text, kind)) {
    const int rank = ProgramsKeyRank(e.Key, kind);
    if (rank > 0 && rank >= found_rank) {
      found = std::move(e);
      found_rank = rank;
    }
  }
  return found;
}

std::vector<std::string> HackLines(std::string_view value) {
  std::vector<std::string> hacks;
  size_t start = 0;
  while (start <= value.size()) {
    size_t end = value.find('\n', start);
    if (end == std::string_view::npos) end = value.size();
    const std::string_view line = Trimmed(value.substr(start, end - start));
    if (!line.empty()) hacks.emplace_back(line);
    start = end + 1;
  }
  return hacks;
}

// Whether a value, as far as it has been read, needs a "\n" before another
// hack can follow: it holds a hack and does not end with a newline yet.
bool NeedsSeparator(std::string_view value) {
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
  return !IsWhitespaceOnly(value) && value.back() != '\n';
}

std::string EscapedForInitFile(std::string_view hack) {
  std::string out;
  for (const char c : hack) {
    if (c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// A hack laid out as xscreensaver-settings writes it: flags in the first
// columns, the command from the fifth tab stop.
std::string HackLine(std::string_view hack) {
  const ScreenHack parsed = ParseScreenHack(hack);
  const bool flagged = !parsed.Enabled || !parsed.Visual.empty() || !parsed.Name.empty();
  return (flagged ? "" : "\t\t\t\t") + EscapedForInitFile(hack);
}

std::string KveloLine() { return HackLine(kKveloHackCommand); }

// The unescaped value of an init-file entry as far as physical lines
// [first, end) hold it.
std::string ValueOfLines(const std::vector<std::string_view>& lines, size_t first, size_t end) {
  std::string joined;
  for (size_t k = first; k < end; ++k) {
    joined += lines[k];
    if (ContinuesOnNextLine(joined, ResourceFile::UserInitFile)) joined.pop_back();
  }
  const std::string logical = Unescaped(joined, ResourceFile::UserInitFile);
  return logical.substr(logical.find(':') + 1);
}

}  // namespace

std::optional<std::vector<std::string>> ProgramsOf(std::string_view text, ResourceFile kind) {
  const std::optional<Entry> entry = ProgramsEntry(text, kind);
  if (!entry) return std::nullopt;
  return HackLines(entry->Value);
}

ScreenHack ParseScreenHack(std::string_view line) {
  ScreenHack hack;
  size_t i = 0;
  const auto skip_blanks = [&] {
    while (i < line.size() && IsBlank(line[i])) ++i;
  };
  skip_blanks();
  if (i < line.size() && line[i] == '-') {
    hack.Enabled = false;
    ++i;
    skip_blanks();
  }
  size_t word_end = i;
  while (word_end < line.size() && line[word_end] != ':' && line[word_end] != '"' && !IsBlank(line[word_end]))
    ++word_end;
  if (word_end < line.size() && line[word_end] == ':') {
    hack.Visual = line.substr(i, word_end - i);
    i = word_end + 1;
    skip_blanks();
  }
  if (i < line.size() && line[i] == '"') {
    const size_t close = line.find('"', i + 1);
    const size_t name_end = close == std::string_view::npos ? line.size() : close;
    hack.Name = line.substr(i + 1, name_end - i - 1);
    i = close == std::string_view::npos ? line.size() : close + 1;
    skip_blanks();
  }
  hack.Command = Trimmed(line.substr(i));
  return hack;
}

KveloListing FindKvelo(const std::vector<std::string>& programs) {
  KveloListing listing = KveloListing::Absent;
  for (const std::string& line : programs) {
    const ScreenHack hack = ParseScreenHack(line);
    const std::string_view command = hack.Command;
    std::string_view program = command.substr(0, command.find_first_of(" \t"));
    if (const size_t slash = program.rfind('/'); slash != std::string_view::npos) program.remove_prefix(slash + 1);
    if (program != "kvelo") continue;
    if (hack.Enabled) return KveloListing::On;
    listing = KveloListing::Off;
  }
  return listing;
}

std::string AddToPrograms(std::string_view init_file) {
  const std::optional<Entry> entry = ProgramsEntry(init_file, ResourceFile::UserInitFile);
  assert(entry && "AddToPrograms needs a file with a programs entry");
  const std::vector<std::string_view> lines = PhysicalLines(init_file);
  const std::string_view last = lines[entry->LastLine];
  std::vector<std::string> replacement;
  if (entry->LastLine > entry->FirstLine && IsWhitespaceOnly(last)) {
    // xscreensaver-settings' own layout: every hack ends with "\n\" and a
    // blank line closes the list. Kvelo goes in just before that line.
    const std::string value = ValueOfLines(lines, entry->FirstLine, entry->LastLine);
    replacement.push_back((NeedsSeparator(value) ? "\\n" : "") + KveloLine() + "\t\t\t\t    \\n\\");
    replacement.emplace_back(last);
  } else {
    // The last hack stands on the last line: it gets the separator and a
    // continuation, and Kvelo becomes the new last line.
    std::string_view kept = last;
    while (!kept.empty() && (kept.back() == ' ' || kept.back() == '\t')) kept.remove_suffix(1);
    replacement.push_back(std::string(kept) + (NeedsSeparator(entry->Value) ? " \\n" : "") + "\\");
    replacement.push_back(KveloLine());
  }

  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool is_last_of_file = i + 1 == lines.size();
    const bool had_newline = !is_last_of_file || init_file.ends_with('\n');
    if (i == entry->LastLine) {
      for (size_t r = 0; r < replacement.size(); ++r) {
        out += replacement[r];
        if (r + 1 < replacement.size() || had_newline) out += '\n';
      }
    } else {
      out += lines[i];
      if (had_newline) out += '\n';
    }
  }
  return out;
}

std::string AppendProgramsEntry(std::string_view init_file, const std::vector<std::string>& system_programs) {
  std::string out(init_file);
  if (!out.empty() && !out.ends_with('\n')) out += '\n';
  if (!out.empty()) out += '\n';
  out += "programs:\t\t\t\t\t\t\t\t      \\\n";
  for (const std::string& hack : system_programs) out += HackLine(hack) + "\t\t\t\t    \\n\\\n";
  out += KveloLine() + "\t\t\t\t    \\n\\\n";
  out += "\n";
  return out;
}

}  // namespace kvelo
