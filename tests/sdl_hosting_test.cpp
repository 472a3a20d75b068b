// How the desktop host reads its start: the saver's own command line, or a
// hack's window from -window-id or XSCREENSAVER_WINDOW, where every id that
// is not a window's must be refused with one line rather than taken as 0.
#include "hosts/sdl/hosting.h"

#include <gtest/gtest.h>

namespace kvelo {
namespace {

using Args = std::vector<std::string>;

// ParseWindowId reports through its result whether the text was taken and hands the number back
// through its second argument. The whole text must be a number, decimal or hexadecimal after 0x or
// 0X, with no sign, space or trailing letter. It must lie between 1 and 32 bits' worth: 0xffffffff
// is taken, while 4294967296, one more, is refused.
TEST(SdlHostingTest, WindowIds) {
  struct Case {
    const char* text;
    bool taken;
    unsigned long id;
  } cases[] = {
      {"0x1a00007", true, 0x1a00007},
      {"0X1A00007", true, 0x1a00007},
      {"27262983", true, 27262983},
      {"0xffffffff", true, 0xffffffff},
      {"0100", true, 100},  // decimal, as xscreensaver reads it
      {"0", false, 0},
      {"0x0", false, 0},
      {"garbage", false, 0},
      {"", false, 0},
      {"0x", false, 0},
      {" 0x1a00007", false, 0},
      {"0x1a00007 ", false, 0},
      {"+12", false, 0},
      {"-12", false, 0},
      {"0x100000000", false, 0},
      {"4294967296", false, 0},
      {"99999999999999999999999", false, 0},
      {"12abc", false, 0},
  };
  for (const Case& c : cases) {
    // Starts at 0, the id expected in the refused rows, so a refusal that leaves some other number
    // behind fails the test.
    unsigned long id = 0;
    EXPECT_EQ(ParseWindowId(c.text, id), c.taken) << "'" << c.text << "'";
    EXPECT_EQ(id, c.id) << "'" << c.text << "'";
  }
}

// Each row gives FindHosting a command line and an environment value. A window from the
// environment beats -window-id, -window and -root; between -root and -window the later one holds.
// A hack's start replaces the saver's arguments with "/s", while other starts keep theirs, even
// when an option is unknown.
TEST(SdlHostingTest, CommandLinesAndEnvironment) {
  struct Case {
    const char* name;
    Args args;
    // nullptr is a variable that is not set; "" is one set to nothing, which is refused as a bad
    // id.
    const char* env;
    // A refused window id still counts as embedded, so the start is not mistaken for the saver's
    // own. Root goes back to false when the environment names a window.
    bool embedded, root;
    // Compared only in rows without an error; the 0 in the others is not checked.
    unsigned long window;
    Args saver_arguments;
    const char* error;  // a part of it; "" for none
    // Last and defaulted, so only the rows where -window decides need to write it.
    bool own_window = false;
  } cases[] = {
      {"the saver", {"/s"}, nullptr, false, false, 0, {"/s"}, ""},
      {"the dialog", {}, nullptr, false, false, 0, {}, ""},
      {"the dialog, other arguments kept", {"/c", "x"}, nullptr, false, false, 0, {"/c", "x"}, ""},
      {"-root", {"-root"}, nullptr, true, true, 0, {"/s"}, ""},
      {"-s is the saver's own", {"-s"}, nullptr, false, false, 0, {"-s"}, ""},
      {"-window", {"-window"}, nullptr, true, false, 0, {"/s"}, "", true},
      {"--window", {"--window"}, nullptr, true, false, 0, {"/s"}, "", true},
      {"the environment wins over -window", {"-window"}, "0x42", true, false, 0x42, {"/s"}, ""},
      {"-root, then -window", {"-root", "--window"}, nullptr, true, false, 0, {"/s"}, "", true},
      {"-window, then -root", {"-window", "-root"}, nullptr, true, true, 0, {"/s"}, ""},
      {"an unknown option", {"--bogus"}, nullptr, false, false, 0, {"--bogus"}, "kvelo: unknown option '--bogus'"},
      {"an unknown short option", {"-h2"}, nullptr, false, false, 0, {"-h2"}, "unknown option '-h2'"},
      {"an unknown option after /s", {"/s", "-fps"}, nullptr, false, false, 0, {"/s", "-fps"}, "unknown option '-fps'"},
      {"a lone dash", {"-"}, nullptr, false, false, 0, {"-"}, "unknown option '-'"},
      {"--window-id", {"--window-id", "0x42"}, nullptr, true, false, 0x42, {"/s"}, ""},
      {"the environment", {}, "0x42", true, false, 0x42, {"/s"}, ""},
      {"the environment wins", {"-window-id", "0x41"}, "0x42", true, false, 0x42, {"/s"}, ""},
      {"-root with the environment", {"-root"}, "0x42", true, false, 0x42, {"/s"}, ""},
      {"-window-id garbage",
       {"-window-id", "garbage"},
       nullptr,
       true,
       false,
       0,
       {"/s"},
       "kvelo: -window-id 'garbage' is not a window id"},
      {"-window-id 0", {"-window-id", "0"}, nullptr, true, false, 0, {"/s"}, "'0' is not a window id"},
      {"-window-id last", {"/s", "-window-id"}, nullptr, true, false, 0, {"/s"}, "-window-id needs a window id"},
      {"a bad environment", {}, "garbage", true, false, 0, {"/s"}, "XSCREENSAVER_WINDOW 'garbage'"},
      {"a zero environment", {"/s"}, "0", true, false, 0, {"/s"}, "XSCREENSAVER_WINDOW '0'"},
      {"an empty environment", {}, "", true, false, 0, {"/s"}, "XSCREENSAVER_WINDOW ''"},
      {"a line break stays on the line", {"-window-id", "1\n2"}, nullptr, true, false, 0, {"/s"}, "'1\\x0A2'"},
      {"a huge id is cut",
       {"-window-id", std::string(100000, '9')},
       nullptr,
       true,
       false,
       0,
       {"/s"},
       "'9999999999999999999999999999999999999999...'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Hosting h = FindHosting(c.args, c.env);
    EXPECT_EQ(h.Embedded, c.embedded);
    EXPECT_EQ(h.Root, c.root);
    EXPECT_EQ(h.OwnWindow, c.own_window);
    EXPECT_EQ(h.SaverArguments, c.saver_arguments);
    if (*c.error) {
      EXPECT_NE(h.Error.find(c.error), std::string::npos) << h.Error;
      // The message quotes what the user typed, so a line break in it must come out escaped:
      // "1\n2" is shown as 1\x0A2.
      EXPECT_EQ(h.Error.find('\n'), std::string::npos);
      // Bounds the message whatever the length of the input, as in the row with 100000 nines.
      EXPECT_LT(h.Error.size(), 200u);
    } else {
      EXPECT_EQ(h.Error, "");
      EXPECT_EQ(h.Window, c.window);
    }
  }
}

}  // namespace
}  // namespace kvelo
