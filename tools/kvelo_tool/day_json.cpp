// kvelo-tool day --json, written with nlohmann-json: every text is UTF-8,
// escaped as JSON wants it, whatever a verse file holds.
#include "tools/kvelo_tool/day_json.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace kvelo {
namespace {

std::string HexColour(TColor colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(colour), GreenOf(colour), BlueOf(colour));
  return text;
}

std::string_view WithoutTrailingBlanks(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A verse is its text, "/", its reference; the first "/" parts them, as on
// the screen.
nlohmann::ordered_json VerseObject(const ShortString& verse) {
  const std::string utf8 = verse.ToUtf8();
  const size_t slash = utf8.find('/');
  const std::string_view whole = utf8;
  const std::string_view text = whole.substr(0, slash);
  const std::string_view reference = slash == std::string::npos ? std::string_view() : whole.substr(slash + 1);
  return {{"text", WithoutTrailingBlanks(text)}, {"reference", reference}};
}

}  // namespace

int PrintDayJson(const DateBlockLines& block, const VersesForDayResult& verses, const std::string& verse_file) {
  if (!verses.Ok) {
    std::fprintf(stderr, "kvelo-tool: day: cannot read the verse file %s: %s\n", verse_file.c_str(),
                 verses.Error.c_str());
    return 1;
  }
  nlohmann::ordered_json passes = nlohmann::ordered_json::array();
  for (const ShortString& verse : verses.Verses) passes.push_back(VerseObject(verse));
  const nlohmann::ordered_json first = passes.empty() ? VerseObject(ShortString()) : passes.front();
  const nlohmann::ordered_json day = {
      {"date", IsoDateText(block.Date)},
      {"weekday", block.Weekday.ToUtf8()},
      {"feast", block.Feast.ToUtf8()},
      {"season", block.Season.ToUtf8()},
      {"colour", HexColour(block.Colour)},
      {"text", first["text"]},
      {"reference", first["reference"]},
      {"verses", passes},
      {"source", verses.FromVerseFile ? verse_file : std::string(VerseListTitle(verses.List))},
      {"from_verse_file", verses.FromVerseFile},
  };
  // Output that cannot be written is reported by main, as for every command.
  std::fputs((day.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n").c_str(), stdout);
  return 0;
}

}  // namespace kvelo
