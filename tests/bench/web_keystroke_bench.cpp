// One keystroke in the web page's password box, natively: the core's answers for the text typed so far
// (the password found in it, as in a pasted text; the lenient reading, and for a whole password the
// report and the verdict), through the very functions that the page's loader calls. tests/bench/web/compare.sh sets the browser's time for the
// same call beside it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "web/binding/web_form.h"
#include "web/binding/web_pasted.h"

namespace quorvel {
namespace {

// The start form's password, typed one character at a time: every prefix, the whole one last.
std::vector<std::string> Keystrokes(const std::string& password) {
  std::vector<std::string> prefixes;
  for (std::size_t at = 1; at <= password.size(); ++at) {
    // A prefix ends where a UTF-8 character ends.
    if (at == password.size() || (static_cast<unsigned char>(password[at]) & 0xC0) != 0x80) {
      prefixes.push_back(password.substr(0, at));
    }
  }
  return prefixes;
}

void BM_Keystroke(benchmark::State& state) {
  WebForm form;
  const std::vector<std::string> keystrokes = Keystrokes(form.CreatedPassword());
  for (auto _ : state) {
    for (const std::string& typed : keystrokes) {
      WebPasted pasted = FindPastedPasswordUtf8(typed);
      benchmark::DoNotOptimize(pasted);
      WebAnalysis analysis = form.Analyse(typed, false);
      benchmark::DoNotOptimize(analysis);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keystrokes.size()));
  state.counters["keystrokes"] = static_cast<double>(keystrokes.size());
}
BENCHMARK(BM_Keystroke);

}  // namespace
}  // namespace quorvel

BENCHMARK_MAIN();
