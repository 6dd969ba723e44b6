// Time of one whole fix search (up to ten fixes: every single change the failing check allows, then
// the two-change fixes where fewer than ten single ones exist), over a seeded set of forms that the
// game refuses or takes with a note: the start form with one to three fields set at random.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "fix/mission_fixes.h"
#include "form/form_fields.h"
#include "form/mail_from_form.h"
#include "web/binding/web_fixes.h"

namespace quorvel {
namespace {

std::vector<MailFormState> FormsWantingFixes() {
  std::mt19937 random(250);
  std::vector<MailFormState> forms;
  while (forms.size() < 512) {
    MailFormState form;
    const int changes = 1 + std::uniform_int_distribution<int>(0, 2)(random);
    for (int c = 0; c < changes; ++c) {
      const FormFieldInfo& info = kFormFields[std::uniform_int_distribution<int>(0, kFormListCount)(random)];
      const int32_t high = info.kind == FieldKind::kList ? info.rowCount - 1 : 99;
      form.*info.member = std::uniform_int_distribution<int32_t>(0, high)(random);
    }
    if (WantsFix(JudgeCreatedMission(MailFieldsFromForm(form)))) forms.push_back(form);
  }
  return forms;
}

void BM_FixMission(benchmark::State& state) {
  const std::vector<MailFormState> forms = FormsWantingFixes();
  std::size_t i = 0, fixes = 0, searches = 0;
  for (auto _ : state) {
    std::vector<MissionFix> found = FixMission(forms[i++ % forms.size()]);
    fixes += found.size();
    ++searches;
    benchmark::DoNotOptimize(found);
  }
  state.counters["fixes"] = static_cast<double>(fixes) / static_cast<double>(searches);
}
BENCHMARK(BM_FixMission)->Unit(benchmark::kMicrosecond);

// The slowest kind found: an item to find on a floor deeper than any dungeon's, so that no single
// change does and every dungeon is tried with each of its floors.
void BM_FixMissionFindBeyondEveryFloor(benchmark::State& state) {
  MailFormState form;
  form.m_nObjective = 3;
  form.m_nItem = 60;
  form.m_nFloor = 104;
  for (auto _ : state) {
    std::vector<MissionFix> found = FixMission(form);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_FixMissionFindBeyondEveryFloor)->Unit(benchmark::kMicrosecond);

// The page's request over the refused forms that tests/bench/web/browser_bench.js times in Chromium
// (kFixForms there), five fixes asked, one form an iteration in turn.
std::vector<MailFormState> WebFixForms() {
  std::vector<MailFormState> forms(6);
  forms[0].m_nDungeon = 2, forms[0].m_nFloor = 12;
  forms[1].m_nDungeon = 68;
  forms[2].m_nClient = 0;
  forms[3].m_nObjective = 3, forms[3].m_nItem = 60, forms[3].m_nFloor = 104;
  forms[4].m_nObjective = 4, forms[4].m_nDungeon = 24, forms[4].m_nFloor = 5;
  forms[5].m_nRewardType = 4, forms[5].m_nFloor = 2;
  return forms;
}

void BM_WebFixes(benchmark::State& state) {
  const std::vector<MailFormState> forms = WebFixForms();
  std::size_t i = 0;
  for (auto _ : state) {
    std::vector<WebFix> fixes = FixesOfForm(forms[i++ % forms.size()], 5);
    benchmark::DoNotOptimize(fixes);
  }
}
BENCHMARK(BM_WebFixes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel

BENCHMARK_MAIN();
