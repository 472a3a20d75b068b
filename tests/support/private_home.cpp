// Every test process runs with a home of its own: HOME, the XDG folders and
// the runtime folder point into a scratch folder removed at the end, and
// D-Bus is switched off, so that nothing of the machine's user (a verse
// file in ~/.config/kvelo, ~/.xscreensaver, their session bus) can change
// what a test sees, and no test can change the user's files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>

#include "support/scratch_directory.h"

namespace kvelo::testing {
namespace {

class PrivateHome final : public ::testing::Environment {
 public:
  void SetUp() override {
    scratch_ = std::make_unique<ScratchDirectory>("kvelo-home");
    const std::string home = *scratch_ / "home";
    const std::string run = *scratch_ / "run";
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(run);
    ::chmod(run.c_str(), 0700);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    ::unsetenv("KVELO_SCALE");
    ::unsetenv("KVELO_SEED");
  }
  void TearDown() override { scratch_.reset(); }

 private:
  std::unique_ptr<ScratchDirectory> scratch_;
};

[[maybe_unused]] ::testing::Environment* const kPrivateHome = ::testing::AddGlobalTestEnvironment(new PrivateHome);

}  // namespace
}  // namespace kvelo::testing
