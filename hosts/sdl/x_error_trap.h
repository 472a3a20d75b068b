// Xlib's errors counted instead of reported while a trap lives: its default
// handler prints them and ends the program, where a request that may fail
// is to be judged by its outcome. The handler is the whole process's: one
// trap at a time, each putting back the handler it found.
#pragma once
#include <X11/Xlib.h>

namespace kvelo {

class XErrorTrap {
 public:
  // Errors of earlier requests are not the trap's: they come in first.
  explicit XErrorTrap(::Display* display);
  // Waits for the answers to the requests made since, then puts the
  // earlier handler back.
  ~XErrorTrap();
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;

  // How many of the requests made since the trap was set failed, once the
  // server has answered them all.
  int Errors();

 private:
  ::Display* display_;
  XErrorHandler earlier_;
  unsigned long answered_up_to_;  // the request the last wait covered
};

}  // namespace kvelo
