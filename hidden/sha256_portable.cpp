// SHA-256 block compression in standard C++ (FIPS 180-2, section 6.2.2): the path for every
// processor, and the reference that the faster path is tested against.
#include <array>
#include <bit>
#include <iterator>

#include "hidden/sha256_constants.h"
#include "hidden/sha256_paths.h"

namespace quorvel::sha256_internal {
namespace {

// Each byte is widened before its shift, since a byte of 0x80 or more shifted by 24 would not fit
// a signed int. The bytes 61 62 63 80 give 0x61626380 on any host, at any alignment.
uint32_t LoadBigEndian(const unsigned char* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 |
         uint32_t{bytes[3]};
}

// Bit by bit, x picks y where it is 1 and z where it is 0: 1100, 1010, 0110 give 1010.
uint32_t Choose(uint32_t x, uint32_t y, uint32_t z) { return (x & y) ^ (~x & z); }
uint32_t Majority(uint32_t x, uint32_t y, uint32_t z) { return (x & y) ^ (x & z) ^ (y & z); }
uint32_t BigSigma0(uint32_t x) { return std::rotr(x, 2) ^ std::rotr(x, 13) ^ std::rotr(x, 22); }
uint32_t BigSigma1(uint32_t x) { return std::rotr(x, 6) ^ std::rotr(x, 11) ^ std::rotr(x, 25); }
// The last term is a shift, not a rotation, so its top bits are zero.
uint32_t SmallSigma0(uint32_t x) { return std::rotr(x, 7) ^ std::rotr(x, 18) ^ (x >> 3); }
uint32_t SmallSigma1(uint32_t x) { return std::rotr(x, 17) ^ std::rotr(x, 19) ^ (x >> 10); }

void CompressOneBlock(uint32_t chaining[8], const unsigned char* block) {
  // One word of the schedule a round: the block's sixteen, then each made of four before it.
  std::array<uint32_t, std::size(kRoundConstants)> schedule;
  // Ascending order matters: word 16 reads words 14, 9, 1 and 0.
  for (std::size_t t = 0; t < schedule.size(); ++t) {
    schedule[t] = t < 16 ? LoadBigEndian(block + 4 * t)
                         : SmallSigma1(schedule[t - 2]) + schedule[t - 7] + SmallSigma0(schedule[t - 15]) +
                               schedule[t - 16];
  }

  uint32_t a = chaining[0], b = chaining[1], c = chaining[2], d = chaining[3];
  uint32_t e = chaining[4], f = chaining[5], g = chaining[6], h = chaining[7];
  for (std::size_t t = 0; t < schedule.size(); ++t) {
    const uint32_t t1 = h + BigSigma1(e) + Choose(e, f, g) + kRoundConstants[t] + schedule[t];
    const uint32_t t2 = BigSigma0(a) + Majority(a, b, c);
    // Moved from h down, so that each variable is read before it is overwritten; e takes the old
    // d.
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  // The block's starting words are added back modulo 2^32.
  chaining[0] += a;
  chaining[1] += b;
  chaining[2] += c;
  chaining[3] += d;
  chaining[4] += e;
  chaining[5] += f;
  chaining[6] += g;
  chaining[7] += h;
}

}  // namespace

void CompressBlocksPortable(uint32_t chaining[8], const unsigned char* blocks,
                            std::size_t blockCount) {
  // In order, as each block starts from the chaining words the last one left; a count of 0 changes
  // nothing.
  for (std::size_t i = 0; i < blockCount; ++i) CompressOneBlock(chaining, blocks + 64 * i);
}

}  // namespace quorvel::sha256_internal
