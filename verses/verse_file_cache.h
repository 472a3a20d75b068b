// The verse file as a running saver reads it, pass after pass: opened only
// as a regular file of at most kMaxVerseFileBytes (a FIFO or a device under
// its name is refused, never waited on), and read at most once per change. What was read is kept with the file's identity (device, inode,
// size, modification time) and the day, so a pass that finds both unchanged
// costs one stat. A reading runs in the tick or on a worker thread, as the
// run time says (FileReading); a worker that does not answer within its
// deadline (a mount that hangs) is given up on, never waited for, and never
// joined by a second one while it is still stuck.
#pragma once
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/calendar_date.h"
#include "platform/regular_file.h"
#include "platform/run_time.h"
#include "verses/verse_file.h"

namespace kvelo {

// Long enough for a large file on a slow disk, short enough that the
// saver's first verse does not stay away for long.
inline constexpr std::chrono::milliseconds kVerseFileDeadline{3000};

class VerseFileCache {
 public:
  explicit VerseFileCache(FileReading reading, std::chrono::milliseconds deadline = kVerseFileDeadline)
      : reading_(reading), deadline_(deadline) {}
  // Never waits: a reading under way is told to stop and left to itself.
  ~VerseFileCache();
  VerseFileCache(const VerseFileCache&) = delete;
  VerseFileCache& operator=(const VerseFileCache&) = delete;

  // The day's verses from the file at `path`, or its failure: at once when
  // the kept reading still holds, when it is read in the tick, or when an
  // earlier worker is still stuck in it; otherwise nothing, a worker opens
  // and reads it, and Collect then gives the answer. Not asked again before
  // that answer.
  std::optional<VerseFileResult> Request(const std::string& path, const CivilDate& day);
  // The worker's answer once it has finished, or a failure once its deadline
  // has passed; nothing while it still reads within it, or when no answer
  // is awaited. Never waits.
  std::optional<VerseFileResult> Collect();

  // An answer is awaited from the worker.
  bool Reading() const { return worker_ && !given_up_; }
  // How many times the file has been opened and read (refusals not counted).
  long Readings() const { return readings_; }

 private:
  struct Kept {
    std::string Path;
    FileIdentity Identity;
    CivilDate Day;
    VerseFileResult Result;
  };
  // What the tick and its worker share; the worker holds it for as long as
  // it runs, which may be longer than the cache lives.
  struct WorkerReading {
    std::atomic<bool> Stop{false};  // the answer is no longer wanted
    std::atomic<bool> Done{false};  // the worker has stored its answer
    VerseFileResult Answer;         // written before Done
  };
  // Keeps a whole reading (not a failed one: the next pass tries again).
  void Keep(const VerseFileResult& result);
  // A worker given up on that has finished since: its reading is kept.
  void TakeLateAnswer();
  // The finished worker's answer, kept when whole; the worker is let go.
  VerseFileResult TakeAnswer();

  FileReading reading_;
  std::chrono::milliseconds deadline_;
  std::optional<Kept> kept_;
  Kept asked_;  // the reading being made: path, identity and day it is for

  std::shared_ptr<WorkerReading> worker_;  // the last worker, until its answer is taken
  std::chrono::steady_clock::time_point started_;
  bool given_up_ = false;  // its deadline passed and the failure was given
  long readings_ = 0;
};

}  // namespace kvelo
