// CSha256 against NIST's CAVP vectors and the standard's examples, on every compression path, and
// the parts of the class that the vectors alone would not pin: block boundaries, the split of a
// message among Update calls, bytes of 0x80 and above, the hexadecimal form and the 64-bit bit
// count.
#include "hidden/sha256.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cavp_file.h"
#include "hidden/sha256_paths.h"
#include "sha256_test_support.h"

namespace quorvel::testing {
namespace {

using sha256_internal::CompressionPath;

// From CMake: the folder of Debian's python3-cryptography-vectors SHA-2 files.
std::string VectorFile(const char* name) {
  return std::string(QUORVEL_SHA2_VECTORS_DIR) + "/" + name;
}

std::vector<CavpRecord> ReadVectors(const char* name) {
  std::vector<CavpRecord> records;
  const std::string path = VectorFile(name);
  EXPECT_TRUE(ReadCavpFile(path, records))
      << "NIST CAVP file missing: " << path
      << " (install Debian's python3-cryptography-vectors, or set QUORVEL_SHA2_VECTORS_DIR)";
  return records;
}

// A message of `length` bytes that runs through all byte values, 0x80 and above included.
std::string PatternMessage(std::size_t length) {
  std::string message(length, '\0');
  for (std::size_t i = 0; i < length; ++i) message[i] = static_cast<char>((i * 31 + 7) & 0xFF);
  return message;
}

using Sha256Vectors = Sha256PathTest;

void CheckMessageFile(const char* name, std::size_t expectedRecords) {
  const auto records = ReadVectors(name);
  ASSERT_EQ(records.size(), expectedRecords) << name;
  for (const auto& record : records) {
    const std::size_t length = std::stoul(record.at("Len")) / 8;
    const std::string message = BytesFromHex(record.at("Msg")).substr(0, length);
    ASSERT_EQ(message.size(), length);
    EXPECT_EQ(DigestOf(message), record.at("MD")) << name << " Len = " << record.at("Len");
  }
}

TEST_P(Sha256Vectors, NistShortMessages) { CheckMessageFile("SHA256ShortMsg.rsp", 65); }

TEST_P(Sha256Vectors, NistLongMessages) { CheckMessageFile("SHA256LongMsg.rsp", 64); }

// SHAVS Monte Carlo: from the seed, each digest is of the three before it; every 1000th is a
// checkpoint.
TEST_P(Sha256Vectors, NistMonteCarloCheckpoints) {
  const auto records = ReadVectors("SHA256Monte.rsp");
  ASSERT_EQ(records.size(), 101u);
  std::string seed = BytesFromHex(records[0].at("Seed"));
  for (int checkpoint = 0; checkpoint < 100; ++checkpoint) {
    std::string md[3] = {seed, seed, seed};
    for (int i = 3; i < 1003; ++i) {
      CSha256 sha;
      for (const std::string& part : md) {
        sha.Update(reinterpret_cast<const unsigned char*>(part.data()), 32);
      }
      sha.Final();
      md[0] = std::move(md[1]);
      md[1] = std::move(md[2]);
      md[2] = BytesFromHex(sha.HexDigest());
    }
    seed = md[2];
    const auto& record = records[1 + checkpoint];
    ASSERT_EQ(std::stoi(record.at("COUNT")), checkpoint);
    ASSERT_EQ(HexFromBytes(reinterpret_cast<const unsigned char*>(seed.data()), seed.size()),
              record.at("MD"))
        << "checkpoint " << checkpoint;
  }
}

TEST_P(Sha256Vectors, StandardExamples) {
  EXPECT_EQ(DigestOf(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(DigestOf("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(DigestOf("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // One million 'a' in a thousand calls.
  CSha256 sha;
  const std::string thousand(1000, 'a');
  for (int i = 0; i < 1000; ++i) {
    sha.Update(reinterpret_cast<const unsigned char*>(thousand.data()), 1000);
  }
  sha.Final();
  EXPECT_EQ(sha.HexDigest(), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// Up to 55 bytes in the last block the padding fits; 56 to 63 need one more block; a full last
// block gets one of its own. Digests of PatternMessage(length) from an independent implementation.
TEST_P(Sha256Vectors, BlockBoundaryLengths) {
  const struct {
    std::size_t length;
    const char* digest;
  } kCases[] = {
      {1, "ca358758f6d27e6cf45272937977a748fd88391db679ceda7dc7bf1f005ee879"},
      {55, "8aa994584139d128848eeebc4e815639ba5ab6e6e39574195a63ac4f14f7c43b"},
      {56, "ad574708f75c044c9b85de64cb568ee7711ff4f36448c6242f053ba8f6cc2b63"},
      {57, "5b46e502092be01b1100193e089fdda95638c12e19a1d24f308eb2c3d3ae849d"},
      {63, "280ed3e8ff1df845b2e7dfe6ac6cee817bef20e783cc65abc41b818b4d2fe076"},
      {64, "c6ab9724ade5b6a7a1edfffb12f3aa9181351355af8fd08c919952ad211339dd"},
      {65, "788367c73c7ddf4c53f65e68cc0d943e6227ab55b0e78ba63ace822b1c6301c0"},
      {119, "3d610547d68216dedf7435a4fb6260353911f6b3fd3f18805ddb8be285d726fe"},
      {120, "1f80156a804cb7862ad113e8200e9d74499723e7c7854d5f48776d3148e09656"},
      {127, "192409cd280e14b743642ad1343fbd3e82d9305de72c078117745a679210cc3d"},
      {128, "cc548ca2dec1f6fe4f58b2e27aa9c7521607df1130d140b55a4dad0665302356"},
      {129, "81e89a7b2911aaa7795f9e3d4910cb47d6cd2b00d83b8399481527261a1a7519"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(DigestOf(PatternMessage(c.length)), c.digest) << c.length << " bytes";
  }
}

// How a message is cut among Update calls, empty ones included, never changes its digest.
TEST_P(Sha256Vectors, AnySplitAmongUpdateCalls) {
  const std::string message = PatternMessage(1000);
  const std::string expected = "5097e7d587352f5097062ae679f37bda5802d9f875aba14c8cb4d1a188ada179";
  const std::vector<std::vector<std::size_t>> kSplits = {
      {},           {0, 0, 0},  {1},   {55, 0, 1, 0, 8}, {63, 1, 64, 0, 65},
      {64, 64, 64}, {127, 129}, {999}, {1000, 0},        std::vector<std::size_t>(1000, 1),
  };
  for (const auto& split : kSplits) {
    EXPECT_EQ(DigestInPieces(message, split), expected) << ::testing::PrintToString(split);
  }

  std::mt19937 random(20240229);
  for (int trial = 0; trial < 200; ++trial) {
    std::vector<std::size_t> split;
    std::size_t remaining = message.size();
    while (remaining != 0) {
      // Mostly short pieces so that fills of every size meet block ends; now and then an empty one.
      std::size_t piece = std::uniform_int_distribution<std::size_t>(0, 150)(random);
      piece = std::min(piece, remaining);
      split.push_back(piece);
      remaining -= piece;
    }
    EXPECT_EQ(DigestInPieces(message, split), expected) << ::testing::PrintToString(split);
  }
}

// Bytes are hashed as they are: every byte value, and Shift-JIS text as the program holds it.
TEST_P(Sha256Vectors, BytesOf0x80AndAbove) {
  std::string everyByte;
  for (int value = 0; value < 256; ++value) everyByte.push_back(static_cast<char>(value));
  EXPECT_EQ(DigestOf(everyByte),
            "40aff2e9d2d8922e47afd4648e6967497158785fbd1da870e7110266bf944880");
  // "メール作成" in code page 932: 83 81 81 5B 83 8B 8D EC 90 AC.
  EXPECT_EQ(DigestOf("\x83\x81\x81\x5B\x83\x8B\x8D\xEC\x90\xAC"),
            "5b22e80ce78694b9849480009c35fecbd480d2ebf32e7b93a34f964f93fb9607");
}

QUORVEL_INSTANTIATE_FOR_EVERY_PATH(Sha256Vectors);

// The digest of "886" begins with the word 000f21ac: "%08x" keeps its leading zeros.
TEST(Sha256HexDigest, KeepsLeadingZerosAndUsesLowercase) {
  CSha256 sha;
  sha.Update(reinterpret_cast<const unsigned char*>("886"), 3);
  sha.Final();
  const std::string digest = sha.HexDigest();
  EXPECT_EQ(digest, "000f21ac06aceb9cdd0575e82d0d85fc39bed0a7a1d71970ba1641666a44f530");
  EXPECT_EQ(sha.HexDigest(), digest) << "HexDigest may be read as often as wanted";
}

// Init starts a new message whatever the object held: a finished digest or a part-filled block.
TEST(Sha256Init, StartsAFreshMessage) {
  CSha256 sha;
  sha.Update(reinterpret_cast<const unsigned char*>("some earlier text"), 17);
  sha.Init();
  sha.Update(reinterpret_cast<const unsigned char*>("abc"), 3);
  sha.Final();
  EXPECT_EQ(sha.HexDigest(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

  sha.Init();
  sha.Final();
  EXPECT_EQ(sha.HexDigest(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

// Past 2^32 bits (512 MiB) the low word of the bit count carries into the high word, which the
// length block then carries. 512 MiB of PatternMessage(1 MiB) and "abc"; digest from an independent
// implementation.
TEST(Sha256BitCount, CarriesIntoTheHighWord) {
  const std::string mebibyte = PatternMessage(1 << 20);
  CSha256 sha;
  for (int i = 0; i < 512; ++i) {
    sha.Update(reinterpret_cast<const unsigned char*>(mebibyte.data()), 1 << 20);
  }
  sha.Update(reinterpret_cast<const unsigned char*>("abc"), 3);
  sha.Final();
  EXPECT_EQ(sha.HexDigest(), "d4bea00d99762515d6466c5e9d6f0e4490c82c7adb3591067a029364aab49ddd");
}

// The two compression functions agree on states and blocks that no message reaches too.
TEST(Sha256CompressionPaths, AgreeOnRandomStatesAndBlocks) {
  if (!sha256_internal::IsCompressionPathAvailable(CompressionPath::ShaExtensions)) {
    GTEST_SKIP() << "no SHA extensions path here";
  }
  std::mt19937 random(7);
  std::vector<unsigned char> blocks(64 * 9);
  for (int trial = 0; trial < 2000; ++trial) {
    uint32_t portable[8];
    for (uint32_t& word : portable) word = static_cast<uint32_t>(random());
    uint32_t vector[8];
    std::memcpy(vector, portable, sizeof vector);
    for (unsigned char& byte : blocks) byte = static_cast<unsigned char>(random());
    const std::size_t blockCount = 1 + trial % 9;
    sha256_internal::CompressBlocksPortable(portable, blocks.data(), blockCount);
    sha256_internal::CompressBlocksShaExtensions(vector, blocks.data(), blockCount);
    ASSERT_EQ(0, std::memcmp(portable, vector, sizeof vector)) << "trial " << trial;
  }
}

#if defined(__linux__) && (defined(__x86_64__) || defined(__i386__))
// cpuid's answer against the kernel's: where Linux lists sha_ni, the SHA extensions path is chosen.
TEST(Sha256CompressionPaths, ChoiceFollowsTheProcessor) {
  std::ifstream cpuinfo("/proc/cpuinfo");
  ASSERT_TRUE(cpuinfo) << "cannot read /proc/cpuinfo";
  std::string line;
  bool kernelReportsSha = false;
  while (std::getline(cpuinfo, line)) {
    if (line.rfind("flags", 0) != 0) continue;
    std::istringstream flags(line);
    std::string flag;
    while (flags >> flag) kernelReportsSha |= (flag == "sha_ni");
    break;
  }
  EXPECT_EQ(sha256_internal::IsCompressionPathAvailable(CompressionPath::ShaExtensions),
            kernelReportsSha);
  EXPECT_EQ(sha256_internal::BestCompressionPath(),
            kernelReportsSha ? CompressionPath::ShaExtensions : CompressionPath::Portable);
}
#endif

// The registers' answer, on values that no processor here need give: the three bits alone, every
// bit, each of the three missing, and only the bits beside them.
TEST(Sha256CompressionPaths, TheExtensionsPathWantsShaSsse3AndSse41) {
  constexpr uint32_t kSsse3 = 1u << 9, kSse41 = 1u << 19, kSha = 1u << 29;
  const struct {
    uint32_t leaf1Ecx, leaf7Ebx;
    bool reports;
  } cases[] = {
      {kSsse3 | kSse41, kSha, true},
      {~0u, ~0u, true},
      {~kSsse3, ~0u, false},
      {~kSse41, ~0u, false},
      {~0u, ~kSha, false},
      {kSsse3 >> 1 | kSsse3 << 1 | kSse41 >> 1 | kSse41 << 1, kSha >> 1 | kSha << 1, false},
      {0, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sha256_internal::ReportsShaExtensions(c.leaf1Ecx, c.leaf7Ebx), c.reports)
        << std::hex << c.leaf1Ecx << " " << c.leaf7Ebx;
  }
}

// The portable path is there on every processor: the tests that run each available path must never
// find it missing and pass over it.
TEST(Sha256Paths, ThePortablePathIsAlwaysAvailable) {
  EXPECT_TRUE(sha256_internal::IsCompressionPathAvailable(CompressionPath::Portable));
}

}  // namespace
}  // namespace quorvel::testing
