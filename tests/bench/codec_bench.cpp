// Speed of the codec's three steps that a user waits for: creating a password (packing and
// rendering), reading a typed one back, and building the analysis report.
#include <benchmark/benchmark.h>

#include <string>

#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "codec/mail_report.h"
#include "tests/support/shift_jis_text.h"

namespace quorvel {
namespace {

// A mission with every field in use: the widest worked example.
const MailFields kMission{3, 0, 423, 423, 239, 7, 239, 0, 255, 65535, 97, 99, 0};

void BM_EncodeAndRender(benchmark::State& state) {
  MailFields fields = kMission;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fields);
    std::string password = RenderPassword(EncodeMail(fields));
    benchmark::DoNotOptimize(password);
  }
}
BENCHMARK(BM_EncodeAndRender);

// As copied from a created password, and as a user types it by hand.
void BM_DecodeMail(benchmark::State& state, std::string typed) {
  const std::string text = typed;
  for (auto _ : state) {
    auto decoded = DecodeMail(text);
    benchmark::DoNotOptimize(decoded);
  }
}
BENCHMARK_CAPTURE(BM_DecodeMail, shown, Sjis(u8"１んひ６キ　０ムモＮＶミん　Ｄ０キん（"));
BENCHMARK_CAPTURE(BM_DecodeMail, typed, Sjis(u8"1んひ6ｷ 0ﾑﾓNVﾐん D0ｷん("));

void BM_FormatMailReport(benchmark::State& state) {
  const auto decoded = DecodeMail(Sjis(u8"１んひ６キ　０ムモＮＶミん　Ｄ０キん（"));
  const ReportRowTexts rows = CatalogRowTexts(decoded->fields);
  for (auto _ : state) {
    std::string report = FormatMailReport(decoded->fields, decoded->echoLine, rows);
    benchmark::DoNotOptimize(report);
  }
}
BENCHMARK(BM_FormatMailReport);

}  // namespace
}  // namespace quorvel

BENCHMARK_MAIN();
