// The single-instance guard on Windows: a named mutex of the session. The
// system closes the handle when the process ends, however it ends.
#include "platform/single_instance.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace kvelo {

SingleInstanceLock::~SingleInstanceLock() {
  if (handle_) CloseHandle(handle_);
}

bool SingleInstanceLock::Acquire(const std::string& name) {
  (void)fd_;
  HANDLE mutex = CreateMutexW(nullptr, FALSE, WideFromUtf8("Local\\" + name).c_str());
  if (!mutex) return true;  // no lock to be had does not keep the saver from running
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return false;
  }
  handle_ = mutex;
  return true;
}

}  // namespace kvelo
