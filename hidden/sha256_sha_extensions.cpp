// SHA-256 block compression with the x86 SHA extensions (SHA256RNDS2, SHA256MSG1, SHA256MSG2), used
// when the processor has them: several times the portable path's speed.
//
// Compiled with -msha -msse4.1 (hidden/CMakeLists.txt) and called only after cpuid has reported
// SHA, SSSE3 and SSE4.1 (hidden/sha256_dispatch.cpp), so no instruction here runs on a processor
// without them. The instructions keep the working variables as two vectors, ABEF and CDGH; see
// Intel's "New Instructions Supporting the Secure Hash Algorithm on Intel Architecture Processors"
// (2013) and the intrinsics guide entries for _mm_sha256rnds2_epu32, _mm_sha256msg1_epu32 and
// _mm_sha256msg2_epu32.
#include <immintrin.h>

#include "hidden/sha256_constants.h"
#include "hidden/sha256_paths.h"

namespace quorvel::sha256_internal {
namespace {

// Four rounds: words `w` of the schedule plus their round constants, two rounds per SHA256RNDS2.
// Each SHA256RNDS2 takes CDGH and ABEF and returns the new ABEF; the old ABEF is then the new CDGH.
inline void FourRounds(__m128i& abef, __m128i& cdgh, __m128i w, int group) {
  const __m128i wk = _mm_add_epi32(
      w, _mm_load_si128(reinterpret_cast<const __m128i*>(&kRoundConstants[4 * group])));
  cdgh = _mm_sha256rnds2_epu32(cdgh, abef, wk);
  abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_shuffle_epi32(wk, 0x0E));
}

// The next four schedule words W[t..t+3] from the previous sixteen, given as four groups of four,
// oldest first: SHA256MSG1 adds sigma0 of W[t-15..t-12] to W[t-16..t-13], the alignr supplies
// W[t-7..t-4], and SHA256MSG2 adds sigma1 of W[t-2], W[t-1] and of the new words themselves.
inline __m128i NextScheduleGroup(__m128i oldest, __m128i older, __m128i newer, __m128i newest) {
  const __m128i partial =
      _mm_add_epi32(_mm_sha256msg1_epu32(oldest, older), _mm_alignr_epi8(newest, newer, 4));
  return _mm_sha256msg2_epu32(partial, newest);
}

}  // namespace

void CompressBlocksShaExtensions(uint32_t chaining[8], const unsigned char* blocks,
                                 std::size_t blockCount) {
  // Big-endian words: reverse the bytes within each 32-bit lane.
  const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);

  // H0..H7 as ABEF and CDGH (lane 3 first): from DCBA and HGFE.
  __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&chaining[0]));
  __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&chaining[4]));
  const __m128i cdab = _mm_shuffle_epi32(dcba, 0xB1);
  const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1B);
  __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
  __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);

  for (std::size_t i = 0; i < blockCount; ++i) {
    const unsigned char* block = blocks + 64 * i;
    const __m128i abefBefore = abef;
    const __m128i cdghBefore = cdgh;

    __m128i w0 =
        _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block)), byteSwap);
    __m128i w1 =
        _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16)), byteSwap);
    __m128i w2 =
        _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 32)), byteSwap);
    __m128i w3 =
        _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 48)), byteSwap);

    FourRounds(abef, cdgh, w0, 0);
    FourRounds(abef, cdgh, w1, 1);
    FourRounds(abef, cdgh, w2, 2);
    FourRounds(abef, cdgh, w3, 3);
    // Groups 4 to 15: each new group replaces the oldest of the four kept.
    for (int group = 4; group < 16; group += 4) {
      w0 = NextScheduleGroup(w0, w1, w2, w3);
      FourRounds(abef, cdgh, w0, group);
      w1 = NextScheduleGroup(w1, w2, w3, w0);
      FourRounds(abef, cdgh, w1, group + 1);
      w2 = NextScheduleGroup(w2, w3, w0, w1);
      FourRounds(abef, cdgh, w2, group + 2);
      w3 = NextScheduleGroup(w3, w0, w1, w2);
      FourRounds(abef, cdgh, w3, group + 3);
    }

    abef = _mm_add_epi32(abef, abefBefore);
    cdgh = _mm_add_epi32(cdgh, cdghBefore);
  }

  // Back to DCBA and HGFE.
  const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
  const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
  dcba = _mm_blend_epi16(feba, dchg, 0xF0);
  hgfe = _mm_alignr_epi8(dchg, feba, 8);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&chaining[0]), dcba);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&chaining[4]), hgfe);
}

}  // namespace quorvel::sha256_internal
