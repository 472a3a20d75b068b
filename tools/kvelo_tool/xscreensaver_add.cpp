// kvelo-tool xscreensaver-add: adds Kvelo to ~/.xscreensaver's programs list.
// A user without the file gets xscreensaver's default list with Kvelo at its
// end, so every other hack stays listed; an existing file is first kept as a
// backup, and the new one is written beside it and renamed over it.
#include "tools/kvelo_tool/xscreensaver_add.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/file_status.h"
#include "platform/home_directory.h"
#include "platform/regular_file.h"
#include "tools/kvelo_tool/xscreensaver_programs.h"

namespace kvelo {
namespace {

constexpr const char* kAppDefaults = "/etc/X11/app-defaults/XScreenSaver";

constexpr const char* kNewFileHeader =
    "# XScreenSaver Preferences File\n"
    "# Begun by kvelo-tool xscreensaver-add: xscreensaver's default list of\n"
    "# programs with Kvelo at its end. The other settings keep their defaults\n"
    "# until xscreensaver-settings writes this file anew.\n";

int Failure(const std::string& message) {
  std::fprintf(stderr, "kvelo-tool: xscreensaver-add: %s\n", message.c_str());
  return 1;
}

std::string SystemError() { return std::strerror(errno); }

enum class ReadOutcome { Read, Missing, Failed };

// The files are a few tens of kilobytes; a FIFO, a device or anything huge
// in their place is refused rather than waited for.
constexpr uint64_t kMaxResourceFileBytes = 16u << 20;

ReadOutcome ReadWholeFile(const std::string& path, std::string& text, mode_t& mode, std::string& error) {
  if (!NameExists(path)) {
    error = std::strerror(ENOENT);
    return ReadOutcome::Missing;
  }
  const OpenedFile opened = OpenRegularFile(path, kMaxResourceFileBytes);
  if (!opened.File) {
    error = opened.Reason;
    return ReadOutcome::Failed;
  }
  struct stat st {};
  if (::fstat(::fileno(opened.File.get()), &st) == 0) mode = st.st_mode & 07777;
  text.clear();
  char buffer[65536];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, opened.File.get())) > 0) text.append(buffer, n);
  if (std::ferror(opened.File.get())) {
    error = SystemError();
    return ReadOutcome::Failed;
  }
  return ReadOutcome::Read;
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return ::fsync(fd) == 0;
}

// A copy of the old file under the first free name of
// FILE.kvelo-backup, FILE.kvelo-backup.2, ...: an older backup is never
// overwritten.
bool KeepBackup(const std::string& path, const std::string& text, mode_t mode, std::string& backup,
                std::string& error) {
  for (int n = 1; n < 1000; ++n) {
    backup = path + ".kvelo-backup" + (n == 1 ? std::string() : "." + std::to_string(n));
    const int fd = ::open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode | S_IRUSR | S_IWUSR);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      error = "cannot keep a backup as " + backup + ": " + SystemError();
      return false;
    }
    const bool written = WriteAll(fd, text);
    const int saved_errno = errno;
    ::close(fd);
    if (written) return true;
    errno = saved_errno;
    error = "cannot keep a backup as " + backup + ": " + SystemError();
    ::unlink(backup.c_str());
    return false;
  }
  error = "cannot keep a backup: " + path + ".kvelo-backup and 998 numbered ones exist already";
  return false;
}

// Writes a new file in the same directory and renames it over `path`, so
// that the file is at every moment either the old one or the new one.
bool ReplaceFile(const std::string& path, const std::string& text, mode_t mode, std::string& error) {
  std::string temp = path + ".kvelo-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error = "cannot write beside " + path + ": " + SystemError();
    return false;
  }
  const bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, text);
  const int saved_errno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
    errno = written && closed ? errno : saved_errno;
    error = "cannot write " + path + ": " + SystemError();
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The file a symbolic link ~/.xscreensaver points to is the one to change,
// as xscreensaver itself does, so that the link stays.
bool ResolveLink(std::string& path, std::string& error) {
  if (const std::optional<FileStatus> name = StatName(path); !name || !name->Link) return true;
  char resolved[PATH_MAX];
  if (!::realpath(path.c_str(), resolved)) {
    error = path + " is a symbolic link to nowhere (" + SystemError() + ")";
    return false;
  }
  path = resolved;
  return true;
}

}  // namespace

