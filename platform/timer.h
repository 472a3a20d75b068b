// A message-driven timer: the application fires it from its message loop,
// never in the middle of another handler, and a late tick is not repeated.
#pragma once
#include <cstdint>
#include <functional>

namespace kvelo {

class TApplication;

class TTimer {
 public:
  explicit TTimer(TApplication& application);
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  int Interval = 1000;  // milliseconds
  bool Enabled = true;
  std::function<void()> OnTimer;

  int64_t NextDue = 0;  // milliseconds on the application's clock

 private:
  TApplication& application_;
};

}  // namespace kvelo
