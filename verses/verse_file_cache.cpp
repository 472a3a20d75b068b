#include "verses/verse_file_cache.h"

#include <cassert>
#include <system_error>

#include "platform/file_status.h"
#include "platform/files.h"
#include "platform/text_file.h"

namespace kvelo {
namespace {

VerseFileResult Failure(std::string reason) {
  VerseFileResult result;
  result.Ok = false;
  result.Error = std::move(reason);
  return result;
}

VerseFileResult ReadOpened(FileHandle file, const CivilDate& day, const std::atomic<bool>* stop) {
  TextFile text;
  text.Open(std::move(file));
  return ReadVerseFileFrom(text, day, stop);
}

}  // namespace

VerseFileCache::~VerseFileCache() {
  if (!worker_.joinable()) return;
  stop_.store(true, std::memory_order_relaxed);
  worker_.join();
}

std::optional<VerseFileResult> VerseFileCache::Request(const std::string& path, const CivilDate& day) {
  assert(!worker_.joinable() && "the verse file is asked for again before the worker's answer was collected");
  if (kept_ && kept_->Path == path && kept_->Day == day) {
    const std::optional<FileStatus> now = StatFile(path);
    if (now && now->Regular && now->Identity == kept_->Identity) return kept_->Result;
  }
  kept_.reset();
  // Opening never waits, whatever the name leads to: the tick may do it.
  OpenedFile opened = OpenRegularFile(path, kMaxVerseFileBytes);
  if (!opened.File) return Failure(opened.Reason);
  ++readings_;
  asked_ = {path, opened.Identity, day, {}};
  if (reading_ == FileReading::InTick) {
    const VerseFileResult result = ReadOpened(std::move(opened.File), day, nullptr);
    Keep(result);
    return result;
  }
  stop_.store(false, std::memory_order_relaxed);
  done_.store(false, std::memory_order_relaxed);
  try {
    worker_ = std::thread([this, file = std::move(opened.File), day]() mutable {
      answer_ = ReadOpened(std::move(file), day, &stop_);
      done_.store(true, std::memory_order_release);
    });
  } catch (const std::system_error& e) {
    return Failure(std::string("no thread to read it on: ") + e.what());  // the next pass tries again
  }
  return std::nullopt;
}

std::optional<VerseFileResult> VerseFileCache::Collect() {
  if (!worker_.joinable() || !done_.load(std::memory_order_acquire)) return std::nullopt;
  worker_.join();
  Keep(answer_);
  return answer_;
}

void VerseFileCache::Keep(const VerseFileResult& result) {
  if (!result.Ok) return;
  asked_.Result = result;
  kept_ = asked_;
}

}  // namespace kvelo
