// Opening only regular files of bounded size: what is refused and why (a
// FIFO without a writer among them, which must not wait), the bound's edge,
// and the identity that tells a rewritten or replaced file from the old one.
#include "platform/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "support/scratch_directory.h"

namespace kvelo {
namespace {

namespace fs = std::filesystem;

class RegularFileTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& content) { return dir_.Write(name, content); }
  const testing::ScratchDirectory dir_{"kvelo-regular-file"};
};

TEST_F(RegularFileTest, RefusesWhatIsNotARegularFileOfBoundedSize) {
  const std::string fifo = dir_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string link_to_zero = dir_ / "zero";
  fs::create_symlink("/dev/zero", link_to_zero);
  struct Case {
    std::string path;
    uint64_t max_bytes;
    FileRefusal refusal;
    const char* reason;  // a part of it
  } cases[] = {
      {Write("ten", "0123456789"), 10, FileRefusal::None, ""},
      {Write("empty", ""), 0, FileRefusal::None, ""},
      {Write("eleven", "0123456789A"), 10, FileRefusal::TooLarge, "11 bytes, larger than the 10 bytes allowed"},
      {fifo, 10, FileRefusal::NotRegular, "a FIFO"},
      {link_to_zero, 10, FileRefusal::NotRegular, "a character device"},
      {"/dev/null", 10, FileRefusal::NotRegular, "a character device"},
      {dir_.Path().string(), 10, FileRefusal::NotRegular, "a directory"},
      {dir_ / "missing", 10, FileRefusal::CannotOpen, "No such file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto start = std::chrono::steady_clock::now();
    const OpenedFile opened = OpenRegularFile(c.path, c.max_bytes);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(opened.Refusal, c.refusal);
    EXPECT_EQ(opened.File != nullptr, c.refusal == FileRefusal::None);
    EXPECT_NE(opened.Reason.find(c.reason), std::string::npos) << opened.Reason;
  }
  EXPECT_EQ(TooLargeReason(64 * 1024 * 1024 + 1, 64 * 1024 * 1024), "67108865 bytes, larger than the 64 MB allowed");
}

TEST_F(RegularFileTest, ReadsFromTheStart) {
  const OpenedFile opened = OpenRegularFile(Write("text", "Bílá  sobota\r\n"), 100);
  ASSERT_TRUE(opened.File) << opened.Reason;
  char buffer[64] = {};
  EXPECT_EQ(std::fread(buffer, 1, sizeof buffer, opened.File.get()), 16u);
  EXPECT_STREQ(buffer, "Bílá  sobota\r\n");
}

TEST_F(RegularFileTest, IdentityTellsVersionsApart) {
  const std::string path = Write("kveloscr.dat", "25.12.2001\r\n");
  const FileIdentity first = OpenRegularFile(path, 100).Identity;
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(first.Device, static_cast<uint64_t>(st.st_dev));
  EXPECT_EQ(first.Inode, static_cast<uint64_t>(st.st_ino));
  EXPECT_EQ(first.Size, 12u);
  EXPECT_EQ(OpenRegularFile(path, 100).Identity, first) << "unchanged file";

  // The same size written again, a second later as the file system sees it.
  fs::last_write_time(path, fs::last_write_time(path) - std::chrono::seconds(1));
  const FileIdentity older = OpenRegularFile(path, 100).Identity;
  EXPECT_NE(older, first);
  EXPECT_EQ(older.Inode, first.Inode);

  // Replaced by another file under the same name, as an editor saves.
  const std::string other = Write("new", "26.12.2001\r\n");
  fs::last_write_time(other, fs::last_write_time(path));
  fs::rename(other, path);
  const FileIdentity replaced = OpenRegularFile(path, 100).Identity;
  EXPECT_NE(replaced.Inode, first.Inode);
  EXPECT_NE(replaced, older);
}

}  // namespace
}  // namespace kvelo
