// The Windows preview switch: which command lines draw the little preview
// into a window, and which fall through to the saver's own rule (saver mode
// for the six forms of "/s", the settings dialog for everything else).
#include "hosts/win32/preview_switch.h"

#include <gtest/gtest.h>

namespace kvelo {
namespace {

struct PreviewCase {
  std::vector<std::string> Arguments;
  std::optional<uint64_t> Window;
};

TEST(PreviewSwitch, TellsThePreviewFromEveryOtherCommandLine) {
  const PreviewCase cases[] = {
      {{"/p", "1234"}, 1234},
      {{"/P", "1234"}, 1234},
      {{"-p", "66"}, 66},
      {{"/p:1234"}, 1234},
      {{"/P:4294967295"}, 4294967295u},
      {{"/p", "1234", "/s"}, 1234},
      // A handle that is not one: the saver's own rule decides.
      {{"/p"}, std::nullopt},
      {{"/p:"}, std::nullopt},
      {{"/p", ""}, std::nullopt},
      {{"/p", "0"}, std::nullopt},
      {{"/p", "-5"}, std::nullopt},
      {{"/p", "12x"}, std::nullopt},
      {{"/p", "0x1a"}, std::nullopt},
      {{"/p", "18446744073709551616"}, std::nullopt},  // one past 64 bits
      // Longer words and other switches are not the preview.
      {{"/preview", "12"}, std::nullopt},
      {{"/p1234"}, std::nullopt},
      {{"p", "12"}, std::nullopt},
      {{"/c:1234"}, std::nullopt},
      {{"/c"}, std::nullopt},
      {{"/s"}, std::nullopt},
      {{"/s", "/p", "12"}, std::nullopt},  // only the first argument counts
      {{}, std::nullopt},
  };
  for (const PreviewCase& c : cases) {
    std::string line;
    for (const std::string& a : c.Arguments) line += "[" + a + "]";
    EXPECT_EQ(PreviewWindowOf(c.Arguments), c.Window) << line;
  }
}

}  // namespace
}  // namespace kvelo
