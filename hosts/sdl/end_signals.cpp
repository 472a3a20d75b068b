// The signal state is process-wide by nature: a handler has nowhere else to
// put it. Only async-signal-safe calls are made in the handlers.
#include "hosts/sdl/end_signals.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <csignal>

namespace kvelo {
namespace {

// Short of a second, so that the process is gone within one.
constexpr long kFallbackNanoseconds = 900'000'000;

volatile std::sig_atomic_t end_signal = 0;
timer_t fallback_timer{};
volatile std::sig_atomic_t fallback_ready = 0;

void Die(int signal_number) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signal_number);
  pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(signal_number);
  _exit(128 + signal_number);  // should the signal not end the process after all
}

void OnFallback(int) { Die(end_signal != 0 ? end_signal : SIGTERM); }

void OnEndSignal(int signal_number) {
  if (end_signal != 0) Die(signal_number);  // asked twice: no more waiting
  end_signal = signal_number;
  if (fallback_ready) {
    itimerspec once{};
    once.it_value.tv_nsec = kFallbackNanoseconds;
    timer_settime(fallback_timer, 0, &once, nullptr);
  } else {
    alarm(1);
  }
}

void Handle(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
}

}  // namespace

void InstallEndSignals() {
  Handle(SIGALRM, OnFallback);
  sigevent on_expiry{};
  on_expiry.sigev_notify = SIGEV_SIGNAL;
  on_expiry.sigev_signo = SIGALRM;
  fallback_ready = timer_create(CLOCK_MONOTONIC, &on_expiry, &fallback_timer) == 0;
  Handle(SIGTERM, OnEndSignal);
  Handle(SIGINT, OnEndSignal);
}

int EndSignalReceived() { return end_signal; }

void DieOfEndSignal() {
  if (end_signal != 0) Die(end_signal);
}

}  // namespace kvelo
