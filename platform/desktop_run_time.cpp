#include "platform/desktop_run_time.h"

#include <cstdlib>
#include <utility>

#include "platform/files.h"
#include "platform/shared_config_directory.h"
#include "platform/user_config_directory.h"

namespace kvelo {

RunTime DesktopRunTime(std::vector<std::string> arguments, const Clock& clock) {
  RunTime run_time;
  run_time.Arguments = std::move(arguments);
  run_time.TodayClock = &clock;
  run_time.ProgramDirectory = ExecutableDirectory();
  run_time.UserConfigDirectory = UserConfigDirectory();
  run_time.SharedConfigDirectory = SharedConfigDirectory();
  // A big verse file or a slow disk must not hold up the screen and input.
  run_time.VerseFileReading = FileReading::OnWorker;
  // A run that can be repeated pixel for pixel, as the tests need.
  if (const char* seed = std::getenv("KVELO_SEED"))
    run_time.FixedSeed = static_cast<uint32_t>(std::strtoul(seed, nullptr, 10));
  return run_time;
}

}  // namespace kvelo
