// The short date format on POSIX systems: the LC_TIME locale's date format,
// except under the C or POSIX locale, whose American month/day/year would
// read wrongly in a Czech saver: there the Czech day.month.year is used.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iconv.h>
#include <langinfo.h>

#include "platform/calendar_date.h"

namespace kvelo {
namespace {

// Text from the locale's own character set, as Windows-1250.
std::string LocaleTextToCp1250(const std::string& text) {
  const char* codeset = nl_langinfo(CODESET);
  if (std::strcmp(codeset, "UTF-8") == 0) return Utf8ToCp1250(text);
  iconv_t cd = iconv_open("WINDOWS-1250//TRANSLIT", codeset);
  if (cd == reinterpret_cast<iconv_t>(-1)) return text;
  std::string in = text, out(text.size() * 4 + 4, '\0');
  char* in_ptr = in.data();
  char* out_ptr = out.data();
  size_t in_left = in.size(), out_left = out.size();
  iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
  iconv_close(cd);
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace

// The C locale in any of its spellings ("C", "C.UTF-8", "POSIX").
static bool IsCLocale(const char* locale) {
  return !locale || std::strcmp(locale, "C") == 0 || std::strncmp(locale, "C.", 2) == 0 ||
         std::strcmp(locale, "POSIX") == 0;
}

ShortString ShortDateText(const CivilDate& date) {
  if (IsCLocale(std::setlocale(LC_TIME, nullptr))) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d.%d.%d", date.Day, date.Month, date.Year);
    return ShortString(buffer);
  }
  std::tm tm{};
  tm.tm_mday = date.Day;
  tm.tm_mon = date.Month - 1;
  tm.tm_year = date.Year - 1900;
  tm.tm_wday = DayOfWeek(date) - 1;
  char buffer[128];
  const size_t n = std::strftime(buffer, sizeof buffer, nl_langinfo(D_FMT), &tm);
  return ShortString(LocaleTextToCp1250(std::string(buffer, n)));
}

}  // namespace kvelo
