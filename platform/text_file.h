// Text files read line by line with the old run time's rules: a CR ends a
// line and a LF right after it belongs to that line end; any other control
// character, a lone LF included, is part of the line; Ctrl-Z ends the file;
// only the first 255 characters of a line are kept, the rest is skipped.
#pragma once
#include <cstdio>
#include <string>

#include "platform/regular_file.h"
#include "platform/short_string.h"

namespace kvelo {

class TextFile {
 public:
  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile() { Close(); }

  // False, with the system's reason, when the file cannot be opened for
  // reading (missing, a directory, no permission, locked).
  bool Open(const std::string& path, std::string* error);
  // Reads a file already opened, e.g. by OpenRegularFile, and closes it at the end.
  void Open(FileHandle file);
  // True at the physical end or when a Ctrl-Z is the next character.
  // A read error also ends the file; Failed() then tells.
  bool Eof();
  // Reads the next line; false on a read error.
  bool ReadLine(ShortString& line);
  // The length of the line last read before its cut to 255 characters, for
  // tools that explain to a user what the reader made of a file.
  size_t FullLineLength() const { return full_length_; }
  bool Failed() const { return failed_; }
  void Close();

 private:
  int Peek();  // next byte, or -1 at the physical end or on an error
  void Advance() { ++position_; }

  std::FILE* file_ = nullptr;
  unsigned char buffer_[65536];
  size_t position_ = 0;
  size_t filled_ = 0;
  size_t full_length_ = 0;
  bool failed_ = false;
};

}  // namespace kvelo
