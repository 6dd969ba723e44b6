// Fuzz target: the page's LZ4 unpacker (web/unpacker/lz4_frame.h), on any bytes. Properties:
// - it never reads or writes out of bounds (the sanitizers watch), whatever the frame;
// - a frame it takes fills exactly the size its header gives, and one byte less room refuses it;
// - a frame made here of any content, in stored blocks or in blocks of literals, with or without a
//   content checksum, unpacks to that content; with the checksum altered, it is refused.
//
// Input: byte 0 chooses. Its bits 0-1: 0, the rest is a frame as it is; 1, the rest is a frame's
// blocks behind a header made here with a checksum that holds (content size from the next two
// bytes, byte 0's bit 2 the content checksum flag, bits 6-7 the block size); 2 or 3, the rest is the
// content of the frames made here.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#define XXH_INLINE_ALL
#define XXH_NO_LONG_LONG
#include <xxhash.h>

#include "tests/fuzz/fuzz_property.h"
#include "web/unpacker/lz4_frame.h"

namespace {

using quorvel::fuzz::Require;
using Bytes = std::vector<uint8_t>;

constexpr uint8_t kContentChecksum = 0x04;
constexpr std::size_t kBlockBytes = 64 * 1024;  // block size code 4

void PutWord(Bytes& out, uint32_t word) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(word >> (8 * i)));
}

// Magic, descriptor (version 1, the content size given, blockCode's block size) and its checksum.
Bytes Header(uint8_t flags, unsigned blockCode, uint32_t contentSize) {
  Bytes frame;
  PutWord(frame, 0x184d2204);
  frame.push_back(static_cast<uint8_t>(0x40 | 0x08 | (flags & (0x20 | kContentChecksum))));
  frame.push_back(static_cast<uint8_t>(blockCode << 4));
  PutWord(frame, contentSize);
  PutWord(frame, 0);
  frame.push_back(static_cast<uint8_t>(XXH32(frame.data() + 4, frame.size() - 4, 0) >> 8));
  return frame;
}

// Unpacks into exactly `room` bytes, in an allocation of its own (one of no bytes for no room), so
// that the sanitizers see its bounds; `out` gets what was written.
int32_t Unpack(const Bytes& frame, Bytes& out, int32_t room) {
  const std::unique_ptr<uint8_t[]> buffer(new uint8_t[static_cast<std::size_t>(room)]);
  const int32_t got = lz4_unpack_frame(frame.data(), static_cast<int32_t>(frame.size()), buffer.get(), room);
  out.assign(buffer.get(), buffer.get() + (got > 0 ? got : 0));
  return got;
}

// Whatever the frame: refused, or exactly its header's size, which one byte less cannot hold.
void CheckAnyFrame(const Bytes& frame, int32_t room) {
  Bytes out;
  const int32_t size = lz4_frame_size(frame.data(), static_cast<int32_t>(frame.size()));
  const int32_t got = Unpack(frame, out, room);
  Require(got == -1 || (got == size && got <= room), "a frame taken fills its header's size");
  if (got > 0) Require(Unpack(frame, out, got - 1) == -1, "a frame needs room for all of its size");
}

// The content in blocks that the unpacker must read back: stored as it is, or as literals.
Bytes FrameOf(const Bytes& content, bool literals, bool checksum) {
  Bytes frame = Header(checksum ? kContentChecksum : 0, 4, static_cast<uint32_t>(content.size()));
  constexpr std::size_t kChunk = kBlockBytes - 512;  // a literal block's token and lengths fit too
  for (std::size_t at = 0; at < content.size(); at += kChunk) {
    const std::size_t n = std::min(kChunk, content.size() - at);
    if (!literals) {
      PutWord(frame, static_cast<uint32_t>(n) | 0x80000000u);
      frame.insert(frame.end(), content.begin() + static_cast<std::ptrdiff_t>(at),
                   content.begin() + static_cast<std::ptrdiff_t>(at + n));
      continue;
    }
    Bytes block;
    block.push_back(static_cast<uint8_t>((n >= 15 ? 15 : n) << 4));
    if (n >= 15) {
      std::size_t rest = n - 15;
      for (; rest >= 255; rest -= 255) block.push_back(255);
      block.push_back(static_cast<uint8_t>(rest));
    }
    block.insert(block.end(), content.begin() + static_cast<std::ptrdiff_t>(at),
                 content.begin() + static_cast<std::ptrdiff_t>(at + n));
    PutWord(frame, static_cast<uint32_t>(block.size()));
    frame.insert(frame.end(), block.begin(), block.end());
  }
  PutWord(frame, 0);
  if (checksum) PutWord(frame, XXH32(content.data(), content.size(), 0));
  return frame;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t choice = data[0];
  const Bytes rest(data + 1, data + size);

  if ((choice & 3) == 0) {
    const int32_t declared = lz4_frame_size(rest.data(), static_cast<int32_t>(rest.size()));
    // Room for what the header says, when that is small enough to try.
    CheckAnyFrame(rest, declared >= 0 && declared <= (1 << 20) ? declared : 256);
    return 0;
  }
  if ((choice & 3) == 1) {
    const uint32_t contentSize = rest.size() >= 2 ? rest[0] | (rest[1] << 8) : 0;
    Bytes frame = Header(choice, 4 + ((choice >> 6) & 3), contentSize);
    if (rest.size() > 2) frame.insert(frame.end(), rest.begin() + 2, rest.end());
    Require(lz4_frame_size(frame.data(), static_cast<int32_t>(frame.size())) == static_cast<int32_t>(contentSize),
            "a header made with its checksum is read");
    CheckAnyFrame(frame, static_cast<int32_t>(contentSize));
    return 0;
  }
  for (const bool literals : {false, true}) {
    for (const bool checksum : {false, true}) {
      Bytes frame = FrameOf(rest, literals, checksum);
      Bytes out;
      Require(Unpack(frame, out, static_cast<int32_t>(rest.size())) == static_cast<int32_t>(rest.size()) && out == rest,
              "a frame made of a content unpacks to it");
      if (!checksum) continue;
      frame[frame.size() - 1 - (choice >> 6)] ^= static_cast<uint8_t>(1 + (choice >> 2));
      Require(Unpack(frame, out, static_cast<int32_t>(rest.size())) == -1, "a content checksum that fails refuses");
    }
  }
  return 0;
}
