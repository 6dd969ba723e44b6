// The page's LZ4 unpacker against the `lz4` command itself: every frame the command makes of the
// fixtures (make_lz4_fixtures.py) unpacks to its input, frames of other kinds and damaged frames are
// refused (a header that fails its checksum, a content that fails its own), and no frame, however
// cut or altered, makes it read or write out of bounds (the sanitize build checks that part).
#include "web/unpacker/lz4_frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

const std::filesystem::path kFixtures = QUORVEL_LZ4_FIXTURES;
const char* const kInputs[] = {"byte", "text", "runs", "periods", "noise", "mixed"};
const char* const kReadKinds[] = {"best", "fast", "linked", "summed"};

// What the unpacker makes of a frame into exactly `room` bytes; the bytes, or nothing with -1.
int32_t Unpack(const Bytes& frame, Bytes& out, int32_t room) {
  out.assign(static_cast<std::size_t>(room), 0);
  return lz4_unpack_frame(frame.data(), static_cast<int32_t>(frame.size()), out.data(), room);
}

TEST(Lz4Frame, FramesOfTheCommandUnpackToTheirInputs) {
  for (const char* name : kInputs) {
    const Bytes input = ReadFile(kFixtures / (std::string(name) + ".in"));
    for (const char* kind : kReadKinds) {
      SCOPED_TRACE(std::string(name) + "." + kind);
      const Bytes frame = ReadFile(kFixtures / (std::string(name) + "." + kind + ".lz4"));
      const auto size = static_cast<int32_t>(input.size());
      ASSERT_EQ(lz4_frame_size(frame.data(), static_cast<int32_t>(frame.size())), size);
      Bytes out;
      ASSERT_EQ(Unpack(frame, out, size), size);
      EXPECT_TRUE(out == input);
      // More room than the header says changes nothing; less is refused.
      EXPECT_EQ(Unpack(frame, out, size + 100), size);
      EXPECT_EQ(Unpack(frame, out, size - 1), -1);
    }
  }
}

TEST(Lz4Frame, FramesOfOtherKindsAreRefused) {
  for (const char* name : kInputs) {
    SCOPED_TRACE(name);
    const Bytes frame = ReadFile(kFixtures / (std::string(name) + ".checked.lz4"));
    EXPECT_EQ(lz4_frame_size(frame.data(), static_cast<int32_t>(frame.size())), -1);
    Bytes out;
    EXPECT_EQ(Unpack(frame, out, 1 << 20), -1);
  }
  EXPECT_EQ(lz4_frame_size(nullptr, 0), -1);
  const Bytes notAFrame(64, 0x22);
  EXPECT_EQ(lz4_frame_size(notAFrame.data(), 64), -1);
}

Bytes Frame(const char* name, const char* kind) {
  return ReadFile(kFixtures / (std::string(name) + "." + kind + ".lz4"));
}

TEST(Lz4Frame, HeadersThatFailTheirChecksumAreRefused) {
  constexpr std::size_t kChecksumAt = 14;  // the header's last byte
  for (const char* name : kInputs) {
    SCOPED_TRACE(name);
    const Bytes whole = Frame(name, "best");
    const int32_t size = lz4_frame_size(whole.data(), static_cast<int32_t>(whole.size()));
    ASSERT_GT(size, 0);
    Bytes out;
    for (int value = 0; value < 256; ++value) {
      if (value == whole[kChecksumAt]) continue;
      Bytes altered = whole;
      altered[kChecksumAt] = static_cast<uint8_t>(value);
      ASSERT_EQ(lz4_frame_size(altered.data(), static_cast<int32_t>(altered.size())), -1) << value;
      ASSERT_EQ(Unpack(altered, out, size), -1) << value;
    }
    // A content size one larger, its checksum left as it was: no longer the header that was written.
    Bytes larger = whole;
    ++larger[6];
    EXPECT_EQ(lz4_frame_size(larger.data(), static_cast<int32_t>(larger.size())), -1);
  }
}

