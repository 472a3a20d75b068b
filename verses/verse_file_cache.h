// The verse file as a running saver reads it, pass after pass: opened only
// as a regular file of at most kMaxVerseFileBytes (a FIFO or a device under
// its name is refused at once, never waited on), and read at most once per
// change. What was read is kept with the file's identity (device, inode,
// size, modification time) and the day, so a pass that finds both unchanged
// costs one stat. A reading runs in the tick or on a worker thread, as the
// run time says (FileReading).
#pragma once
#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "platform/calendar_date.h"
#include "platform/regular_file.h"
#include "platform/run_time.h"
#include "verses/verse_file.h"

namespace kvelo {

class VerseFileCache {
 public:
  explicit VerseFileCache(FileReading reading) : reading_(reading) {}
  // A reading under way is told to stop and waited for.
  ~VerseFileCache();
  VerseFileCache(const VerseFileCache&) = delete;
  VerseFileCache& operator=(const VerseFileCache&) = delete;

  // The day's verses from the file at `path`, or its failure: at once when
  // the kept reading still holds, when the file is refused, or when it is
  // read in the tick; nothing when the worker has begun to read it, and
  // Collect then gives the answer. Not asked again before that answer.
  std::optional<VerseFileResult> Request(const std::string& path, const CivilDate& day);
  // The worker's answer once it has finished; nothing while it still reads
  // or when no reading is under way. Never waits.
  std::optional<VerseFileResult> Collect();

  bool Reading() const { return worker_.joinable(); }
  // How many times the file has been read (opened and gone through).
  long Readings() const { return readings_; }

 private:
  struct Kept {
    std::string Path;
    FileIdentity Identity;
    CivilDate Day;
    VerseFileResult Result;
  };
  // Keeps a whole reading (not a failed one: the next pass tries again).
  void Keep(const VerseFileResult& result);

  FileReading reading_;
  std::optional<Kept> kept_;
  Kept asked_;  // the reading being made: path, identity and day it is for

  std::thread worker_;
  std::atomic<bool> stop_{false};  // set when the answer is no longer wanted
  std::atomic<bool> done_{false};  // the worker has stored its answer
  VerseFileResult answer_;         // the worker's, written before done_
  long readings_ = 0;
};

}  // namespace kvelo
