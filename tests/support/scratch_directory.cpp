/*
 * Makes the folder with mkdtemp, which picks a free name and creates it in one step, and removes
 * it in the destructor. Failures throw while a test sets up but are ignored during removal.
 */
#include "support/scratch_directory.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace kvelo::testing {

ScratchDirectory::ScratchDirectory(const std::string& prefix) {
  // mkdtemp overwrites the six X's in place, so it needs a string of its own to write to.
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + ".XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder from " + pattern);
  path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  // Calls given an error_code report through it; an exception leaving a destructor would end the
  // process.
  std::error_code ignored;
  // A test may leave a folder it made unreadable; make it removable again.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDirectory::Write(const std::string& name, const std::string& content) const {
  const std::string path = *this / name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  // Without the flush, an error on buffered data would go unseen.
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
  return path;
}

}  // namespace kvelo::testing
