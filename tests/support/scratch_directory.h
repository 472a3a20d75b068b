// A folder of a test's own under the system's temporary folder, removed
// with everything in it when the object goes.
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

 private:
  std::filesystem::path path_;
};

}  // namespace kvelo::testing
