// SIGTERM and SIGINT end the desktop saver whatever it is doing: a loop that
// looks at the signal ends by it, and one that never looks (stuck in some
// work) is ended by the fallback within a second. Either way the process
// dies of the signal itself. Each case runs in a child process of its own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "hosts/sdl/end_signals.h"

namespace kvelo {
namespace {

using Clock = std::chrono::steady_clock;

enum class Loop { LooksAtTheSignal, NeverLooks };

struct Ending {
  int signal_number = 0;  // what the child died of; 0: it exited
  long milliseconds = 0;  // from the first signal to its end
};

Ending EndChild(Loop loop, int signal_number, int signals_sent) {
  int ready[2];
  EXPECT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    InstallEndSignals();
    ::close(ready[0]);
    (void)!::write(ready[1], "r", 1);
    volatile unsigned long work = 0;
    if (loop == Loop::NeverLooks) {
      for (;;) work = work + 1;
    }
    while (EndSignalReceived() == 0) work = work + 1;
    DieOfEndSignal();
    ::_exit(3);  // not reached
  }
  ::close(ready[1]);
  char byte;
  EXPECT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < signals_sent; ++i) {
    if (i > 0) ::usleep(50000);  // a second one sent at once would merge with the first
    ::kill(child, signal_number);
  }
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  Ending ending;
  ending.milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  if (WIFSIGNALED(status)) ending.signal_number = WTERMSIG(status);
  return ending;
}

TEST(EndSignalsTest, TheProcessDiesOfTheSignalWithinASecondWhateverTheLoopDoes) {
  struct Case {
    const char* what;
    Loop loop;
    int signal_number;
    int signals_sent;
    long at_least_ms, at_most_ms;
  } cases[] = {
      {"SIGTERM, the loop looks", Loop::LooksAtTheSignal, SIGTERM, 1, 0, 300},
      {"SIGINT, the loop looks", Loop::LooksAtTheSignal, SIGINT, 1, 0, 300},
      {"SIGTERM, a stuck loop: the fallback", Loop::NeverLooks, SIGTERM, 1, 800, 1000},
      {"SIGINT, a stuck loop: the fallback", Loop::NeverLooks, SIGINT, 1, 800, 1000},
      {"SIGTERM twice, a stuck loop: at once", Loop::NeverLooks, SIGTERM, 2, 0, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Ending ending = EndChild(c.loop, c.signal_number, c.signals_sent);
    EXPECT_EQ(ending.signal_number, c.signal_number);
    EXPECT_GE(ending.milliseconds, c.at_least_ms);
    EXPECT_LE(ending.milliseconds, c.at_most_ms);
  }
}

}  // namespace
}  // namespace kvelo
