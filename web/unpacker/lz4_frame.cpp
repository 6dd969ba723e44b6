#include "web/unpacker/lz4_frame.h"

#include <cstddef>
#include <cstring>

// The format's checksum is xxHash's 32-bit hash (seed 0), over the header and over what a frame
// holds: Debian's single-header xxHash, inlined so that the page's unpacker stays one small module.
#define XXH_INLINE_ALL
#define XXH_NO_LONG_LONG  // the 64-bit hashes are not needed
#include <xxhash.h>

namespace {

constexpr uint32_t kMagic = 0x184d2204;
constexpr std::size_t kHeaderBytes = 15;  // magic, flags, block size, content size, header checksum
constexpr std::size_t kMinMatch = 4;
constexpr uint32_t kStored = 0x80000000u;  // a block's size word: the block is stored as it is
constexpr uint8_t kContentChecksum = 0x04;  // a flag: the frame ends with a checksum of what it holds

uint32_t Word(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
         static_cast<uint32_t>(at[3]) << 24;
}

// The largest block the frame's block-size code allows, or 0 for a code the format does not define.
std::size_t MaxBlockBytes(uint8_t blockDescriptor) {
  const unsigned code = (blockDescriptor >> 4) & 7;
  return code >= 4 ? std::size_t{1} << (8 + 2 * code) : 0;
}

// A length field's extra bytes (each 255 adds 255 and goes on); false if they run past `end`.
bool ExtendLength(const uint8_t*& in, const uint8_t* end, std::size_t& length) {
  uint8_t byte = 255;
  while (byte == 255) {
    if (in == end) return false;
    byte = *in++;
    length += byte;
  }
  return true;
}

// One compressed block into [out, outEnd), from `op`, which moves past what was written. Matches may
// reach back into earlier blocks: the frames the build writes have linked blocks or a single one.
bool UnpackBlock(const uint8_t* in, const uint8_t* end, uint8_t* out, uint8_t*& op, uint8_t* outEnd) {
  while (in != end) {
    const unsigned token = *in++;
    std::size_t literals = token >> 4;
    if (literals == 15 && !ExtendLength(in, end, literals)) return false;
    if (static_cast<std::size_t>(end - in) < literals || static_cast<std::size_t>(outEnd - op) < literals) return false;
    std::memcpy(op, in, literals);
    in += literals;
    op += literals;
    if (in == end) return true;  // the last sequence of a block has literals only
    if (end - in < 2) return false;
    const std::size_t offset = static_cast<std::size_t>(in[0]) | static_cast<std::size_t>(in[1]) << 8;
    in += 2;
    std::size_t match = token & 15;
    if (match == 15 && !ExtendLength(in, end, match)) return false;
    match += kMinMatch;
    if (offset == 0 || static_cast<std::size_t>(op - out) < offset || static_cast<std::size_t>(outEnd - op) < match) return false;
    const uint8_t* from = op - offset;
    if (offset >= match) {
      std::memcpy(op, from, match);
      op += match;
    } else {
      // The match overlaps what it writes (a run): byte by byte, as the format defines it.
      for (std::size_t i = 0; i < match; ++i) *op++ = *from++;
    }
  }
  return true;
}

}  // namespace

extern "C" int32_t lz4_frame_size(const uint8_t* frame, int32_t length) {
  if (frame == nullptr || length < static_cast<int32_t>(kHeaderBytes) || Word(frame) != kMagic) return -1;
  const uint8_t flags = frame[4];
  // Version 1; the content size given; no block checksums, dictionary or reserved bits; a content
  // checksum or none.
  if ((flags & 0xc0) != 0x40 || (flags & 0x1b) != 0x08 || (frame[5] & 0x8f) != 0 || MaxBlockBytes(frame[5]) == 0) {
    return -1;
  }
  // The header's checksum: the second byte of the descriptor's hash (flags to content size).
  if (frame[kHeaderBytes - 1] != static_cast<uint8_t>(XXH32(frame + 4, kHeaderBytes - 5, 0) >> 8)) return -1;
  const uint32_t low = Word(frame + 6), high = Word(frame + 10);
  if (high != 0 || low > 0x7fffffffu) return -1;
  return static_cast<int32_t>(low);
}

extern "C" int32_t lz4_unpack_frame(const uint8_t* frame, int32_t length, uint8_t* out, int32_t room) {
  const int32_t size = lz4_frame_size(frame, length);
  if (size < 0 || out == nullptr || room < size) return -1;
  const std::size_t maxBlock = MaxBlockBytes(frame[5]);
  const uint8_t* in = frame + kHeaderBytes;
  const uint8_t* const end = frame + length;
  uint8_t* op = out;
  uint8_t* const outEnd = out + size;
  for (;;) {
    if (end - in < 4) return -1;
    const uint32_t word = Word(in);
    in += 4;
    if (word == 0) break;  // the end mark
    const std::size_t bytes = word & ~kStored;
    if (bytes > maxBlock || static_cast<std::size_t>(end - in) < bytes) return -1;
    if (word & kStored) {
      if (static_cast<std::size_t>(outEnd - op) < bytes) return -1;
      std::memcpy(op, in, bytes);
      op += bytes;
    } else if (!UnpackBlock(in, in + bytes, out, op, outEnd)) {
      return -1;
    }
    in += bytes;
  }
  if (op != outEnd) return -1;
  if (frame[4] & kContentChecksum) {
    if (end - in < 4 || Word(in) != XXH32(out, static_cast<std::size_t>(size), 0)) return -1;
  }
  return size;
}
