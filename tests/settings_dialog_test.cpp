// The settings dialog on real files in scratch program and user folders:
// what OK does for each state of the box and the files, renames that fail,
// the credit lines, the layout at two resolutions, and the keyboard.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "platform/dialog_look.h"
#include "platform/message_box.h"
#include "support/saver_rig.h"
#include "support/scratch_directory.h"
#include "verses/verse_file.h"
#include "verses/verse_file_switch.h"

namespace kvelo {
namespace {

namespace fs = std::filesystem;
using testing::BlockFont;
using testing::ScopedFontEngine;

// A file's content, or nothing when there is no such file.
std::optional<std::string> ContentOf(const fs::path& path) {
  if (!fs::is_regular_file(path)) return std::nullopt;
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A program directory of its own for each test, removed afterwards.
class ProgramDirectory {
 public:
  std::string WithSeparator() const { return scratch_.WithSeparator(); }
  fs::path operator/(const char* name) const { return scratch_.Path() / name; }

  void Write(const char* name, const std::string& content) const { scratch_.Write(name, content); }
  // The file's content, or nothing when there is no such file.
  std::optional<std::string> Read(const char* name) const { return ContentOf(*this / name); }

 private:
  testing::ScratchDirectory scratch_{"kvelo-dialog"};
};

// The two forms in settings mode, with the program in `directory` and the
// user's folder, when there is one, at `user_directory`.
struct Dialog {
  explicit Dialog(const ProgramDirectory& directory, std::vector<std::string> arguments = {},
                  std::string user_directory = {}, std::string shared_directory = {})
      : rig({.Screen = {640, 480},
             .Arguments = std::move(arguments),
             .ProgramDirectory = directory.WithSeparator(),
             .UserConfigDirectory = std::move(user_directory),
             .SharedConfigDirectory = std::move(shared_directory)}),
        form(*rig.forms.Form2) {}

  // Shows the dialog modally and runs `act` inside its loop; message boxes
  // that come up are recorded and answered with Enter. True when the
  // dialog closed itself.
  bool Run(const std::function<void(TForm2&)>& act) {
    bool closed = false;
    rig.host.OnModal = [&](TForm& shown) {
      if (auto* box = dynamic_cast<TMessageForm*>(&shown)) {
        Messages.push_back(box->Text);
        box->FormKeyDown(VK_RETURN, 0);
        return;
      }
      act(form);
      closed = shown.ModalResult != 0;
    };
    form.ShowModal();
    return closed;
  }
  bool PressOk(bool ticked) {
    return Run([ticked](TForm2& f) {
      f.CheckBox1.Checked = ticked;
      f.Button1Click();
    });
  }
  // The one message shown, in UTF-8; empty when there was none.
  std::string Message() const {
    EXPECT_LE(Messages.size(), 1u);
    return Messages.empty() ? std::string() : Cp1250ToUtf8(Messages[0]);
  }

  BlockFont font{7, 13};
  ScopedFontEngine use_font{font};
  testing::SaverRig rig;
  TForm2& form;
  std::vector<std::string> Messages;
};

using Content = std::optional<std::string>;
const Content kNone = std::nullopt;

// The message names this (UTF-8); nullptr: there is no message.
void ExpectMessage(const Dialog& dialog, const char* says) {
  const std::string message = dialog.Message();
  if (!says) {
    EXPECT_EQ(message, "");
    return;
  }
  EXPECT_NE(message.find(says), std::string::npos) << "the message is: " << message;
}

// What stands under a name: nothing, a file with its content, or a
// symbolic link with its target (looked at as a link, not followed).
struct Entry {
  enum Kind { None, File, Link } kind = None;
  std::string text;
  bool operator==(const Entry&) const = default;
};
void PrintTo(const Entry& e, std::ostream* out) {
  *out << (e.kind == Entry::None ? "nothing" : e.kind == Entry::File ? "file \"" + e.text + "\"" : "link to " + e.text);
}
Entry File(std::string content) { return {Entry::File, std::move(content)}; }
Entry Link(std::string target) { return {Entry::Link, std::move(target)}; }
const Entry kNothing;

void Make(const fs::path& path, const Entry& e) {
  if (e.kind == Entry::File) std::ofstream(path, std::ios::binary) << e.text;
  if (e.kind == Entry::Link) fs::create_symlink(e.text, path);
}
Entry Look(const fs::path& path) {
  const fs::file_status status = fs::symlink_status(path);
  if (fs::is_symlink(status)) return Link(fs::read_symlink(path).string());
  if (!fs::is_regular_file(status)) return kNothing;
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return File(s.str());
}
// The contents of every file in the folder, links not followed.
std::multiset<std::string> Contents(const fs::path& directory) {
  std::multiset<std::string> contents;
  for (const auto& item : fs::directory_iterator(directory))
    if (const Entry e = Look(item.path()); e.kind == Entry::File) contents.insert(e.text);
  return contents;
}

constexpr const char* kBak2 = "kveloscr.bak.2";

TEST(SettingsDialogTest, WithoutAUserFolderOkRenamesBesideTheProgram) {
  struct Case {
    const char* what;
    bool ticked;
    Entry dat, dt0, bak, bak2;  // before
    bool closes;
    Entry dat_after, dt0_after, bak_after, bak2_after;
    const char* message;
  } cases[] = {
      {"ticked, both files: both stay", true, File("on"), File("off"), kNothing, kNothing, true, File("on"),
       File("off"), kNothing, kNothing, nullptr},
      {"ticked, only .dat", true, File("on"), kNothing, kNothing, kNothing, true, File("on"), kNothing, kNothing,
       kNothing, nullptr},
      {"ticked, only .dt0: it becomes .dat", true, kNothing, File("off"), kNothing, kNothing, true, File("off"),
       kNothing, kNothing, kNothing, nullptr},
      {"ticked, neither: the message", true, kNothing, kNothing, kNothing, kNothing, false, kNothing, kNothing,
       kNothing, kNothing, "Neexistuje kveloscr.dt0"},
      {"unticked, only .dt0", false, kNothing, File("off"), kNothing, kNothing, true, kNothing, File("off"), kNothing,
       kNothing, nullptr},
      {"unticked, neither", false, kNothing, kNothing, kNothing, kNothing, true, kNothing, kNothing, kNothing, kNothing,
       nullptr},
      {"unticked, both: .dat replaces .dt0, which is kept as .bak", false, File("on"), File("off"), kNothing, kNothing,
       true, kNothing, File("on"), File("off"), kNothing, "kveloscr.bak"},
      {"unticked, both and an old .bak: the old .bak stays, .dt0 goes to .bak.2", false, File("on"), File("off"),
       File("PRECIOUS"), kNothing, true, kNothing, File("on"), File("PRECIOUS"), File("off"), kBak2},
      {"unticked, .bak and .bak.2 taken by links: .dt0 goes to .bak.3", false, File("on"), File("off"), Link("nowhere"),
       Link("kveloscr.dat"), true, kNothing, File("on"), Link("nowhere"), Link("kveloscr.dat"), "kveloscr.bak.3"},
      {"unticked, only .dat: it becomes .dt0", false, File("on"), kNothing, kNothing, kNothing, true, kNothing,
       File("on"), kNothing, kNothing, nullptr},
      // Links are names of their own: moved and kept as links.
      {"unticked, .dt0 a link to .dat: the link is kept, .dat becomes .dt0", false, File("on"), Link("kveloscr.dat"),
       kNothing, kNothing, true, kNothing, File("on"), Link("kveloscr.dat"), kNothing, "kveloscr.bak"},
      {"unticked, .dat a link to .dt0: the link is kept aside, .dt0 stays", false, Link("kveloscr.dt0"), File("off"),
       kNothing, kNothing, true, kNothing, File("off"), Link("kveloscr.dt0"), kNothing, "kveloscr.bak"},
      {"unticked, .dt0 a link that leads nowhere", false, File("on"), Link("gone"), kNothing, kNothing, true, kNothing,
       File("on"), Link("gone"), kNothing, "kveloscr.bak"},
      {"unticked, .dat a link elsewhere: the link becomes .dt0", false, Link("mine.txt"), kNothing, kNothing, kNothing,
       true, kNothing, Link("mine.txt"), kNothing, kNothing, nullptr},
      {"ticked, .dat a link that leads nowhere: kept, .dt0 becomes .dat", true, Link("gone"), File("off"), kNothing,
       kNothing, true, File("off"), kNothing, Link("gone"), kNothing, "kveloscr.bak"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramDirectory dir;
    Make(dir / kVerseFileName, c.dat);
    Make(dir / kVerseFileOffName, c.dt0);
    Make(dir / kVerseFileBackupName, c.bak);
    Make(dir / kBak2, c.bak2);
    dir.Write("mine.txt", "linked");
    const std::multiset<std::string> before = Contents(dir / ".");
    Dialog dialog(dir);
    const bool use_verse_file = dialog.rig.f.UseVerseFile;
    EXPECT_EQ(dialog.PressOk(c.ticked), c.closes);
    EXPECT_EQ(Look(dir / kVerseFileName), c.dat_after);
    EXPECT_EQ(Look(dir / kVerseFileOffName), c.dt0_after);
    EXPECT_EQ(Look(dir / kVerseFileBackupName), c.bak_after);
    EXPECT_EQ(Look(dir / kBak2), c.bak2_after);
    EXPECT_EQ(Contents(dir / "."), before) << "a file was lost or made";
    ExpectMessage(dialog, c.message);
    if (!c.closes) {
      EXPECT_FALSE(dialog.form.CheckBox1.Checked);
    }
    EXPECT_EQ(dialog.rig.f.UseVerseFile, use_verse_file);  // takes effect at the next start only
  }
}

// The user's folder (made by the switch when needed) is where the switch
// works; the files beside the program never change.
TEST(SettingsDialogTest, WithAUserFolderOnlyTheUsersFilesChange) {
  struct Case {
    const char* what;
    bool ticked;
    Content dat, dt0, program_dat, program_dt0;  // before: the user's two, the program's two
    bool closes;
    Content dat_after, dt0_after, bak_after;
    const char* message;
    bool reads_after;  // the saver, started now, reads a verse file
  } cases[] = {
      {"ticked, the user's .dat", true, "mine", kNone, "theirs", kNone, true, "mine", kNone, kNone, nullptr, true},
      {"ticked, the user's .dt0 becomes .dat", true, kNone, "mine", "theirs", kNone, true, "mine", kNone, kNone,
       nullptr, true},
      {"ticked, the user's empty .dt0 only hid the program's .dat: it goes", true, kNone, "", "theirs", kNone, true,
       kNone, kNone, kNone, nullptr, true},
      {"ticked, the user's empty .dt0 and nothing beside the program: it becomes .dat", true, kNone, "", kNone, kNone,
       true, "", kNone, kNone, nullptr, true},
      {"ticked, only the program's .dat: nothing to do", true, kNone, kNone, "theirs", kNone, true, kNone, kNone, kNone,
       nullptr, true},
      {"ticked, only the program's .dt0: the user gets a copy to read", true, kNone, kNone, kNone, "theirs", true,
       "theirs", kNone, kNone, nullptr, true},
      {"ticked, nothing anywhere: the message", true, kNone, kNone, kNone, kNone, false, kNone, kNone, kNone,
       "Neexistuje kveloscr.dt0", false},
      {"unticked, the user's .dat becomes .dt0", false, "mine", kNone, "theirs", kNone, true, kNone, "mine", kNone,
       nullptr, false},
      {"unticked, both of the user's: .dt0 kept as .bak", false, "mine", "older", kNone, kNone, true, kNone, "mine",
       "older", "kveloscr.bak", false},
      {"unticked, only the program's .dat: an empty .dt0 hides it, and the user is told", false, kNone, kNone, "theirs",
       kNone, true, kNone, "", kNone, "beze změny", false},
      {"unticked, the user's .dt0 hides the program's .dat already", false, kNone, "mine", "theirs", kNone, true, kNone,
       "mine", kNone, nullptr, false},
      {"unticked, only the program's .dt0", false, kNone, kNone, kNone, "theirs", true, kNone, kNone, kNone, nullptr,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramDirectory program, home;
    const fs::path user = home / "config" / "kvelo";  // made only when something goes there
    const auto user_file = [&](const char* name) { return ContentOf(user / name); };
    if (c.dat || c.dt0) fs::create_directories(user);
    if (c.dat) std::ofstream(user / kVerseFileName) << *c.dat;
    if (c.dt0) std::ofstream(user / kVerseFileOffName) << *c.dt0;
    if (c.program_dat) program.Write(kVerseFileName, *c.program_dat);
    if (c.program_dt0) program.Write(kVerseFileOffName, *c.program_dt0);
    Dialog dialog(program, {}, user.string() + "/");
    EXPECT_EQ(dialog.PressOk(c.ticked), c.closes);
    EXPECT_EQ(user_file(kVerseFileName), c.dat_after);
    EXPECT_EQ(user_file(kVerseFileOffName), c.dt0_after);
    EXPECT_EQ(user_file(kVerseFileBackupName), c.bak_after);
    EXPECT_EQ(program.Read(kVerseFileName), c.program_dat);
    EXPECT_EQ(program.Read(kVerseFileOffName), c.program_dt0);
    EXPECT_EQ(program.Read(kVerseFileBackupName), kNone);
    ExpectMessage(dialog, c.message);
    Dialog next_start(program, {"/s"}, user.string() + "/");
    EXPECT_EQ(next_start.rig.f.UseVerseFile, c.reads_after);
  }
}

// The machine's shared folder comes after the user's and before the
// program's, and is never changed: like the file beside the program, it is
// hidden for one user by an empty "kveloscr.dt0" of the user's, and copied
// to the user when it is switched off there.
TEST(SettingsDialogTest, TheSharedFileIsReadAfterTheUsersAndNeverChanges) {
  struct Case {
    const char* what;
    Content dat, shared_dat, shared_dt0, program_dat;  // before: the user's, the shared two, the program's
    bool ticked_at_start;
    const char* reads_at_start;  // "user", "shared", "program" or nullptr
    bool ticked;
    Content dat_after, dt0_after;
    const char* message;
    bool reads_after;
  } cases[] = {
      {"the shared file is read before the program's", kNone, "shared", kNone, "theirs", true, "shared", true, kNone,
       kNone, nullptr, true},
      {"the user's file before the shared one", "mine", "shared", kNone, kNone, true, "user", true, "mine", kNone,
       nullptr, true},
      {"a switched-off shared file hides the program's", kNone, kNone, "shared", "theirs", false, nullptr, false, kNone,
       kNone, nullptr, false},
      {"unticked with the shared file on: an empty .dt0 hides it, and the user is told in one line", kNone, "shared",
       kNone, kNone, true, "shared", false, kNone, "", "Sdílený soubor", false},
      {"ticked with the shared file off: the user gets a copy to read", kNone, kNone, "shared", kNone, false, nullptr,
       true, "shared", kNone, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramDirectory program, shared, home;
    const fs::path user = home / "kvelo";
    if (c.dat) {
      fs::create_directories(user);
      std::ofstream(user / kVerseFileName) << *c.dat;
    }
    if (c.shared_dat) shared.Write(kVerseFileName, *c.shared_dat);
    if (c.shared_dt0) shared.Write(kVerseFileOffName, *c.shared_dt0);
    if (c.program_dat) program.Write(kVerseFileName, *c.program_dat);
    const std::string user_directory = user.string() + "/";
    const auto path_of = [&](const char* place) -> std::string {
      const std::string p = place ? place : "";
      return p == "user" ? user_directory : p == "shared" ? shared.WithSeparator() : program.WithSeparator();
    };
    Dialog dialog(program, {}, user_directory, shared.WithSeparator());
    EXPECT_EQ(dialog.form.CheckBox1.Checked, c.ticked_at_start);
    if (c.reads_at_start) {
      EXPECT_EQ(dialog.rig.f.VerseFilePath, path_of(c.reads_at_start) + kVerseFileName);
    }
    EXPECT_TRUE(dialog.PressOk(c.ticked));
    ExpectMessage(dialog, c.message);
    const auto user_file = [&](const char* name) { return ContentOf(user / name); };
    EXPECT_EQ(user_file(kVerseFileName), c.dat_after);
    EXPECT_EQ(user_file(kVerseFileOffName), c.dt0_after);
    EXPECT_EQ(shared.Read(kVerseFileName), c.shared_dat);
    EXPECT_EQ(shared.Read(kVerseFileOffName), c.shared_dt0);
    EXPECT_EQ(program.Read(kVerseFileName), c.program_dat);
    Dialog next_start(program, {"/s"}, user_directory, shared.WithSeparator());
    EXPECT_EQ(next_start.rig.f.UseVerseFile, c.reads_after);
  }
}

// Where there is no verse file anywhere, the message says where to put one:
// the user's own folder, in full.
TEST(SettingsDialogTest, WithNoFileAnywhereTheMessageSaysWhereToPutIt) {
  ProgramDirectory program, home;
  const std::string user = (home / "kvelo").string() + "/";
  Dialog dialog(program, {}, user);
  EXPECT_FALSE(dialog.PressOk(true));
  const std::string message = dialog.Message();
  EXPECT_NE(message.find("kveloscr.dat do složky „" + user + "“"), std::string::npos) << message;
  EXPECT_EQ(message.find('\n'), std::string::npos) << "one line: " << message;
}

// Two names of one file: a rename from one to the other would do nothing,
// so the switch drops the name "kveloscr.dat" and the content stays.
TEST(SettingsDialogTest, DatAndDt0AsHardLinksToOneFileAreReallySwitchedOff) {
  for (const bool in_user_folder : {false, true}) {
    SCOPED_TRACE(in_user_folder ? "in the user's folder" : "beside the program");
    ProgramDirectory program, user;
    const ProgramDirectory& dir = in_user_folder ? user : program;
    dir.Write(kVerseFileName, "verses");
    fs::create_hard_link(dir / kVerseFileName, dir / kVerseFileOffName);
    Dialog dialog(program, {}, in_user_folder ? user.WithSeparator() : std::string());
    EXPECT_TRUE(dialog.PressOk(false));
    ExpectMessage(dialog, nullptr);
    EXPECT_EQ(dir.Read(kVerseFileName), kNone);
    EXPECT_EQ(dir.Read(kVerseFileOffName), "verses");
    EXPECT_EQ(dir.Read(kVerseFileBackupName), kNone);
    Dialog next_start(program, {"/s"}, in_user_folder ? user.WithSeparator() : std::string());
    EXPECT_FALSE(next_start.rig.f.UseVerseFile);
  }
}

TEST(SettingsDialogTest, AfterTheMessageASecondOkClosesWithoutChanges) {
  ProgramDirectory dir;
  Dialog dialog(dir);
  bool closed_first = true, closed_second = false;
  dialog.Run([&](TForm2& f) {
    f.CheckBox1.Checked = true;
    f.Button1Click();
    closed_first = f.ModalResult != 0;
    f.Button1Click();
    closed_second = f.ModalResult != 0;
  });
  EXPECT_FALSE(closed_first);
  EXPECT_TRUE(closed_second);
  EXPECT_EQ(dialog.Messages.size(), 1u);
  EXPECT_TRUE(fs::is_empty(dir / "."));
}

// A switch that fails is reported, naming the file and the system's reason;
// the dialog stays, every file keeps its content, and the box shows again
// what the saver would read.
TEST(SettingsDialogTest, AFailedSwitchIsReportedAndTheBoxShowsTheRealState) {
  // A directory of the target's name makes the rename fail for root too; a
  // read-only directory does for anyone else.
  enum class Obstacle { DirectoryNamedDt0, DirectoryNamedDat, ReadOnlyDirectory };
  struct Case {
    const char* what;
    Obstacle obstacle;
    bool ticked;
    const char* kept;   // the file that must keep its name and content
    const char* named;  // the file the message names
    bool old_dt0;       // an old "kveloscr.dt0" beside it, which must survive too
    bool box_after;
  } cases[] = {
      {"untick over a directory .dt0", Obstacle::DirectoryNamedDt0, false, kVerseFileName, kVerseFileName, false, true},
      {"tick over a directory .dat", Obstacle::DirectoryNamedDat, true, kVerseFileOffName, kVerseFileOffName, false,
       false},
      {"untick in a read-only directory", Obstacle::ReadOnlyDirectory, false, kVerseFileName, kVerseFileName, false,
       true},
      {"untick both in a read-only directory", Obstacle::ReadOnlyDirectory, false, kVerseFileName, kVerseFileOffName,
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.obstacle == Obstacle::ReadOnlyDirectory && ::geteuid() == 0) continue;  // root writes anywhere
    ProgramDirectory dir;
    dir.Write(c.kept, "verses");
    if (c.old_dt0) dir.Write(kVerseFileOffName, "old verses");
    if (c.obstacle == Obstacle::DirectoryNamedDt0 || c.obstacle == Obstacle::DirectoryNamedDat) {
      const fs::path blocker = dir / (c.obstacle == Obstacle::DirectoryNamedDt0 ? kVerseFileOffName : kVerseFileName);
      fs::create_directory(blocker);
      std::ofstream(blocker / "inside") << "x";
    }
    if (c.obstacle == Obstacle::ReadOnlyDirectory)
      fs::permissions(dir / ".", fs::perms::owner_read | fs::perms::owner_exec);
    Dialog dialog(dir);
    EXPECT_FALSE(dialog.PressOk(c.ticked));
    EXPECT_EQ(dir.Read(c.kept), "verses");
    if (c.old_dt0) {
      EXPECT_EQ(dir.Read(kVerseFileOffName), "old verses");
    }
    ASSERT_EQ(dialog.Messages.size(), 1u);
    const std::string& message = dialog.Messages[0];
    EXPECT_NE(message.find(dir.WithSeparator() + c.named), std::string::npos) << message;
    const size_t reason = message.find(":\n");
    ASSERT_NE(reason, std::string::npos) << message;
    EXPECT_GT(message.size(), reason + 2) << "no reason given: " << message;
    EXPECT_EQ(dialog.form.CheckBox1.Checked, c.box_after);
  }
}

// Unticking where only the file beside the program is read needs the
// user's folder; where it cannot be made or written, the user is told and
// the box shows that the file is still read.
TEST(SettingsDialogTest, AUserFolderThatCannotBeWrittenGivesTheMessageAndTheBoxStaysTicked) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  struct Case {
    const char* what;
    const char* read_only;  // made read-only, below the scratch home
    const char* named;      // what the message names
  } cases[] = {
      {"the folder exists, read-only", "kvelo", "kveloscr.dt0"},
      {"the folder above it is read-only", ".", "kvelo/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramDirectory program, home;
    program.Write(kVerseFileName, "theirs");
    const bool folder_exists = std::string(c.read_only) == "kvelo";
    if (folder_exists) fs::create_directories(home / "kvelo");
    fs::permissions(home / c.read_only, fs::perms::owner_read | fs::perms::owner_exec);
    Dialog dialog(program, {}, (home / "kvelo").string() + "/");
    ASSERT_TRUE(dialog.form.CheckBox1.Checked);
    EXPECT_FALSE(dialog.PressOk(false));
    ExpectMessage(dialog, c.named);
    EXPECT_TRUE(dialog.form.CheckBox1.Checked);
    EXPECT_EQ(program.Read(kVerseFileName), "theirs");
    fs::permissions(home / c.read_only, fs::perms::owner_all);
    EXPECT_EQ(fs::exists(home / "kvelo"), folder_exists);
    if (folder_exists) {
      EXPECT_TRUE(fs::is_empty(home / "kvelo"));
    }
  }
}

// The box and UseVerseFile at start-up, and which file the saver reads.
TEST(SettingsDialogTest, TheBoxAndUseVerseFileShowWhetherDatExistedAtStart) {
  struct Case {
    std::vector<std::string> arguments;
    bool dat, dt0;
    bool ticked;
  } cases[] = {
      {{"/s"}, true, false, true},   {{"/s"}, false, true, false}, {{"/s"}, true, true, true},
      {{"/s"}, false, false, false}, {{}, true, false, true},      {{}, false, true, false},
  };
  for (const Case& c : cases) {
    ProgramDirectory dir;
    if (c.dat) dir.Write(kVerseFileName, "x");
    if (c.dt0) dir.Write(kVerseFileOffName, "x");
    Dialog dialog(dir, c.arguments);
    EXPECT_EQ(dialog.form.CheckBox1.Checked, c.ticked);
    EXPECT_EQ(dialog.rig.f.UseVerseFile, c.ticked);
  }
}

TEST(SettingsDialogTest, TheUsersFolderIsReadFirstAndTheProgramsOnlyWhenItHoldsNeitherFile) {
  struct Case {
    const char* what;
    const char* user_file;  // in the user's folder, or nullptr
    bool program_dat;
    bool ticked;
    const char* reads;  // "user", "program"
  } cases[] = {
      {"the user's .dat", kVerseFileName, true, true, "user"},
      {"the user's .dt0 switches the program's off", kVerseFileOffName, true, false, "user"},
      {"nothing of the user's", nullptr, true, true, "program"},
      {"nothing at all", nullptr, false, false, "program"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramDirectory program, user;
    if (c.user_file) user.Write(c.user_file, "mine");
    if (c.program_dat) program.Write(kVerseFileName, "theirs");
    Dialog dialog(program, {"/s"}, user.WithSeparator());
    EXPECT_EQ(dialog.form.CheckBox1.Checked, c.ticked);
    EXPECT_EQ(dialog.rig.f.UseVerseFile, c.ticked);
    const ProgramDirectory& read = std::string(c.reads) == "user" ? user : program;
    EXPECT_EQ(dialog.rig.f.VerseFilePath, read.WithSeparator() + kVerseFileName);
  }
}

TEST(SettingsDialogTest, AboutTextAndCreditLinesHaveTheirShapes) {
  const std::vector<std::string> about = AboutText();
  ASSERT_EQ(about.size(), 7u);
  for (int i : {0, 2, 3, 5, 6}) EXPECT_EQ(about[i], "") << "line " << i + 1;
  EXPECT_FALSE(about[1].empty());
  EXPECT_EQ(about[4].rfind("     e-mail:    ", 0), 0u);
  EXPECT_NE(about[4][16], ' ');
  EXPECT_EQ(CreditLine().size(), 43u);
  EXPECT_NE(CreditLine().find("2001"), std::string::npos);
  const std::string contact = ContactLine();
  ASSERT_EQ(contact.size(), 40u);
  EXPECT_EQ(contact.rfind("    ", 0), 0u);
  const size_t gap = contact.find("     ", 4);
  ASSERT_NE(gap, std::string::npos);
  EXPECT_NE(contact[4], ' ');
  EXPECT_NE(contact[gap + 5], ' ');
  EXPECT_NE(contact.find('@', gap), std::string::npos);
}

TEST(SettingsDialogTest, OnlyAShiftPressOnTheDialogsOwnSurfaceAddsTheCreditsAndOnlyOnce) {
  ProgramDirectory dir;
  Dialog dialog(dir);
  TForm2& f = dialog.form;
  const TRect about = f.Memonastav.BoundsRect();
  const TPoint on_about{(about.Left + about.Right) / 2, (about.Top + about.Bottom) / 2};
  const TPoint on_panel{f.Panel1.Left + f.Panel1.Width - 5, f.Panel1.Top + 3};
  const TPoint on_box = f.CheckBox1.ClientOrigin();
  struct Press {
    const char* what;
    TPoint at;
    TShiftState shift;
    TMouseButton button;
    size_t lines_after;
  } presses[] = {
      {"plain press on the about text", on_about, 0, TMouseButton::mbLeft, 7},
      {"Shift on the panel", on_panel, ssShift, TMouseButton::mbLeft, 7},
      {"Shift on the check box", {on_box.X + 2, on_box.Y + 2}, ssShift, TMouseButton::mbLeft, 7},
      {"Shift on the about text", on_about, ssShift, TMouseButton::mbRight, 9},
      {"Shift on the about text again", on_about, ssShift, TMouseButton::mbLeft, 9},
  };
  for (const Press& p : presses) {
    f.FormMouseDown(p.button, p.shift, p.at.X, p.at.Y);
    f.FormMouseUp(p.button, p.shift, p.at.X, p.at.Y);
    EXPECT_EQ(f.Memonastav.Lines.size(), p.lines_after) << p.what;
  }
  EXPECT_EQ(f.Memonastav.Lines[7], CreditLine());
  EXPECT_EQ(f.Memonastav.Lines[8], ContactLine());
  EXPECT_FALSE(f.CreditsPending);
}

// At each screen resolution: the layout scaled from its design at 120
// pixels per inch, and the check box's square, which is the window
// system's: 13 pixels at 96 pixels per inch, its frame 1, and as much
// larger as the screen is denser, with its caption 5 (scaled) beside it,
// walked along the row through its middle.
TEST(SettingsDialogTest, LayoutAndCheckBoxSquareAreScaledWithTheScreen) {
  struct Case {
    int ppi;
    TRect button, box;  // inside Panel1
    int panel_height;
    int font_height;
    int width, height;  // the window's outer size
    int square, frame, gap;
  } cases[] = {
      {120, {210, 40, 291, 71}, {20, 10, 311, 31}, 80, 16, 438, 313, 16, 1, 6},
      {96, {168, 32, 233, 57}, {16, 8, 249, 25}, 64, 13, 350, 250, 13, 1, 5},
      {144, {252, 48, 349, 85}, {24, 12, 373, 37}, 96, 19, 525, 375, 20, 2, 8},
      {192, {336, 64, 466, 114}, {32, 16, 498, 50}, 128, 26, 700, 500, 26, 2, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ppi);
    BlockFont font;
    ScopedFontEngine use_font(font);
    HeadlessHost host(1600, 1200);
    host.PixelsPerInch = c.ppi;
    FixedClock clock({15, 7, 2001});
    RunTime run_time{{}, "/nonexistent/", &clock, 1};
    TApplication app(host, run_time);
    TForm2& f = *CreateKveloForms(app, SaverHosting::Standalone).Form2;
    EXPECT_EQ(f.Button1.BoundsRect(), c.button);
    EXPECT_EQ(f.CheckBox1.BoundsRect(), c.box);
    EXPECT_EQ(f.FontHeight(), c.font_height);
    // The window grows with the screen like its controls (350 x 250 at 96
    // pixels per inch), the panel along the bottom and the about text over
    // the rest.
    EXPECT_EQ(f.Width, c.width);
    EXPECT_EQ(f.Height, c.height);
    const TSize client = f.ClientSize();
    EXPECT_EQ(f.Panel1.BoundsRect(), (TRect{0, client.Height - c.panel_height, client.Width, client.Height}));
    EXPECT_EQ(f.Memonastav.BoundsRect(), (TRect{0, 0, client.Width, client.Height - c.panel_height}));

    f.Show();
    const TBitmap& s = f.Surface;
    ASSERT_GT(s.Width(), 0);
    const TPoint origin = f.CheckBox1.ClientOrigin();
    const int y = origin.Y + f.CheckBox1.Height / 2;
    // Runs of one colour from the box's left edge: frame, inside, frame, gap.
    std::vector<std::pair<TColor, int>> runs;
    for (int x = origin.X; x < origin.X + f.CheckBox1.Width && runs.size() < 5; ++x) {
      if (runs.empty() || runs.back().first != s.Pixel(x, y)) runs.push_back({s.Pixel(x, y), 0});
      ++runs.back().second;
    }
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0], std::make_pair(clWindowFrame, c.frame));
    EXPECT_EQ(runs[1], std::make_pair(clWindow, c.square - 2 * c.frame));
    EXPECT_EQ(runs[2], std::make_pair(clWindowFrame, c.frame));
    EXPECT_EQ(runs[3], std::make_pair(clBtnFace, c.gap));
    EXPECT_EQ(runs[4].first, clWindowText);  // the caption begins
  }
}

TEST(SettingsDialogTest, KeyboardMovesTheFocusButton1FirstAndActsOnTheFocusedControl) {
  ProgramDirectory dir;  // no files: OK with the box unticked just closes
  Dialog dialog(dir);
  const bool closed = dialog.Run([](TForm2& f) {
    EXPECT_EQ(f.ActiveControl(), &f.Button1);
    EXPECT_EQ(f.TabList(), (std::vector<TControl*>{&f.Button1, &f.CheckBox1}));
    f.FormKeyDown(VK_TAB, 0);
    EXPECT_EQ(f.ActiveControl(), &f.CheckBox1);
    f.FormKeyDown(VK_SPACE, 0);
    EXPECT_TRUE(f.CheckBox1.Checked);
    f.FormKeyDown(VK_SPACE, 0);
    EXPECT_FALSE(f.CheckBox1.Checked);
    f.FormKeyDown(VK_TAB, 0);
    EXPECT_EQ(f.ActiveControl(), &f.Button1);
    f.FormKeyDown(VK_TAB, ssShift);
    EXPECT_EQ(f.ActiveControl(), &f.CheckBox1);
    f.FormKeyDown(VK_TAB, ssShift);
    EXPECT_EQ(f.ActiveControl(), &f.Button1);
  });
  EXPECT_FALSE(closed);  // nothing above pressed OK
  for (uint16_t key : {VK_SPACE, VK_RETURN}) {
    Dialog again(dir);
    EXPECT_TRUE(again.Run([key](TForm2& f) { f.FormKeyDown(key, 0); })) << key;
  }
}

// Enter presses OK wherever the focus is (on the check box too), and the
// box's state is saved as by a click on OK; Esc cancels from anywhere.
TEST(SettingsDialogTest, EnterAnywherePressesOkAndEscapeAnywhereCancels) {
  struct Case {
    const char* name;
    uint16_t key;
    bool focus_on_box;
    bool saved;  // "kveloscr.dt0" became "kveloscr.dat"
  } cases[] = {
      {"Enter on OK", VK_RETURN, false, true},
      {"Enter on the box", VK_RETURN, true, true},
      {"Esc on OK", VK_ESCAPE, false, false},
      {"Esc on the box", VK_ESCAPE, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramDirectory dir;
    dir.Write(kVerseFileOffName, "off");
    Dialog dialog(dir);
    EXPECT_TRUE(dialog.Run([&](TForm2& f) {
      f.FormKeyDown(VK_TAB, 0);
      f.FormKeyDown(VK_SPACE, 0);  // ticked
      ASSERT_TRUE(f.CheckBox1.Checked);
      if (!c.focus_on_box) f.FormKeyDown(VK_TAB, 0);
      ASSERT_EQ(f.ActiveControl(), c.focus_on_box ? static_cast<TControl*>(&f.CheckBox1) : &f.Button1);
      f.FormKeyDown(c.key, 0);
    }));
    EXPECT_EQ(dir.Read(kVerseFileName), c.saved ? Content("off") : kNone);
    EXPECT_EQ(dir.Read(kVerseFileOffName), c.saved ? kNone : Content("off"));
  }
}

TEST(SettingsDialogTest, EscapeClosesWithoutTouchingTheFiles) {
  ProgramDirectory dir;
  dir.Write(kVerseFileName, "on");
  Dialog dialog(dir);
  EXPECT_TRUE(dialog.Run([](TForm2& f) {
    f.CheckBox1.Checked = false;
    f.FormKeyDown(VK_ESCAPE, 0);
  }));
  EXPECT_EQ(dir.Read(kVerseFileName), "on");
  EXPECT_EQ(dir.Read(kVerseFileOffName), kNone);
}

}  // namespace
}  // namespace kvelo
