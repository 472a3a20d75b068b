// Kvelo's line in xscreensaver's programs list: the list read back from both
// kinds of resource file as xscreensaver reads them, Kvelo found however the
// user wrote it, and the user's file changed by exactly one line wherever
// its programs entry ends.
#include <gtest/gtest.h>

#include "tools/kvelo_tool/xscreensaver_programs.h"

namespace kvelo {
namespace {

using Programs = std::vector<std::string>;

struct AddCase {
  const char* name;
  const char* before;
  const char* after;
};

const AddCase kAddCases[] = {
    {"as xscreensaver-settings writes it: the blank line that closes the list stays last",
     "mode:\t\tone\nselected:\t1\n\nprograms:\t\t\t\t\t\t\t\t      \\\n"
     "\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
     "- GL: \t\t\t\tsuperquadrics --root\t\t\t    \\n\\\n"
     "\n"
     "pointerPollTime: 0:00:05\n",
     "mode:\t\tone\nselected:\t1\n\nprograms:\t\t\t\t\t\t\t\t      \\\n"
     "\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
     "- GL: \t\t\t\tsuperquadrics --root\t\t\t    \\n\\\n"
     "\t\t\t\tkvelo --root\t\t\t\t    \\n\\\n"
     "\n"
     "pointerPollTime: 0:00:05\n"},
    {"the last hack on the last line, without a newline escape",
     "programs: maze --root \\n\\\n  qix --root\nmode: one\n",
     "programs: maze --root \\n\\\n  qix --root \\n\\\n\t\t\t\tkvelo --root\nmode: one\n"},
    {"the last hack ends with a newline escape but does not continue", "programs: \\\n  maze --root \\n\n",
     "programs: \\\n  maze --root \\n\\\n\t\t\t\tkvelo --root\n"},
    {"the whole list on one line", "programs: maze --root\n", "programs: maze --root \\n\\\n\t\t\t\tkvelo --root\n"},
    {"an empty list: the user took every hack out", "programs:\n", "programs:\\\n\t\t\t\tkvelo --root\n"},
    {"no newline at the end of the file", "programs: maze --root", "programs: maze --root \\n\\\n\t\t\t\tkvelo --root"},
    {"a blank line closes a list whose last hack lacks its newline escape", "programs: \\\n  maze --root\\\n\n",
     "programs: \\\n  maze --root\\\n\\n\t\t\t\tkvelo --root\t\t\t\t    \\n\\\n\n"},
    {"the last of two entries counts, as in xscreensaver; case does not matter; comments are no entries",
     "programs: qix --root\n# programs: nothing here\nPrograms: maze --root\n; programs: nor here\n",
     "programs: qix --root\n# programs: nothing here\nPrograms: maze --root \\n\\\n\t\t\t\tkvelo --root\n"
     "; programs: nor here\n"},
};

TEST(XscreensaverProgramsTest, AddsOneLineAtTheEndOfTheList) {
  for (const AddCase& c : kAddCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AddToPrograms(c.before), c.after);
    Programs expected = ProgramsOf(c.before, ResourceFile::UserInitFile).value();
    expected.emplace_back("kvelo --root");
    EXPECT_EQ(ProgramsOf(c.after, ResourceFile::UserInitFile), expected);
  }
}

TEST(XscreensaverProgramsTest, AppendsTheSystemListWhereTheUserFileHasNone) {
  const Programs system = {"maze --root", "- GL: \t\tsuperquadrics --root", "\"Qix (solid)\" qix --root -solid",
                           "sh -c 'echo a\\\\b'"};
  const std::string list =
      "programs:\t\t\t\t\t\t\t\t      \\\n"
      "\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
      "- GL: \t\tsuperquadrics --root\t\t\t\t    \\n\\\n"
      "\"Qix (solid)\" qix --root -solid\t\t\t\t    \\n\\\n"
      "\t\t\t\tsh -c 'echo a\\\\\\\\b'\t\t\t\t    \\n\\\n"
      "\t\t\t\tkvelo --root\t\t\t\t    \\n\\\n"
      "\n";
  EXPECT_EQ(AppendProgramsEntry("", system), list);
  EXPECT_EQ(AppendProgramsEntry("mode: one", system), "mode: one\n\n" + list);
  EXPECT_EQ(AppendProgramsEntry("mode: one\n", system), "mode: one\n\n" + list);
  Programs expected = system;
  expected.emplace_back("kvelo --root");
  EXPECT_EQ(ProgramsOf(AppendProgramsEntry("mode: one\n", system), ResourceFile::UserInitFile), expected);
}

TEST(XscreensaverProgramsTest, ReadsTheAppDefaultsAsTheResourceReaderDoes) {
  const char* app_defaults =
      "#error Do not run app-defaults files through xrdb!\n"
      "! *programs: a comment, not the list\n"
      "*timeout:\t\t0:10:00\n"
      "*textMode: url \\\\\n"
      "*programs:\t\t\t\t\t\t\t\t      \\\n"
      "\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
      "- GL: \t\t\t\tsuperquadrics --root\t\t\t    \\n\\\n"
      "  \"Two \\\\ lines\"  \t\tqix --root \\\n"
      "\t\t\t -segments 10\t\t\t    \\n\\\n"
      "\t\t\t\tbsod --root \\101\t\t\t    \\n\n"
      "\n"
      "*dateFormat:\t\t%I:%M\n";
  EXPECT_EQ(ProgramsOf(app_defaults, ResourceFile::AppDefaults),
            (Programs{"maze --root", "- GL: \t\t\t\tsuperquadrics --root",
                      "\"Two \\ lines\"  \t\tqix --root \t\t\t -segments 10", "bsod --root A"}));
  EXPECT_EQ(ProgramsOf("*timeout: 0:10:00\n", ResourceFile::AppDefaults), std::nullopt);
  // The more specific binding wins wherever it stands; of equals, the last.
  EXPECT_EQ(ProgramsOf("XScreenSaver.programs: a\n*programs: b\n", ResourceFile::AppDefaults), Programs{"a"});
  EXPECT_EQ(ProgramsOf("*programs: a\n*programs: b\n", ResourceFile::AppDefaults), Programs{"b"});
}

TEST(XscreensaverProgramsTest, ReadsTheUserFileAsXscreensaverDoes) {
  // xscreensaver's own escapes: \t is a tab, any other \x is x.
  EXPECT_EQ(ProgramsOf("programs: a\\tb \\n c\\q\\\\d\n", ResourceFile::UserInitFile), (Programs{"a\tb", "cq\\d"}));
  EXPECT_EQ(ProgramsOf("mode: one\n", ResourceFile::UserInitFile), std::nullopt);
  EXPECT_EQ(ProgramsOf("", ResourceFile::UserInitFile), std::nullopt);
  EXPECT_EQ(ProgramsOf("programs:\n", ResourceFile::UserInitFile), Programs{});
  // "programs :" is an unknown option to xscreensaver, not the list.
  EXPECT_EQ(ProgramsOf("programs : maze\n", ResourceFile::UserInitFile), std::nullopt);
}

TEST(XscreensaverProgramsTest, FindsKveloHoweverItIsWritten) {
  const struct {
    Programs list;
    KveloListing listing;
  } cases[] = {
      {{"maze --root", "kvelo --root"}, KveloListing::On},
      {{"-\t\t\t\tkvelo --root"}, KveloListing::Off},
      {{"  GL: kvelo -root"}, KveloListing::On},
      {{"- mono: \"Kvelo 1.7\" /usr/libexec/xscreensaver/kvelo --root"}, KveloListing::Off},
      {{"\"Verse\"\tkvelo"}, KveloListing::On},
      {{"- kvelo --root", "kvelo --window-id 5"}, KveloListing::On},
      {{"kvelo-tool day", "xkvelo --root", "maze --root kvelo", "\"kvelo\" maze"}, KveloListing::Absent},
      {{}, KveloListing::Absent},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list.empty() ? "(empty)" : c.list.front());
    EXPECT_EQ(FindKvelo(c.list), c.listing);
  }
}

TEST(XscreensaverProgramsTest, ParsesTheFlagsOfAHack) {
  const ScreenHack h = ParseScreenHack("-  GL:  \"Pretty Name\"\tcube21 --root -speed 2 ");
  EXPECT_FALSE(h.Enabled);
  EXPECT_EQ(h.Visual, "GL");
  EXPECT_EQ(h.Name, "Pretty Name");
  EXPECT_EQ(h.Command, "cube21 --root -speed 2");
  // A colon after a blank belongs to the command.
  const ScreenHack plain = ParseScreenHack("xclock -geometry :0");
  EXPECT_TRUE(plain.Enabled);
  EXPECT_EQ(plain.Visual, "");
  EXPECT_EQ(plain.Command, "xclock -geometry :0");
}

}  // namespace
}  // namespace kvelo
