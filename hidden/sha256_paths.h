// The block compression of SHA-256, in its interchangeable paths, and the choice among them.
//
// CSha256 hands whole 64-byte blocks to the active path. The portable path is standard C++; the SHA
// extensions path exists only in x86 builds and is used only when the processor reports the
// extensions. The choice is made once, at first use; tests and benchmarks may force a path to check
// each one against the same vectors.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvel::sha256_internal {

// Compresses `blockCount` consecutive 64-byte blocks into the eight chaining words.
using CompressBlocksFunction = void (*)(uint32_t chaining[8], const unsigned char* blocks,
                                        std::size_t blockCount);

enum class CompressionPath { Portable, ShaExtensions };

void CompressBlocksPortable(uint32_t chaining[8], const unsigned char* blocks,
                            std::size_t blockCount);

// Defined only in x86 builds (QUORVEL_SHA256_SHA_EXTENSIONS); call it only when the path is
// available.
void CompressBlocksShaExtensions(uint32_t chaining[8], const unsigned char* blocks,
                                 std::size_t blockCount);

// Whether cpuid's leaf 1 ECX and leaf 7 (sub-leaf 0) EBX report all that the SHA extensions path
// uses: SHA, SSSE3 and SSE4.1. Apart from reading the registers, so that any processor's answers
// can be tried.
bool ReportsShaExtensions(uint32_t leaf1Ecx, uint32_t leaf7Ebx);

// False when the build has no SHA extensions path or the processor lacks SHA, SSSE3 or SSE4.1.
bool IsCompressionPathAvailable(CompressionPath path);

// The fastest available path.
CompressionPath BestCompressionPath();

CompressionPath ActiveCompressionPath();

// Makes every CSha256 use `path` from now on; returns false (and changes nothing) when the path is
// not available. For tests and benchmarks.
bool UseCompressionPath(CompressionPath path);

// The function of the active path; what CSha256 calls.
CompressBlocksFunction ActiveCompressBlocks();

}  // namespace quorvel::sha256_internal
