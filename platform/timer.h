// A message-driven timer: the application fires it from its message loop,
// never in the middle of another handler, and a late tick is not repeated.
// Its handler may promise that the next firings are quiet (they change
// nothing that can be seen); the loop then sleeps through them and runs
// them together when the first firing that is not quiet is due, or as soon
// as input arrives, so the handler sees every firing in the same order.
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

  // The next `firings` firings after the one running now are quiet.
  void QuietFor(int firings) { QuietFirings = firings > 0 ? firings : 0; }

  int64_t NextDue = 0;         // the next firing, milliseconds on the application's clock
  int QuietFirings = 0;        // how many firings from NextDue on are quiet
  bool FiringQuietly = false;  // while the handler runs a firing promised quiet
  // The first firing that is not quiet: the loop need not wake before it.
  int64_t WakeDue() const { return NextDue + static_cast<int64_t>(QuietFirings) * Interval; }

 private:
  TApplication& application_;
};

}  // namespace kvelo
