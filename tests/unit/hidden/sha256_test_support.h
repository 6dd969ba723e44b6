// Helpers of the SHA-256 tests: digests of byte strings in chosen pieces, and a fixture that runs a
// test once for each compression path.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "hidden/sha256.h"
#include "hidden/sha256_paths.h"

namespace quorvel::testing {

// HexDigest of `message` fed to Update in pieces of the given lengths (0 gives an empty call); what
// the pieces leave over goes in one last call.
inline std::string DigestInPieces(std::string_view message,
                                  const std::vector<std::size_t>& pieces) {
  CSha256 sha;
  const auto* bytes = reinterpret_cast<const unsigned char*>(message.data());
  std::size_t offset = 0;
  for (std::size_t piece : pieces) {
    sha.Update(bytes + offset, static_cast<unsigned int>(piece));
    offset += piece;
  }
  sha.Update(bytes + offset, static_cast<unsigned int>(message.size() - offset));
  sha.Final();
  return sha.HexDigest();
}

inline std::string DigestOf(std::string_view message) { return DigestInPieces(message, {}); }

inline const char* PathName(sha256_internal::CompressionPath path) {
  return path == sha256_internal::CompressionPath::Portable ? "Portable" : "ShaExtensions";
}

// Runs each test with every CSha256 on one compression path; skips a path that this build or this
// processor does not have.
class Sha256PathTest : public ::testing::TestWithParam<sha256_internal::CompressionPath> {
 protected:
  void SetUp() override {
    if (!sha256_internal::UseCompressionPath(GetParam())) {
      GTEST_SKIP() << PathName(GetParam()) << " is not available here";
    }
  }
  void TearDown() override {
    sha256_internal::UseCompressionPath(sha256_internal::BestCompressionPath());
  }
};

inline std::string PathParamName(
    const ::testing::TestParamInfo<sha256_internal::CompressionPath>& info) {
  return PathName(info.param);
}

#define QUORVEL_INSTANTIATE_FOR_EVERY_PATH(Fixture)                                            \
  INSTANTIATE_TEST_SUITE_P(EveryPath, Fixture,                                                 \
                           ::testing::Values(sha256_internal::CompressionPath::Portable,       \
                                             sha256_internal::CompressionPath::ShaExtensions), \
                           ::quorvel::testing::PathParamName)

}  // namespace quorvel::testing
