// The run time a desktop host gives the saver, the same on every system: the
// system's clock, the program's, the user's and the machine's folders, the
// verse file read on a worker thread, and the seed KVELO_SEED fixes.
#pragma once
#include <string>
#include <vector>

#include "platform/run_time.h"

namespace kvelo {

// `clock` must outlive the run time.
RunTime DesktopRunTime(std::vector<std::string> arguments, const Clock& clock);

}  // namespace kvelo
