#include "platform/timer.h"

#include "platform/application.h"

namespace kvelo {

TTimer::TTimer(TApplication& application) : application_(application) { application_.AddTimer(*this); }

TTimer::~TTimer() { application_.RemoveTimer(*this); }

}  // namespace kvelo