TEST(Lz4Frame, ContentsThatFailTheirChecksumAreRefused) {
  for (const char* name : kInputs) {
    SCOPED_TRACE(name);
    const Bytes whole = Frame(name, "summed");
    const int32_t size = lz4_frame_size(whole.data(), static_cast<int32_t>(whole.size()));
    ASSERT_GT(size, 0);
    Bytes out;
    for (std::size_t back = 1; back <= 4; ++back) {
      Bytes altered = whole;
      altered[altered.size() - back] ^= 0x10;
      EXPECT_EQ(Unpack(altered, out, size), -1) << "checksum byte " << back << " from the end";
    }
    Bytes cut(whole.begin(), whole.end() - 1);
    EXPECT_EQ(Unpack(cut, out, size), -1);
  }
  // One byte changed inside a stored block keeps the frame's structure whole: only the content
  // checksum finds it, so the frame without one unpacks to the changed bytes.
  constexpr std::size_t kInsideTheBlock = 15 + 4 + 100;  // past the header and the block's size word
  const Bytes input = ReadFile(kFixtures / "noise.in");
  const auto size = static_cast<int32_t>(input.size());
  for (const char* kind : {"summed", "best"}) {
    Bytes altered = Frame("noise", kind);
    ASSERT_EQ(altered[kInsideTheBlock], input[100]) << kind << " is not stored";
    altered[kInsideTheBlock] ^= 0x01;
    Bytes out;
    EXPECT_EQ(Unpack(altered, out, size), std::string(kind) == "summed" ? -1 : size) << kind;
  }
}

TEST(Lz4Frame, CutFramesAreRefused) {
  for (const char* name : {"byte", "runs", "periods", "mixed"}) {
    SCOPED_TRACE(name);
    const Bytes whole = ReadFile(kFixtures / (std::string(name) + ".linked.lz4"));
    const int32_t size = lz4_frame_size(whole.data(), static_cast<int32_t>(whole.size()));
    ASSERT_GT(size, 0);
    // About a hundred cuts spread over the frame, and every cut into its header and its last 64 bytes.
    const std::size_t spread = whole.size() / 97 + 1;
    for (std::size_t length = 0; length < whole.size(); ++length) {
      if (length % spread != 0 && length > 15 && whole.size() - length > 64) continue;
      const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
      Bytes out;
      ASSERT_EQ(Unpack(cut, out, size), -1) << "cut to " << length << " bytes";
    }
  }
}

TEST(Lz4Frame, AlteredFramesNeverGoOutOfBounds) {
  // Each byte of the frame changed in turn: the result is the input's size or a refusal, and the
  // sanitizer sees every access. The header's size made larger must not let a match run on.
  for (const char* name : {"runs", "periods", "text"}) {
    SCOPED_TRACE(name);
    const Bytes whole = ReadFile(kFixtures / (std::string(name) + ".best.lz4"));
    const int32_t size = lz4_frame_size(whole.data(), static_cast<int32_t>(whole.size()));
    // Every byte of the header, and about three hundred others spread over the frame.
    const std::size_t step = whole.size() / 300 + 1;
    for (std::size_t at = 0; at < whole.size(); at += at < 15 ? 1 : step) {
      for (const uint8_t change : {uint8_t{0x01}, uint8_t{0x80}, uint8_t{0xff}}) {
        Bytes altered = whole;
        altered[at] ^= change;
        const int32_t claimed = lz4_frame_size(altered.data(), static_cast<int32_t>(altered.size()));
        if (claimed < 0 || claimed > (1 << 24)) continue;
        Bytes out;
        const int32_t written = Unpack(altered, out, claimed);
        ASSERT_TRUE(written == -1 || written == claimed) << "byte " << at << " changed by " << int{change};
      }
    }
    ASSERT_GT(size, 0);
  }
}

}  // namespace
