// The switches Windows starts a screen saver with: which command lines draw
// the little preview into a window, which open the settings dialog owned by
// a window, which ask for a password change, and which fall through to the
// saver's own rule (saver mode for the six forms of "/s", the settings
// dialog for everything else).
#include "hosts/win32/saver_switches.h"

#include <gtest/gtest.h>

namespace kvelo {
namespace {

struct SwitchCase {
  std::vector<std::string> Arguments;
  WindowsSwitch Switch;
  std::optional<uint64_t> Window;
};

constexpr WindowsSwitch kOther = WindowsSwitch::Other, kPreview = WindowsSwitch::Preview,
                        kSettings = WindowsSwitch::Settings, kPassword = WindowsSwitch::PasswordChange;

TEST(SaverSwitches, TellTheirRequestsFromEveryOtherCommandLine) {
  const SwitchCase cases[] = {
      {{"/p", "1234"}, kPreview, 1234},
      {{"/P", "1234"}, kPreview, 1234},
      {{"-p", "66"}, kPreview, 66},
      {{"/p:1234"}, kPreview, 1234},
      {{"/P:4294967295"}, kPreview, 4294967295u},
      {{"/p", "1234", "/s"}, kPreview, 1234},
      // A preview without a handle that is one: the saver's own rule decides.
      {{"/p"}, kOther, std::nullopt},
      {{"/p:"}, kOther, std::nullopt},
      {{"/p", ""}, kOther, std::nullopt},
      {{"/p", "0"}, kOther, std::nullopt},
      {{"/p", "-5"}, kOther, std::nullopt},
      {{"/p", "12x"}, kOther, std::nullopt},
      {{"/p", "0x1a"}, kOther, std::nullopt},
      {{"/p", "18446744073709551616"}, kOther, std::nullopt},  // one past 64 bits
      {{"/preview", "12"}, kOther, std::nullopt},
      {{"/p1234"}, kOther, std::nullopt},
      {{"p", "12"}, kOther, std::nullopt},
      // The settings dialog, owned by the window named, if any.
      {{"/c:1234"}, kSettings, 1234},
      {{"/C:77"}, kSettings, 77},
      {{"/c", "1234"}, kSettings, 1234},
      {{"-c:5"}, kSettings, 5},
      {{"/c"}, kSettings, std::nullopt},
      {{"/c:0"}, kSettings, std::nullopt},
      {{"/c:"}, kSettings, std::nullopt},
      {{"/c:12x"}, kSettings, std::nullopt},
      {{"/config"}, kOther, std::nullopt},
      {{"c:12"}, kOther, std::nullopt},
      // A password change, in every form older Windows and its users write.
      {{"/a"}, kPassword, std::nullopt},
      {{"/A"}, kPassword, std::nullopt},
      {{"-a"}, kPassword, std::nullopt},
      {{"a"}, kPassword, std::nullopt},
      {{"/a", "12345"}, kPassword, std::nullopt},
      {{"/a:12345"}, kPassword, std::nullopt},
      {{"/a", "junk"}, kPassword, std::nullopt},
      {{"/about"}, kOther, std::nullopt},
      {{"/s", "/a"}, kOther, std::nullopt},  // only the first argument counts
      {{"/s"}, kOther, std::nullopt},
      {{"/s", "/p", "12"}, kOther, std::nullopt},
      {{"/"}, kOther, std::nullopt},
      {{""}, kOther, std::nullopt},
      {{}, kOther, std::nullopt},
  };
  for (const SwitchCase& c : cases) {
    std::string line;
    for (const std::string& a : c.Arguments) line += "[" + a + "]";
    const WindowsRequest request = WindowsRequestOf(c.Arguments);
    EXPECT_EQ(request.Switch, c.Switch) << line;
    EXPECT_EQ(request.Window, c.Window) << line;
  }
}

}  // namespace
}  // namespace kvelo
