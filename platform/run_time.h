// What the run time library gives a program: its command line, its own
// directory and the user's, today's date and the seed of its random
// generator. A host fills it in; tests and previews fill it with a fixed day
// and seed.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/calendar_date.h"

namespace kvelo {

// Where a file the saver reads while it runs is read: inside the tick, so
// that a headless run is the same tick by tick wherever it runs; or on a
// worker thread, so that a large file or a slow disk never holds up the
// ticks and the input of a real screen.
enum class FileReading { InTick, OnWorker };

struct RunTime {
  std::vector<std::string> Arguments;  // the command line after the program's name
  std::string ProgramDirectory;        // ends with a separator
  const Clock* TodayClock = nullptr;
  std::optional<uint32_t> FixedSeed;  // replaces the seed from the clock
  std::string UserConfigDirectory;    // the user's own folder, ends with a separator; empty: none
  FileReading VerseFileReading = FileReading::InTick;
  std::string SharedConfigDirectory;  // the machine's folder for every user, ends with a separator; empty: none

  // The i-th argument (from 1); empty when there is none.
  std::string ParamStr(int i) const {
    return i >= 1 && static_cast<size_t>(i) <= Arguments.size() ? Arguments[i - 1] : std::string();
  }
  CivilDate Today() const { return TodayClock->Today(); }
  uint32_t Seed() const { return FixedSeed ? *FixedSeed : TodayClock->SeedFromTime(); }
};

}  // namespace kvelo
