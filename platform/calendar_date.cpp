#include "platform/calendar_date.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/day_number.h"

namespace kvelo {
namespace {

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int month, int year) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

int64_t FloorDivide(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// The Gregorian calendar repeats itself every 400 years, day for day.
constexpr int64_t kYearsOfCycle = 400;
constexpr int64_t kDaysOfCycle = 146097;

}  // namespace

bool IsValidDate(const CivilDate& d) {
  return d.Year >= 1 && d.Year <= 9999 && d.Month >= 1 && d.Month <= 12 && d.Day >= 1 &&
         d.Day <= DaysInMonth(d.Month, d.Year);
}

int64_t PositiveRemainder(int64_t a, int64_t b) {
  const int64_t r = a % b;
  return r < 0 ? r + b : r;
}

int64_t DateSerial(const CivilDate& d) {
  // The day number of the same day in years 1 to 400, and the whole cycles
  // between: a clock set before year 1 or past the day number's 16-bit
  // years counts on, with the same leap years, instead of folding back.
  const int64_t cycles = FloorDivide(static_cast<int64_t>(d.Year) - 1, kYearsOfCycle);
  const auto year = static_cast<Int>(d.Year - cycles * kYearsOfCycle);
  return DayNumber(static_cast<Int>(d.Day), static_cast<Int>(d.Month), year) + kDateSerialOfDayNumberZero +
         cycles * kDaysOfCycle;
}

int DayOfWeek(const CivilDate& d) { return WeekdayOfDayNumber(DateSerial(d) - kDateSerialOfDayNumberZero) + 1; }

bool ParseIsoDate(const std::string& text, CivilDate& date) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (text[i] < '0' || text[i] > '9') return false;
  CivilDate d{std::stoi(text.substr(8, 2)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(0, 4))};
  if (!IsValidDate(d)) return false;
  date = d;
  return true;
}

std::string IsoDateText(const CivilDate& d) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
  return buffer;
}

CivilDate SystemClock::Today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

uint32_t SystemClock::SeedFromTime() const {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count() ^
                     std::chrono::system_clock::now().time_since_epoch().count();
  return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace kvelo
