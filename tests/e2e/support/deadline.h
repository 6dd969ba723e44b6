// Deadlines for every wait of the end-to-end driver: a program that stops answering fails its test
// within seconds instead of hanging the run. (Win32's tick count rather than <chrono>, whose C++20
// unit suffixes cannot be compiled to code page 932.)
#pragma once

#include <windows.h>

namespace quorvel::e2e {

struct milliseconds {
  constexpr explicit milliseconds(unsigned long long n) : value(n) {}
  constexpr unsigned long long count() const { return value; }
  unsigned long long value;
};

// How long the program may take for one step (a window to appear, a box to close). Generous, since
// Wine on a loaded CI machine can be slow; a step normally takes well under a second.
inline constexpr milliseconds kStepTimeout{15000};

class Deadline {
 public:
  explicit Deadline(milliseconds budget) : end_(GetTickCount64() + budget.count()) {}
  bool Passed() const { return GetTickCount64() >= end_; }

 private:
  ULONGLONG end_;
};

// Polls `ready` until it gives true or the budget runs out; returns its last answer.
template <typename Predicate>
bool WaitUntil(Predicate ready, milliseconds budget = kStepTimeout) {
  Deadline deadline(budget);
  for (;;) {
    if (ready()) return true;
    if (deadline.Passed()) return false;
    Sleep(10);
  }
}

}  // namespace quorvel::e2e
