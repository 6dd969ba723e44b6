// Time to repair one typed text: the search over every edit, ranking, and the verdict lines of the
// 20 candidates given; by the number of symbols read (17: substitutions, swaps and look-alike pairs;
// 16: insertions; 18: removals), on the seeded random set of repair_mistakes.h. And the page's
// request over it, which adds the UTF-8 conversions and the summaries.
#include <benchmark/benchmark.h>

#include <vector>

#include "repair/password_repair.h"
#include "tests/bench/repair_mistakes.h"
#include "tests/support/start_mission.h"
#include "text/shift_jis.h"
#include "web/binding/web_repair.h"

namespace quorvel {
namespace {

void BM_RepairPassword(benchmark::State& state, bench::MistakeKind mistake) {
  const std::vector<std::string> texts = bench::SeededTexts(mistake);
  std::size_t i = 0;
  for (auto _ : state) {
    PasswordRepair repair = RepairPassword(texts[i++ % texts.size()]);
    benchmark::DoNotOptimize(repair);
  }
}
BENCHMARK_CAPTURE(BM_RepairPassword, seventeen_symbols, bench::MistakeKind::kSubstitution)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RepairPassword, sixteen_symbols, bench::MistakeKind::kMissing)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RepairPassword, eighteen_symbols, bench::MistakeKind::kExtra)->Unit(benchmark::kMicrosecond);

// The page asks for five, in UTF-8.
void BM_WebRepair(benchmark::State& state) {
  std::vector<std::string> texts;
  for (const std::string& t : bench::SeededTexts(bench::MistakeKind::kSubstitution)) texts.push_back(Utf8FromShiftJis(t));
  std::size_t i = 0;
  for (auto _ : state) {
    WebRepair repair = RepairTypedPassword(texts[i++ % texts.size()], 5);
    benchmark::DoNotOptimize(repair);
  }
}
BENCHMARK(BM_WebRepair)->Unit(benchmark::kMicrosecond);

// The texts that tests/bench/web/browser_bench.js repairs in the page: the start password with each of its
// 17 password characters in turn read as another ("０", or "１" for a "０"), five candidates asked.
void BM_WebRepairStartMisreadings(benchmark::State& state) {
  const std::u8string start = test::kStartPasswordUtf8;
  const std::u8string_view space = u8"　", zero = u8"０", one = u8"１";
  std::vector<std::string> texts;
  for (std::size_t at = 0; at < start.size(); at += 3) {  // every character is 3 bytes in UTF-8
    const std::u8string_view character = std::u8string_view(start).substr(at, 3);
    if (character == space) continue;
    std::u8string misread = start;
    misread.replace(at, 3, character == zero ? one : zero);
    texts.emplace_back(misread.begin(), misread.end());
  }
  std::size_t i = 0;
  for (auto _ : state) {
    WebRepair repair = RepairTypedPassword(texts[i++ % texts.size()], 5);
    benchmark::DoNotOptimize(repair);
  }
  state.counters["texts"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_WebRepairStartMisreadings)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel

BENCHMARK_MAIN();
