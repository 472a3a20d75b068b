// The switch, case by case, in the order the files are tested: the user's
// folder first ("kveloscr.dat", then "kveloscr.dt0"), then the place the
// saver reads below it: the shared folder, or else the program's. Names are
// looked at as names: a symbolic link is moved, kept or removed as a link,
// never as the file it leads to.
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

// Never onto a name that is taken: what stands there was not made by this
// switch, and is either kept aside first (KeepAside) or the rename fails.
std::optional<std::string> Rename(const std::string& from, const std::string& to) {
  if (const auto reason = RenameWithoutReplacing(from, to))
    return "Soubor " + Quoted(from) + " nelze přejmenovat na " + Quoted(to) + ":\n" + *reason;
  return std::nullopt;
}

bool SameIdentity(const std::optional<FileStatus>& x, const std::optional<FileStatus>& y) {
  return x && y && x->Identity.Device == y->Identity.Device && x->Identity.Inode == y->Identity.Inode;
}

// Two names of one file (hard links): a link is a name of its own.
bool SameEntry(const std::string& a, const std::string& b) { return SameIdentity(StatName(a), StatName(b)); }

// A symbolic link that leads to the file `other` names.
bool LinkTo(const std::string& link, const std::string& other) {
  const std::optional<FileStatus> name = StatName(link);
  return name && name->Link && SameIdentity(StatFile(link), StatFile(other));
}

// An empty file itself, not a link to one.
bool IsEmptyFile(const std::string& path) {
  const std::optional<FileStatus> status = StatName(path);
  return status && status->Regular && status->Identity.Size == 0;
}

// Something of that name that is neither missing nor a directory (a
// rename never goes onto a directory: it fails, and nothing is lost).
bool StandsInTheWay(const std::string& path) {
  const std::optional<FileStatus> status = StatName(path);
  return status && !status->Directory;
}

// Moves what stands under `path` (a file, a link as a link) to the first
// free name of kveloscr.bak, kveloscr.bak.2, ... in the same folder, and
// says where it went.
struct KeptAside {
  std::optional<std::string> Failure;
  std::string Message;
};
KeptAside KeepAside(const VerseFileLocation& mine, const std::string& path, const char* what) {
  const std::string bak = mine.Path(kVerseFileBackupName);
  for (int n = 1; n <= 1000; ++n) {
    const std::string free_name = n == 1 ? bak : bak + "." + std::to_string(n);
    if (NameExists(free_name)) continue;
    if (const auto reason = RenameWithoutReplacing(path, free_name)) {
      if (NameExists(free_name)) continue;  // taken in the meantime
      return {"Soubor " + Quoted(path) + " nelze přejmenovat na " + Quoted(free_name) + ":\n" + *reason, {}};
    }
    return {std::nullopt, std::string(what) + " je uložen jako " + Quoted(free_name) + "."};
  }
  return {"Soubor " + Quoted(path) + " nelze uložit: jména " + Quoted(bak) + " až .1000 jsou obsazena.", {}};
}

std::optional<std::string> MakeFolder(const std::string& directory) {
  if (const auto reason = CreateDirectories(directory))
    return "Složku " + Quoted(directory) + " nelze vytvořit:\n" + *reason;
  return std::nullopt;
}

// The switched-off file beside the program becomes the user's own, read.
std::optional<std::string> CopyFile(const std::string& from, const std::string& directory, const std::string& to) {
  OpenedFile opened = OpenVerseFile(from);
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
  const std::string below_dt0 = below.Path(kVerseFileOffName);
  if (mine.IsOn()) return Done();
  if (FileExists(dt0)) {
    // An empty one only hides the file below: away with it.
    if (!mine_is_below && IsEmptyFile(dt0) && below.IsOn()) {
      if (const auto reason = RemoveFile(dt0)) return Failed("Soubor " + Quoted(dt0) + " nelze smazat:\n" + *reason);
      return Done();
    }
    // A link that leads nowhere, a FIFO ... under the name to be taken.
    std::string kept;
    if (StandsInTheWay(dat)) {
      const KeptAside aside = KeepAside(mine, dat, "Předchozí kveloscr.dat");
      if (aside.Failure) return Failed(*aside.Failure);
      kept = aside.Message;
    }
    if (auto failure = Rename(dt0, dat)) return Failed(kept.empty() ? *failure : *failure + "\n" + kept);
    return Done(kept);
  }
  if (!mine_is_below && below.IsOn()) return Done();
  if (!mine_is_below && FileExists(below_dt0)) {
    if (auto failure = CopyFile(below_dt0, mine.Directory, dat)) return Failed(*failure);
    return Done();
  }
  return Failed("Neexistuje kveloscr.dt0 ani kveloscr.dat: své verše uložte jako kveloscr.dat do složky " +
                Quoted(mine.Directory) + ".");
}

VerseFileSwitch SwitchOff(const VerseFileLocation& mine, const VerseFileLocation& below) {
  const std::string dat = mine.Path(kVerseFileName), dt0 = mine.Path(kVerseFileOffName);
  if (!mine.IsOn()) {
    const bool hides_nothing = mine.Directory == below.Directory || NameExists(dat) || NameExists(dt0) || !below.IsOn();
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
  if (!StandsInTheWay(dt0)) {
    if (auto failure = Rename(dat, dt0)) return Failed(*failure);
    return Done();
  }
  // Two names of one file: a rename between them would do nothing at all.
  // Without the name "kveloscr.dat" the content stays as "kveloscr.dt0".
  if (SameEntry(dat, dt0)) {
    if (const auto reason = RemoveFile(dat)) return Failed("Soubor " + Quoted(dat) + " nelze smazat:\n" + *reason);
    return Done();
  }
  // "kveloscr.dat" only a link to "kveloscr.dt0": the content already is
  // switched off, the link is kept aside (renamed onto "kveloscr.dt0" it
  // would lead to itself).
  if (LinkTo(dat, dt0)) {
    const KeptAside aside = KeepAside(mine, dat, "Odkaz kveloscr.dat");
    if (aside.Failure) return Failed(*aside.Failure);
    return Done(aside.Message);
  }
  // Whatever "kveloscr.dt0" is (an older file, a link, to "kveloscr.dat"
  // itself included), it is kept before "kveloscr.dat" takes its name.
  const KeptAside aside = KeepAside(mine, dt0, "Předchozí kveloscr.dt0");
  if (aside.Failure) return Failed(*aside.Failure);
  if (auto failure = Rename(dat, dt0)) return Failed(*failure + "\n" + aside.Message);
  return Done(aside.Message);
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

}  // namespace kvelo
