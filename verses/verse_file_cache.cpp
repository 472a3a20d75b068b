#include "verses/verse_file_cache.h"

#include <cassert>
#include <system_error>
#include <thread>

#include "platform/file_status.h"

namespace kvelo {
namespace {

VerseFileResult Failure(std::string reason) {
  VerseFileResult result;
  result.Ok = false;
  result.Error = std::move(reason);
  return result;
}

std::string Seconds(std::chrono::milliseconds time) {
  const long long tenths = (time.count() + 50) / 100;
  return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "") + " s";
}

}  // namespace

VerseFileCache::~VerseFileCache() {
  // A worker stuck in a read that never returns would hold the saver's end
  // for ever: it is left to the system, which ends it with the process.
  if (worker_) worker_->Stop.store(true, std::memory_order_relaxed);
}

void VerseFileCache::TakeLateAnswer() {
  if (worker_ && given_up_ && worker_->Done.load(std::memory_order_acquire)) TakeAnswer();
}

VerseFileResult VerseFileCache::TakeAnswer() {
  VerseFileResult answer = worker_->Answer;
  if (answer.Opened) {
    ++readings_;
    asked_.Identity = answer.Identity;
    Keep(answer);
  }
  worker_.reset();
  given_up_ = false;
  return answer;
}

std::optional<VerseFileResult> VerseFileCache::Request(const std::string& path, const CivilDate& day) {
  assert(!Reading() && "the verse file is asked for again before the worker's answer was collected");
  TakeLateAnswer();
  if (kept_ && kept_->Path == path && kept_->Day == day) {
    const std::optional<FileStatus> now = StatFile(path);
    if (now && now->Regular && now->Identity == kept_->Identity) return kept_->Result;
  }
  kept_.reset();
  // One worker stuck in the file is enough: no second one joins it.
  if (worker_)
    return Failure(
        "the verse file has not answered a reading begun " +
        Seconds(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_)) +
        " ago");
  asked_ = {path, {}, day, {}};
  if (reading_ == FileReading::InTick) {
    // Opening never waits on what the name leads to (a FIFO, a device).
    const VerseFileResult result = ReadVerseFileFor(path, day);
    if (!result.Opened) return result;
    ++readings_;
    asked_.Identity = result.Identity;
    Keep(result);
    return result;
  }
  auto worker = std::make_shared<WorkerReading>();
  try {
    // Detached: the cache never joins it, so an open or a read that never
    // returns (a mount that has stopped answering) holds up nothing but
    // this thread.
    std::thread([worker, path, day] {
      worker->Answer = ReadVerseFileFor(path, day, &worker->Stop);
      worker->Done.store(true, std::memory_order_release);
    }).detach();
  } catch (const std::system_error& e) {
    return Failure(std::string("no thread to read it on: ") + e.what());  // the next pass tries again
  }
  worker_ = std::move(worker);
  started_ = std::chrono::steady_clock::now();
  given_up_ = false;
  return std::nullopt;
}

std::optional<VerseFileResult> VerseFileCache::Collect() {
  if (!Reading()) return std::nullopt;
  if (worker_->Done.load(std::memory_order_acquire)) return TakeAnswer();
  if (std::chrono::steady_clock::now() - started_ < deadline_) return std::nullopt;
  // Still at it: the pass goes on without the file; should the reading end
  // later after all, the next request keeps what it read.
  given_up_ = true;
  return Failure("the verse file did not answer within " + Seconds(deadline_));
}

void VerseFileCache::Keep(const VerseFileResult& result) {
  if (!result.Ok) return;
  asked_.Result = result;
  kept_ = asked_;
}

}  // namespace kvelo
