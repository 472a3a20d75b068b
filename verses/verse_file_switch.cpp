// The switch, case by case, in the order the files are tested: the user's
// folder first ("kveloscr.dat", then "kveloscr.dt0"), then the place the
// saver reads below it: the shared folder, or else the program's.
#include "verses/verse_file_switch.h"

#include <cstdio>

#include "platform/file_status.h"
#include "platform/files.h"
#include "platform/regular_file.h"
#include "verses/verse_file.h"
#include "verses/verse_file_location.h"

namespace kvelo {
namespace {

VerseFileSwitch Done(std::string message = {}) { return {true, std::move(message)}; }
VerseFileSwitch Failed(std::string message) { return {false, std::move(message)}; }

std::string Quoted(const std::string& path) { return "„" + path + "“"; }

std::optional<std::string> Rename(const std::string& from, const std::string& to) {
  if (const auto reason = RenameFile(from, to))
    return "Soubor " + Quoted(from) + " nelze přejmenovat na " + Quoted(to) + ":\n" + *reason;
  return std::nullopt;
}

bool SameFile(const std::string& a, const std::string& b) {
  const std::optional<FileStatus> x = StatFile(a), y = StatFile(b);
  return x && y && x->Identity.Device == y->Identity.Device && x->Identity.Inode == y->Identity.Inode;
}

bool IsEmptyFile(const std::string& path) {
  const std::optional<FileStatus> status = StatFile(path);
  return status && status->Regular && status->Identity.Size == 0;
}

std::optional<std::string> MakeFolder(const std::string& directory) {
  if (const auto reason = CreateDirectories(directory))
    return "Složku " + Quoted(directory) + " nelze vytvořit:\n" + *reason;
  return std::nullopt;
}

// The switched-off file beside the program becomes the user's own, read.
std::optional<std::string> CopyFile(const std::string& from, const std::string& directory, const std::string& to) {
  OpenedFile opened = OpenRegularFile(from, kMaxVerseFileBytes);
  if (!opened.File) return "Soubor " + Quoted(from) + " nelze přečíst:\n" + opened.Reason;
  std::string content;
  char buffer[65536];
  while (const size_t n = std::fread(buffer, 1, sizeof buffer, opened.File.get())) content.append(buffer, n);
  if (std::ferror(opened.File.get())) return "Soubor " + Quoted(from) + " nelze přečíst:\nread error";
  if (auto failure = MakeFolder(directory)) return failure;
  if (const auto reason = CreateNewFile(to, content)) return "Soubor " + Quoted(to) + " nelze vytvořit:\n" + *reason;
  return std::nullopt;
}

VerseFileSwitch SwitchOn(const VerseFileLocation& mine, const VerseFileLocation& below) {
  const std::string dat = mine.Path(kVerseFileName), dt0 = mine.Path(kVerseFileOffName);
  const bool mine_is_below = mine.Directory == below.Directory;
  const std::string below_dat = below.ReadPath(), below_dt0 = below.Path(kVerseFileOffName);
  if (FileExists(dat)) return Done();
  if (FileExists(dt0)) {
    // An empty one only hides the file below: away with it.
    if (!mine_is_below && IsEmptyFile(dt0) && FileExists(below_dat)) {
      if (const auto reason = RemoveFile(dt0)) return Failed("Soubor " + Quoted(dt0) + " nelze smazat:\n" + *reason);
      return Done();
    }
    if (auto failure = Rename(dt0, dat)) return Failed(*failure);
    return Done();
  }
  if (!mine_is_below && FileExists(below_dat)) return Done();
  if (!mine_is_below && FileExists(below_dt0)) {
    if (auto failure = CopyFile(below_dt0, mine.Directory, dat)) return Failed(*failure);
    return Done();
  }
  return Failed("Neexistuje kveloscr.dt0 ani kveloscr.dat: své verše uložte jako kveloscr.dat do složky " +
                Quoted(mine.Directory) + ".");
}

VerseFileSwitch SwitchOff(const VerseFileLocation& mine, const VerseFileLocation& below) {
  const std::string dat = mine.Path(kVerseFileName), dt0 = mine.Path(kVerseFileOffName);
  if (!FileExists(dat)) {
    const bool hides_nothing = mine.Directory == below.Directory || NameExists(dat) || NameExists(dt0) ||
                               !FileExists(below.ReadPath());
    if (hides_nothing) return Done();
    // Only the shared file or the one beside the program: it stays, and an
    // empty "kveloscr.dt0" of the user's own switches it off for this user.
    if (auto failure = MakeFolder(mine.Directory)) return Failed(*failure);
    if (const auto reason = CreateNewFile(dt0, ""))
      return Failed("Soubor " + Quoted(dt0) + " nelze vytvořit:\n" + *reason);
    const std::string which =
        below.Place == VerseFilePlace::Shared ? "Sdílený soubor " + Quoted(below.ReadPath()) : "Soubor vedle programu";
    return Done(which + " zůstává beze změny; pro vás ho vypíná prázdný kveloscr.dt0 ve složce " +
                Quoted(mine.Directory) + ".");
  }
  if (!FileExists(dt0)) {
    if (auto failure = Rename(dat, dt0)) return Failed(*failure);
    return Done();
  }
  // Two names of one file: a rename between them would do nothing at all.
  // Without the name "kveloscr.dat" the content stays as "kveloscr.dt0".
  if (SameFile(dat, dt0)) {
    if (const auto reason = RemoveFile(dat)) return Failed("Soubor " + Quoted(dat) + " nelze smazat:\n" + *reason);
    return Done();
  }
  const std::string bak = mine.Path(kVerseFileBackupName);
  if (auto failure = Rename(dt0, bak)) return Failed(*failure);
  const std::string kept = "Předchozí kveloscr.dt0 je uložen jako " + Quoted(bak) + ".";
  if (auto failure = Rename(dat, dt0)) return Failed(*failure + "\n" + kept);
  return Done(kept);
}

// Where the switch works: the user's folder when there is one, whether or
// not it holds a verse file yet; otherwise beside the program.
VerseFileLocation SwitchFolder(const std::string& user_directory, const std::string& program_directory) {
  if (user_directory.empty()) return {VerseFilePlace::BesideProgram, program_directory};
  return {VerseFilePlace::UserFolder, user_directory};
}

}  // namespace

VerseFileSwitch SwitchVerseFile(bool on, const VerseFilePlaces& places) {
  const VerseFileLocation mine = SwitchFolder(places.User, places.Program);
  // What the saver reads where the user's folder holds neither name.
  const VerseFileLocation below = places.User.empty() ? mine : FindVerseFile({{}, places.Shared, places.Program});
  return on ? SwitchOn(mine, below) : SwitchOff(mine, below);
}

bool VerseFileIsOn(const VerseFilePlaces& places) { return FileExists(FindVerseFile(places).ReadPath()); }

}  // namespace kvelo
