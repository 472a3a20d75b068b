// The machine's verse folder follows from where the program is installed,
// as sysconfdir follows from the prefix; a program outside an installed
// layout reads none.
#include <gtest/gtest.h>

#include "platform/shared_config_directory.h"

namespace kvelo {
namespace {

TEST(SharedConfigDirectoryTest, FollowsTheInstallPrefix) {
  struct Case {
    const char* program_directory;
    const char* shared;
  } cases[] = {
      {"/usr/bin/", "/etc/kvelo/"},
      {"/usr/libexec/xscreensaver/", "/etc/kvelo/"},  // the hack, as a copy
      {"/bin/", "/etc/kvelo/"},
      {"/usr/local/bin/", "/usr/local/etc/kvelo/"},
      {"/home/jana/.local/libexec/xscreensaver/", "/home/jana/.local/etc/kvelo/"},
      {"/tmp/prefix/bin/", "/tmp/prefix/etc/kvelo/"},
      {"/work/kvelo/build/hosts/", ""},  // the build tree
      {"/usr/libexec/", ""},
      {"/opt/kvelo/", ""},  // a portable copy
      {"/usr/sbin/", ""},
      {"/", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SharedConfigDirectoryFor(c.program_directory), c.shared) << c.program_directory;
}

}  // namespace
}  // namespace kvelo
