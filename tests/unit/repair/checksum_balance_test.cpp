// The checksum balance against the codec: on any symbols, in or out of the catalogs' ranges, the
// balance is 0 exactly when the stored checksum is the fields' own, and the look-up of the values a
// place needs gives every value that brings it to 0 and no other.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "repair/checksum_balance.h"

namespace quorvel {
namespace {

MailSymbols RandomSymbols(std::mt19937& random) {
  MailSymbols s;
  for (uint8_t& v : s) v = static_cast<uint8_t>(random() % 128);
  return s;
}

bool ChecksumMatches(const MailSymbols& s) {
  const MailFields f = UnpackMail(s);
  return MailChecksum(f) == f.checksum;
}

TEST(ChecksumBalance, IsZeroExactlyWhenTheChecksumMatches) {
  const ChecksumBalance& cb = ChecksumBalance::Get();
  std::mt19937 random(5);
  int matching = 0;
  for (int round = 0; round < 20000; ++round) {
    MailSymbols s = RandomSymbols(random);
    if (round % 2 == 0) {  // half of them given the checksum of their fields, so both answers are seen often
      const int32_t sum = MailChecksum(UnpackMail(s));
      s[9] = static_cast<uint8_t>(sum & 0x7F);
      s[6] = static_cast<uint8_t>((s[6] & 0x7E) | sum >> 7);
    }
    matching += ChecksumMatches(s);
    ASSERT_EQ(cb.Of(s) == 0, ChecksumMatches(s)) << "round " << round;
  }
  EXPECT_GT(matching, 10000);
}

TEST(ChecksumBalance, TheNeededValuesOfAPlaceAreThoseThatMatch) {
  const ChecksumBalance& cb = ChecksumBalance::Get();
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    MailSymbols s = RandomSymbols(random);
    const int place = round % kSymbolCount;
    const auto needed = static_cast<uint8_t>(cb.Term(place, s[place]) - cb.Of(s));
    std::vector<uint8_t> looked;
    for (const uint8_t v : cb.ValuesWithTerm(place, needed)) looked.push_back(v);
    std::vector<uint8_t> tried;
    for (int v = 0; v < 128; ++v) {
      s[place] = static_cast<uint8_t>(v);
      if (ChecksumMatches(s)) tried.push_back(static_cast<uint8_t>(v));
    }
    ASSERT_EQ(looked, tried) << "round " << round << ", place " << place;
  }
}

}  // namespace
}  // namespace quorvel
