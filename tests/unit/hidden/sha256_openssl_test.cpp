// CSha256 against OpenSSL's SHA-256 (EVP interface) on random messages of random lengths, split at
// random among Update calls, on every compression path. Native builds only.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cavp_file.h"
#include "hidden/sha256.h"
#include "sha256_test_support.h"

namespace quorvel::testing {
namespace {

std::string OpenSslDigest(const unsigned char* data, std::size_t length) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestLength = 0;
  if (EVP_Digest(data, length, digest, &digestLength, EVP_sha256(), nullptr) != 1)
    return "EVP_Digest failed";
  return HexFromBytes(digest, digestLength);
}

// 100,000 messages in the ordinary builds, the proof; AddressSanitizer makes the hashing about ten
// times slower, so its build checks the first fifth of the same sequence.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kMessages = 20'000;
#else
constexpr int kMessages = 100'000;
#endif

using Sha256AgainstOpenSsl = Sha256PathTest;

// One call of 2^29 bytes or more: the top bits of its length go to the high word of the bit count.
// Zeros from calloc, whose pages the hashing only reads, so that they take no memory of their own.
TEST(Sha256AgainstOpenSslInOneCall, HalfAGibibyteAndMore) {
  constexpr std::size_t kLength = (std::size_t{1} << 29) + 3;
  const std::unique_ptr<unsigned char, decltype(&std::free)> zeros(
      static_cast<unsigned char*>(std::calloc(kLength, 1)), &std::free);
  ASSERT_NE(zeros, nullptr);
  CSha256 sha;
  sha.Update(zeros.get(), static_cast<unsigned int>(kLength));
  sha.Final();
  EXPECT_EQ(sha.HexDigest(), OpenSslDigest(zeros.get(), kLength));
}

TEST_P(Sha256AgainstOpenSsl, RandomMessagesInRandomPieces) {
  constexpr std::size_t kLongest = 4096;
  std::mt19937_64 random(0x5eed'2a56);
  std::uniform_int_distribution<std::size_t> anyLength(0, kLongest);
  std::uniform_int_distribution<int> cutCount(0, 6);

  std::vector<unsigned char> message(kLongest);
  std::vector<std::size_t> cuts;
  for (int trial = 0; trial < kMessages; ++trial) {
    const std::size_t length = anyLength(random);
    for (std::size_t i = 0; i < length; i += 8) {
      const uint64_t bits = random();
      for (std::size_t j = 0; j < 8 && i + j < length; ++j) {
        message[i + j] = static_cast<unsigned char>(bits >> (8 * j));
      }
    }
    // Cut points anywhere in the message; equal ones give empty Update calls.
    cuts.assign(static_cast<std::size_t>(cutCount(random)), 0);
    for (std::size_t& cut : cuts)
      cut = std::uniform_int_distribution<std::size_t>(0, length)(random);
    std::sort(cuts.begin(), cuts.end());

    CSha256 sha;
    std::size_t offset = 0;
    for (std::size_t cut : cuts) {
      sha.Update(message.data() + offset, static_cast<unsigned int>(cut - offset));
      offset = cut;
    }
    sha.Update(message.data() + offset, static_cast<unsigned int>(length - offset));
    sha.Final();
    ASSERT_EQ(sha.HexDigest(), OpenSslDigest(message.data(), length))
        << "trial " << trial << ", " << length << " bytes, cut at "
        << ::testing::PrintToString(cuts);
  }
}

QUORVEL_INSTANTIATE_FOR_EVERY_PATH(Sha256AgainstOpenSsl);

}  // namespace
}  // namespace quorvel::testing