int XscreensaverAddCommand(const Arguments& args) {
  std::string app_defaults = kAppDefaults;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--app-defaults" && i + 1 < args.size()) {
      app_defaults = args[++i];
    } else {
      return UsageError("xscreensaver-add: usage: kvelo-tool xscreensaver-add [--app-defaults FILE]");
    }
  }
  const std::string home = HomeDirectory();
  if (home.empty()) return Failure("cannot tell the home directory: HOME is not set and the user has no entry");
  std::string path = home + (home.ends_with('/') ? "" : "/") + ".xscreensaver";
  std::string error;
  if (!ResolveLink(path, error)) return Failure(error);

  std::string text;
  mode_t mode = NewFileMode();
  const ReadOutcome read = ReadWholeFile(path, text, mode, error);
  if (read == ReadOutcome::Failed) return Failure("cannot read " + path + ": " + error + "; nothing changed");
  if (read == ReadOutcome::Read && text.find("\r\n") != std::string::npos)
    return Failure(path + " has CR LF line ends, which break xscreensaver's continued lines; nothing changed");

  const std::optional<std::vector<std::string>> user_programs =
      read == ReadOutcome::Read ? ProgramsOf(text, ResourceFile::UserInitFile) : std::nullopt;
  std::vector<std::string> expected;
  std::string new_text;
  std::string what;
  if (user_programs) {
    if (const KveloListing listing = FindKvelo(*user_programs); listing != KveloListing::Absent) {
      std::printf("Kvelo is already in the programs list of %s%s; nothing changed\n", path.c_str(),
                  listing == KveloListing::Off ? " (switched off there: tick it in xscreensaver-settings)" : "");
      return 0;
    }
    expected = *user_programs;
    new_text = AddToPrograms(text);
    what = "added Kvelo at the end of the programs list in " + path;
  } else {
    std::string defaults;
    mode_t defaults_mode = 0;
    if (ReadWholeFile(app_defaults, defaults, defaults_mode, error) != ReadOutcome::Read)
      return Failure("cannot read xscreensaver's default list " + app_defaults + ": " + error +
                     " (is xscreensaver installed?); nothing changed");
    const std::optional<std::vector<std::string>> system_programs = ProgramsOf(defaults, ResourceFile::AppDefaults);
    if (!system_programs || system_programs->empty())
      return Failure(app_defaults + " has no *programs list; nothing changed");
    if (FindKvelo(*system_programs) != KveloListing::Absent) {
      std::printf("xscreensaver's default list %s has Kvelo already; nothing changed\n", app_defaults.c_str());
      return 0;
    }
    expected = *system_programs;
    new_text = AppendProgramsEntry(read == ReadOutcome::Read ? text : kNewFileHeader, *system_programs);
    what = (read == ReadOutcome::Read ? "added a programs list to " : "wrote ") + path + ": the " +
           std::to_string(system_programs->size()) + " programs of xscreensaver's default list, and Kvelo at its end";
  }

  // The user's file is written only when it reads back as the old list
  // with Kvelo after it.
  expected.emplace_back(kKveloHackCommand);
  if (ProgramsOf(new_text, ResourceFile::UserInitFile) != expected)
    return Failure("cannot add Kvelo to " + path + " without disturbing its other entries; nothing changed");

  std::string backup;
  if (read == ReadOutcome::Read && !KeepBackup(path, text, mode, backup, error))
    return Failure(error + "; nothing changed");
  if (!ReplaceFile(path, new_text, mode, error)) {
    if (!backup.empty()) ::unlink(backup.c_str());  // a copy of a file that stays as it was
    return Failure(error + "; nothing changed");
  }
  std::printf("%s%s\n", what.c_str(), backup.empty() ? "" : ("; the old file is kept as " + backup).c_str());
  return 0;
}

}  // namespace kvelo
