// The guard against a second running instance: a lock that the system
// releases when the process ends, however it ends, so that a crash never
// blocks the next start.
#pragma once
#include <string>

namespace kvelo {

class SingleInstanceLock {
 public:
  SingleInstanceLock() = default;
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;
  ~SingleInstanceLock();

  // True when this process now holds the lock named `name`; false when
  // another instance holds it. A lock that cannot be made at all (no
  // writable runtime directory) does not keep the program from running.
  bool Acquire(const std::string& name);

 private:
  int fd_ = -1;
  void* handle_ = nullptr;
};

}  // namespace kvelo
