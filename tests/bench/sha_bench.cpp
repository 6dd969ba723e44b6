// CSha256 beside OpenSSL's SHA-256 on 20 bytes, 1 KiB and 1 MiB, in one run, with the throughput
// ratio printed at the end. CSha256 runs on the path the program would choose and, for comparison,
// on the portable path; OpenSSL through EVP with its digest fetched once and its context reused,
// its fastest ordinary use.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "hidden/sha256.h"
#include "hidden/sha256_paths.h"

namespace {

using quorvel::CSha256;
using quorvel::sha256_internal::CompressionPath;

// Each length's bytes are made once and kept in the static map, so the implementations hash the
// same data. Adding a key to a std::map leaves references to its other entries valid, so a
// returned reference outlives later calls with other lengths. The bytes are i * 131 + 17 cut to
// eight bits: 17, 148, then 279 - 256 = 23.
const std::vector<unsigned char>& Message(std::size_t length) {
  static std::map<std::size_t, std::vector<unsigned char>> messages;
  auto& message = messages[length];
  // A new key starts as an empty vector, so the fill runs on the first call for a length and is
  // skipped afterwards.
  if (message.size() != length) {
    message.resize(length);
    for (std::size_t i = 0; i < length; ++i) message[i] = static_cast<unsigned char>(i * 131 + 17);
  }
  return message;
}

void HashWithCSha256(benchmark::State& state, CompressionPath path) {
  // The path is chosen through a free function, not on the CSha256 object, so it must be set
  // before the timed loop makes any.
  if (!quorvel::sha256_internal::UseCompressionPath(path)) {
    state.SkipWithError("this compression path is not available here");
    return;
  }
  const auto& message = Message(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    // Construction and Final are timed along with Update; on 20 bytes they weigh far more than on
    // 1 MiB.
    CSha256 sha;
    sha.Update(message.data(), static_cast<unsigned int>(message.size()));
    sha.Final();
    benchmark::DoNotOptimize(sha);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(message.size()));
  // Puts the preferred path back, so that a run on the portable path does not leave it chosen for
  // what comes next.
  quorvel::sha256_internal::UseCompressionPath(quorvel::sha256_internal::BestCompressionPath());
}

void HashWithOpenSsl(benchmark::State& state) {
  const auto& message = Message(static_cast<std::size_t>(state.range(0)));
#if OPENSSL_VERSION_NUMBER >= 0x30000000L
  // A fetched digest is a counted reference that must be freed below; EVP_sha256() returns a
  // constant object that must not be.
  EVP_MD* sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
#else
  const EVP_MD* sha256 = EVP_sha256();
#endif
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestLength = 0;
  for (auto _ : state) {
    // Initialising again resets the same context, so no context is allocated inside the loop.
    EVP_DigestInit_ex(context, sha256, nullptr);
    EVP_DigestUpdate(context, message.data(), message.size());
    EVP_DigestFinal_ex(context, digest, &digestLength);
    benchmark::DoNotOptimize(digest);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(message.size()));
  EVP_MD_CTX_free(context);
#if OPENSSL_VERSION_NUMBER >= 0x30000000L
  EVP_MD_free(sha256);
#endif
}

// The console report, plus the mean time per message of every (implementation, length) pair, from
// which the summary computes throughput ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Aggregate rows (mean, median and so on, under repetitions) would count the same runs
      // twice, and a skipped run has no time.
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      // A new entry starts at zero time and zero count; repetitions of one benchmark add to the
      // same entry.
      auto& [total, count] = m_times[{run.run_name.function_name, std::stol(run.run_name.args)}];
      total += run.GetAdjustedRealTime();
      ++count;
    }
  }

  void PrintSummary() const {
    std::printf(
        "\nThroughput relative to OpenSSL (time of OpenSSL / time of CSha256; goal >= 0.80 on 1 "
        "MiB):\n");
    for (const char* implementation : {"CSha256", "CSha256Portable"}) {
      for (long length : {20L, 1024L, 1L << 20}) {
        const double ours = MeanTime(implementation, length);
        const double openssl = MeanTime("OpenSsl", length);
        // MeanTime gives 0 for a pair that did not run, as under a filter, and its row is left
        // out.
        if (ours <= 0 || openssl <= 0) continue;
        // Time is inverse to throughput: 400 for OpenSSL and 500 for CSha256 give 0.80.
        std::printf("  %-16s %8ld bytes: %.2f\n", implementation, length, openssl / ours);
      }
    }
  }

 private:
  double MeanTime(const std::string& implementation, long length) const {
    const auto found = m_times.find({implementation, length});
    return found == m_times.end() ? 0 : found->second.first / found->second.second;
  }

  std::map<std::pair<std::string, long>, std::pair<double, int>> m_times;
};

}  // namespace

int main(int argc, char** argv) {
  // The names and lengths registered here must match those PrintSummary looks up, or its rows
  // vanish.
  for (long length : {20L, 1024L, 1L << 20}) {
    benchmark::RegisterBenchmark("CSha256", HashWithCSha256,
                                 quorvel::sha256_internal::BestCompressionPath())
        ->Arg(length);
    benchmark::RegisterBenchmark("CSha256Portable", HashWithCSha256, CompressionPath::Portable)
        ->Arg(length);
    benchmark::RegisterBenchmark("OpenSsl", HashWithOpenSsl)->Arg(length);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::printf("CSha256 compression path: %s\n",
              quorvel::sha256_internal::BestCompressionPath() == CompressionPath::ShaExtensions
                  ? "SHA extensions"
                  : "portable");
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary();
  benchmark::Shutdown();
  return 0;
}
