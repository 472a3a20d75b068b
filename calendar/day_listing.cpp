// The day table is written into one buffer with no allocation per line, as
// a listing of all ten thousand years runs to 3.65 million lines: the dates
// are counted on by hand and the few Czech texts converted once each.
#include "calendar/day_listing.h"

#include <cstring>
#include <string>
#include <vector>

#include "calendar/weekday_names.h"
#include "platform/day_number.h"
#include "calendar/liturgical_year.h"

namespace kvelo {
namespace {

constexpr size_t kChunk = 1 << 20;
constexpr size_t kLongestLine = 3 * 3 * ShortString::MaxLength + 32;

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

void NextDay(CivilDate& d) {
  static const int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int last = d.Month == 2 && IsLeap(d.Year) ? 29 : days[d.Month];
  if (++d.Day <= last) return;
  d.Day = 1;
  if (++d.Month <= 12) return;
  d.Month = 1;
  ++d.Year;
}

// UTF-8 of the season and feast texts, converted once: there are only a
// dozen of them.
class Utf8Cache {
 public:
  const std::string& Of(const ShortString& text) {
    for (const Entry& e : entries_)
      if (e.Text == text) return e.Utf8;
    entries_.push_back({text, text.ToUtf8()});
    return entries_.back().Utf8;
  }

 private:
  struct Entry {
    ShortString Text;
    std::string Utf8;
  };
  std::vector<Entry> entries_;
};

// Text into a line being built; the line is ended where it is written out.
char* Put(char* out, const std::string& text) {
  std::memcpy(out, text.data(), text.size());  // NOLINT(bugprone-not-null-terminated-result)
  return out + text.size();
}

char* PutDigits(char* out, int value, int digits) {
  for (int i = digits - 1; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
  return out + digits;
}

}  // namespace

void ListDays(const CivilDate& from, const CivilDate& to, const std::function<void(std::string_view)>& write) {
  if (!IsValidDate(from) || !IsValidDate(to) || DateSerial(to) < DateSerial(from)) return;
  std::string weekdays[8];
  for (int i = 1; i <= 7; ++i) weekdays[i] = WeekdayName(i).ToUtf8();
  Utf8Cache texts;
  std::vector<char> buffer(kChunk + kLongestLine);
  char* const begin = buffer.data();
  char* out = begin;

  CivilDate d = from;
  int weekday = DayOfWeek(from);
  int32_t n = DayNumber(Wrap16(from.Day), Wrap16(from.Month), Wrap16(from.Year));
  for (;; ++n) {
    const LiturgicalDate day = ComputeLiturgicalDay(n);
    out = PutDigits(out, d.Year, 4);
    *out++ = '-';
    out = PutDigits(out, d.Month, 2);
    *out++ = '-';
    out = PutDigits(out, d.Day, 2);
    *out++ = '\t';
    out = Put(out, weekdays[weekday]);
    *out++ = '\t';
    out = Put(out, texts.Of(day.FeastName));
    *out++ = '\t';
    out = Put(out, texts.Of(day.SeasonName));
    *out++ = '\n';
    if (static_cast<size_t>(out - begin) >= kChunk) {
      write(std::string_view(begin, static_cast<size_t>(out - begin)));
      out = begin;
    }
    if (d == to) break;
    NextDay(d);
    weekday = weekday % 7 + 1;
  }
  if (out != begin) write(std::string_view(begin, static_cast<size_t>(out - begin)));
}

}  // namespace kvelo
