// A folder of a test's own under the system's temporary folder, made with a
// name no other process has (ctest runs every case as a process of its
// own, side by side) and removed with everything in it when the object goes.
#pragma once
#include <filesystem>
#include <string>

namespace kvelo::testing {

class ScratchDirectory {
 public:
  explicit ScratchDirectory(const std::string& prefix = "kvelo-test");
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Path() / name, as a string.
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  // The path with a separator at its end, as a program's folder is given.
  std::string WithSeparator() const { return path_.string() + "/"; }
  // Writes `content` byte for byte to the file `name` in the folder, made
  // or replaced; returns its path.
  std::string Write(const std::string& name, const std::string& content) const;

 private:
  std::filesystem::path path_;
};

}  // namespace kvelo::testing
