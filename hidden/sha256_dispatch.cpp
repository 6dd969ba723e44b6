// Chooses the SHA-256 compression path once, at first use, from what the build has and what the
// processor reports through cpuid.
#include "hidden/sha256_paths.h"

#if QUORVEL_SHA256_SHA_EXTENSIONS
#if defined(_MSC_VER)
#include <intrin.h>
#else
#include <cpuid.h>
#endif
#endif

namespace quorvel::sha256_internal {
namespace {

#if QUORVEL_SHA256_SHA_EXTENSIONS
// __get_cpuid and __get_cpuid_count return 0 when the leaf is beyond the processor's highest one.
bool ProcessorHasShaExtensions() {
#if defined(_MSC_VER)
  int registers[4];
  __cpuid(registers, 0);
  if (registers[0] < 7) return false;
  __cpuid(registers, 1);
  const auto leaf1Ecx = static_cast<uint32_t>(registers[2]);
  __cpuidex(registers, 7, 0);
  return ReportsShaExtensions(leaf1Ecx, static_cast<uint32_t>(registers[1]));
#else
  unsigned eax, ebx, ecx, edx;
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
  const uint32_t leaf1Ecx = ecx;
  if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) return false;
  return ReportsShaExtensions(leaf1Ecx, ebx);
#endif
}
#endif

CompressBlocksFunction FunctionOf(CompressionPath path) {
#if QUORVEL_SHA256_SHA_EXTENSIONS
  if (path == CompressionPath::ShaExtensions) return CompressBlocksShaExtensions;
#endif
  (void)path;
  return CompressBlocksPortable;
}

struct ActiveChoice {
  CompressionPath path;
  CompressBlocksFunction function;
};

// A function-local static, so that a CSha256 used during another file's static initialisation still
// finds the choice made.
ActiveChoice& Active() {
  static ActiveChoice choice{BestCompressionPath(), FunctionOf(BestCompressionPath())};
  return choice;
}

}  // namespace

// Leaf 1 ECX: SSSE3 is bit 9, SSE4.1 bit 19; leaf 7 sub-leaf 0 EBX: SHA is bit 29 (Intel SDM,
// volume 2A, CPUID).
bool ReportsShaExtensions(uint32_t leaf1Ecx, uint32_t leaf7Ebx) {
  const bool ssse3 = (leaf1Ecx >> 9) & 1;
  const bool sse41 = (leaf1Ecx >> 19) & 1;
  const bool sha = (leaf7Ebx >> 29) & 1;
  return ssse3 && sse41 && sha;
}

bool IsCompressionPathAvailable(CompressionPath path) {
  switch (path) {
    case CompressionPath::Portable:
      return true;
    case CompressionPath::ShaExtensions:
#if QUORVEL_SHA256_SHA_EXTENSIONS
      return ProcessorHasShaExtensions();
#else
      return false;
#endif
  }
  return false;
}

CompressionPath BestCompressionPath() {
  return IsCompressionPathAvailable(CompressionPath::ShaExtensions) ? CompressionPath::ShaExtensions
                                                                    : CompressionPath::Portable;
}

CompressionPath ActiveCompressionPath() { return Active().path; }

bool UseCompressionPath(CompressionPath path) {
  if (!IsCompressionPathAvailable(path)) return false;
  Active() = ActiveChoice{path, FunctionOf(path)};
  return true;
}

CompressBlocksFunction ActiveCompressBlocks() { return Active().function; }

}  // namespace quorvel::sha256_internal
