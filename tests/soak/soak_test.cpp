// The soak: one run of quorvel.exe through many cycles of creation and analysis, driven as a user
// drives it, with the program's GDI objects, USER objects and private memory read after a warm-up
// and at the end. Every box must be answered in every cycle, and nothing may grow beyond noise.
//
//   quorvel_soak [gtest flags] [--cycles=N] PATH/quorvel.exe
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "tests/e2e/support/command_line.h"
#include "tests/e2e/support/quorvel_app.h"
#include "tests/soak/mail_cycle.h"
#include "tests/soak/resource_use.h"

namespace quorvel::soak {
namespace {

int cyclesToRun = 1000;

// The warm-up draws the forms that the measured cycles then repeat, so that every text that the
// boxes show has been shown once before: Wine keeps the glyphs of every character it has drawn and
// the heap keeps what the first texts needed, and a run of ever new texts grows by that (measured
// under Wine 8: 372 KiB over 1,000 cycles of ever new forms, 104 KiB over 1,000 cycles that repeat
// 100 forms).
constexpr int kWarmUpCycles = 100;
constexpr int kTraceEvery = 100;
constexpr uint32_t kSeed = 20240601;

// What growth counts as noise over the measured cycles. The objects of one cycle (two message
// boxes and the password dialog with their windows, DCs and fonts) are all destroyed by its end, so
// a leak of even one object per cycle grows by the number of cycles, far beyond this; a few come
// and go with the system's own caches.
constexpr int64_t kObjectNoise = 8;
// Memory: a few pages of heap and cache come and go whatever the number of cycles, and Wine 8
// itself grows by about 50 bytes per message box shown over a window of filled combo boxes (measured
// with a program of quorvel's own dialog template and filled lists that runs none of quorvel's code:
// 40 KiB over 1,000 boxes), two boxes a cycle. The smallest leak that matters, the report text
// (about 300 bytes as Shift-JIS and 600 as UTF-16) kept once per cycle, grows by about 900 bytes a
// cycle, several times this.
constexpr int64_t kMemoryNoiseFixedBytes = 128 * 1024;
constexpr int64_t kMemoryNoiseBytesPerCycle = 160;

void Print(const char* label, const ResourceSample& s) {
  std::printf("%-8s GDI %4llu  USER %4llu  memory %8.1f KiB\n", label, static_cast<unsigned long long>(s.gdiObjects),
              static_cast<unsigned long long>(s.userObjects), static_cast<double>(s.memoryBytes) / 1024.0);
}

int64_t Growth(uint64_t from, uint64_t to) { return static_cast<int64_t>(to) - static_cast<int64_t>(from); }

TEST(Soak, CreationAndAnalysisCyclesAnswerEveryBoxAndLeakNothing) {
  e2e::QuorvelApp app;
  ResourceUse use(app.process().id());
  std::printf("GDI objects:  %s\nUSER objects: %s\nmemory:       %s\n", use.sources().gdi.c_str(),
              use.sources().user.c_str(), use.sources().memory.c_str());
  std::printf("%d warm-up cycles, then %d measured ones; seed %u\n", kWarmUpCycles, cyclesToRun,
              static_cast<unsigned>(kSeed));

  MailCycle cycle(app, kSeed, kWarmUpCycles);
  int cycleNumber = 0;
  auto runCycles = [&](int count) {
    for (int i = 0; i < count; ++i, ++cycleNumber) {
      try {
        cycle.Run(cycleNumber);
      } catch (const std::exception& e) {
        FAIL() << "cycle " << cycleNumber << ": " << e.what();
      }
      if (cycleNumber >= kWarmUpCycles && (cycleNumber + 1 - kWarmUpCycles) % kTraceEvery == 0) {
        char label[16];
        std::snprintf(label, sizeof label, "@%d", cycleNumber + 1 - kWarmUpCycles);
        Print(label, use.Read());
      }
    }
  };

  runCycles(kWarmUpCycles);
  if (HasFatalFailure()) return;
  const ResourceSample start = use.Read();
  Print("start", start);
  const ULONGLONG began = GetTickCount64();
  runCycles(cyclesToRun);
  if (HasFatalFailure()) return;
  const double seconds = static_cast<double>(GetTickCount64() - began) / 1000.0;
  const ResourceSample end = use.Read();
  Print("end", end);
  std::printf("%d cycles in %.1f s (%.0f ms a cycle)\n", cyclesToRun, seconds, 1000.0 * seconds / cyclesToRun);
  std::printf("growth: GDI %+lld, USER %+lld, memory %+.1f KiB\n",
              static_cast<long long>(Growth(start.gdiObjects, end.gdiObjects)),
              static_cast<long long>(Growth(start.userObjects, end.userObjects)),
              static_cast<double>(Growth(start.memoryBytes, end.memoryBytes)) / 1024.0);

  EXPECT_LE(Growth(start.gdiObjects, end.gdiObjects), kObjectNoise);
  EXPECT_LE(Growth(start.userObjects, end.userObjects), kObjectNoise);
  EXPECT_LE(Growth(start.memoryBytes, end.memoryBytes), kMemoryNoiseFixedBytes + kMemoryNoiseBytesPerCycle * cyclesToRun);
  EXPECT_TRUE(app.process().Running()) << "the program ended during the soak";
}

}  // namespace
}  // namespace quorvel::soak

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strncmp(argv[i], "--cycles=", 9) == 0) quorvel::soak::cyclesToRun = std::atoi(argv[i] + 9);
  }
  if (argc < 2 || quorvel::soak::cyclesToRun < 1) {
    std::fprintf(stderr, "usage: %s [gtest flags] [--cycles=N] PATH/quorvel.exe\n", argv[0]);
    return 2;
  }
  const std::vector<std::wstring> arguments = quorvel::e2e::WideArguments();
  quorvel::e2e::SetProgramPath(arguments.size() > 1 ? arguments.back() : L"");
  return RUN_ALL_TESTS();
}
