// The short date format on Windows: the user's own, as the regional settings
// give it, in Windows-1250.
#include <windows.h>

#include "platform/calendar_date.h"
#include "platform/win32/wide_text.h"

namespace kvelo {

ShortString ShortDateText(const CivilDate& date) {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(date.Year);
  time.wMonth = static_cast<WORD>(date.Month);
  time.wDay = static_cast<WORD>(date.Day);
  time.wDayOfWeek = static_cast<WORD>(DayOfWeek(date) - 1);
  wchar_t text[128];
  const int n = GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, text, 128, nullptr);
  if (n <= 1) return ShortString(IsoDateText(date));
  return ShortString(Cp1250FromWide(std::wstring_view(text, static_cast<size_t>(n - 1))));
}

}  // namespace kvelo
