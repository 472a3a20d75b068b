#include "hosts/sdl/x_error_trap.h"

namespace kvelo {
namespace {

// Xlib calls its handler without a context of its own.
int trapped_errors = 0;

int CountError(Display*, XErrorEvent*) {
  ++trapped_errors;
  return 0;
}

}  // namespace

XErrorTrap::XErrorTrap(::Display* display) : display_(display) {
  XSync(display_, False);
  trapped_errors = 0;
  earlier_ = XSetErrorHandler(CountError);
  answered_up_to_ = NextRequest(display_);
}

XErrorTrap::~XErrorTrap() {
  if (NextRequest(display_) != answered_up_to_) XSync(display_, False);
  XSetErrorHandler(earlier_);
}

int XErrorTrap::Errors() {
  XSync(display_, False);
  answered_up_to_ = NextRequest(display_);
  return trapped_errors;
}

}  // namespace kvelo
