// Text files read line by line: a line ends at CR LF, at LF alone or at CR
// alone; Ctrl-Z ends the file; only the first 255 characters of a line are
// kept, the rest is skipped. The file is UTF-8 when it begins with the
// byte-order mark, or when all of it before any Ctrl-Z is well-formed UTF-8
// with at least one character of two bytes or more; otherwise Windows-1250,
// one byte a character, as the old run time read every file. A file in
// Windows-1250 with Czech letters is never well-formed UTF-8, and a file of
// ASCII reads the same either way.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/regular_file.h"
#include "platform/short_string.h"

namespace kvelo {

enum class TextEncoding { Windows1250, Utf8 };

// What a first pass over the file found, for the reading and for tools that
// explain it to a user.
struct TextFileEncoding {
  TextEncoding Encoding = TextEncoding::Windows1250;
  bool ByteOrderMark = false;
  int64_t MultiByteCharacters = 0;  // well-formed UTF-8 sequences of 2 to 4 bytes
  int64_t InvalidUtf8Bytes = 0;     // bytes that begin no well-formed sequence
  int FirstInvalidUtf8Line = 0;     // from 1; 0 when there is none
};

// How many lines ended each way.
struct TextLineEnds {
  int64_t CrLf = 0;
  int64_t Lf = 0;
  int64_t Cr = 0;
};

class TextFile {
 public:
  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile() { Close(); }

  // Opens it by OpenRegularFile, of any size: false, with the reason, when
  // it cannot be opened for reading (missing, a directory or a FIFO, no
  // permission, locked).
  bool Open(const std::string& path, std::string* error);
  // Reads a file already opened, e.g. by OpenRegularFile, and closes it at the end.
  void Open(FileHandle file);
  // True at the physical end or when a Ctrl-Z is the next character.
  // A read error also ends the file; Failed() then tells.
  bool Eof();
  // Reads the next line; false on a read error.
  bool ReadLine(ShortString& line);
  // The length in characters of the line last read before its cut to 255,
  // for tools that explain to a user what the reader made of a file.
  size_t FullLineLength() const { return full_length_; }
  const TextFileEncoding& Encoding() const { return encoding_; }
  const TextLineEnds& LineEnds() const { return line_ends_; }
  bool Failed() const { return failed_; }
  void Close();

 private:
  // Reads the file once to tell its encoding and goes back to its start.
  void FindEncoding();
  // The line (from 1) of the byte at `offset`, read from the file's start;
  // leaves the file at its start again.
  int LineAt(int64_t offset);
  // Where the next `byte` at or after the position stands in the buffer
  // (its end when there is none), searched for only when `next` is passed.
  const unsigned char* NextInBuffer(size_t& next, unsigned char byte);
  int Peek();  // next byte, or -1 at the physical end or on an error
  void Advance() { ++position_; }

  std::FILE* file_ = nullptr;
  unsigned char buffer_[65536];
  size_t position_ = 0;
  size_t filled_ = 0;
  size_t full_length_ = 0;
  static constexpr size_t kNotSearched = ~size_t{0};
  size_t next_cr_ = kNotSearched;  // see NextInBuffer
  size_t next_lf_ = kNotSearched;
  bool failed_ = false;
  TextFileEncoding encoding_;
  TextLineEnds line_ends_;
};

}  // namespace kvelo
