// The `programs` list of xscreensaver's resource files, read the way
// xscreensaver reads them (logical lines joined at a trailing backslash,
// "\n" escapes between the hacks, "name: value" entries), and Kvelo's line
// added to it with no other byte of the user's file changed.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvelo {

enum class ResourceFile {
  UserInitFile,  // ~/.xscreensaver, as xscreensaver and xscreensaver-settings read it
  AppDefaults,   // /etc/X11/app-defaults/XScreenSaver, an X resource file
};

// The hacks of the file's (last) programs entry, one per line, trimmed;
// nothing when the file has no such entry.
std::optional<std::vector<std::string>> ProgramsOf(std::string_view text, ResourceFile kind);

// One line of the list: ["-"] ["visual:"] ["\"Name\""] command.
struct ScreenHack {
  bool Enabled = true;  // false: listed but switched off ("-")
  std::string Visual;   // "GL", "mono", ... or empty
  std::string Name;     // the quoted name, or empty
  std::string Command;
};
ScreenHack ParseScreenHack(std::string_view line);

// Kvelo's line as it goes into the list.
inline constexpr std::string_view kKveloHackCommand = "kvelo --root";

enum class KveloListing { Absent, On, Off };
// Whether some hack of the list runs a program named kvelo (from any directory).
KveloListing FindKvelo(const std::vector<std::string>& programs);

// The user's file with Kvelo's line at the end of its programs list, so that
// the index of every other hack (the `selected:` setting) stays as it is.
// Precondition: ProgramsOf(init_file, UserInitFile) is not empty-handed.
std::string AddToPrograms(std::string_view init_file);

// `init_file` (empty when the user has none) followed by a programs entry
// that lists `system_programs` and then Kvelo.
std::string AppendProgramsEntry(std::string_view init_file, const std::vector<std::string>& system_programs);

}  // namespace kvelo
