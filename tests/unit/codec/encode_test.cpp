// Packing: the game's worked examples, the values beyond the fields' widths, and a property sweep.
#include <gtest/gtest.h>

#include <random>

#include "codec/mail_codec.h"
#include "tests/support/shift_jis_text.h"
#include "tests/unit/codec/start_record.h"
#include "codec/password_alphabet.h"

namespace quorvel {
namespace {

// The cases below change only what they name of the start record.
using test_records::StartRecord;

struct EncodeCase {
  const char* name;
  MailFields fields;
  // What MailChecksum must compute from the fields; the checksum stored inside fields plays no
  // part.
  int32_t checksum;
  MailSymbols symbols;  // all zero: not given, only the text is checked
  std::string text;
};

// Works on its own copy, so one start record serves many cases. The stored checksum is not brought
// up to date: with floor 200 it stays 172, while MailChecksum gives 30.
MailFields With(MailFields f, int32_t MailFields::*member, int32_t value) {
  f.*member = value;
  return f;
}

// The floor is split between two symbols, its low four bits in bits 3-6 of s12 and the rest in s3.
// The cases past a field's width pin down where the surplus bits go: mailText 256 gives the same
// checksum and text as mailId 1.
std::vector<EncodeCase> Cases() {
  MailFields full{3, 0, 423, 423, 239, 7, 239, 0, 255, 65535, 97, 99, 0};
  MailFields area{1, 0, 423, 300, 48, 9, 77, 35, 255, 65535, 63, 99, 0};
  const MailFields start = StartRecord();
  return {
      {"start", start, 172, {0, 0, 32, 0, 64, 0, 11, 48, 1, 44, 0, 0, 24, 0, 1, 0, 0},
       Sjis(u8"００Ｆ０け　０＃Ｘ１Ｔ００　＞０１００")},
      {"every field at its widest", full, 174, {1, 127, 96, 6, 63, 0, 107, 111, 39, 46, 105, 127, 30, 0, 63, 127, 15},
       Sjis(u8"１んひ６キ　０ムモＮＶミん　Ｄ０キん（")},
      {"friend area", area, 16, {70, 127, 96, 6, 66, 0, 42, 77, 44, 16, 105, 127, 27, 0, 73, 127, 127},
       Sjis(u8"すんひ６こ　０ＲちＴ）ミん　Ａ０セんん")},
      {"floor 200 spills into the reserved bits", With(start, &MailFields::floor, 200), 30, {},
       Sjis(u8"００Ｆ＄け　０！Ｘ１Ｄ００　け０１００")},
      {"floor 72, what a 7-bit reader makes of 200", With(start, &MailFields::floor, 72), 254, {},
       Sjis(u8"００Ｆ４け　０＃Ｘ１ヲ００　け０１００")},
      {"floor -5", With(start, &MailFields::floor, -5), 170, {}, Sjis(u8"００Ｆんけ　０＃Ｘ１Ｒ００　ぬ０１００")},
      {"floor 0", With(start, &MailFields::floor, 0), 236, {}, Sjis(u8"００Ｆ０け　０＃Ｘ１め００　００１００")},
      {"mailText 256 lands on mailId bit 0", With(start, &MailFields::mailText, 256), 44, {},
       Sjis(u8"００Ｆ０け　０！Ｘ１Ｔ００　＞０１２０")},
      {"mailId 1", With(start, &MailFields::mailId, 1), 44, {}, Sjis(u8"００Ｆ０け　０！Ｘ１Ｔ００　＞０１２０")},
  };
}

TEST(EncodeMail, WorkedExamplesGiveTheGamesSymbolsChecksumAndText) {
  for (const EncodeCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MailChecksum(c.fields), c.checksum);
    const MailSymbols symbols = EncodeMail(c.fields);
    // An all-zero array marks symbols that were not given, so a case cannot use it as a real
    // expectation.
    if (c.symbols != MailSymbols{}) {
      EXPECT_EQ(symbols, c.symbols);
    }
    EXPECT_EQ(RenderPassword(symbols), c.text);
  }
}

TEST(EncodeMail, FloorBeyondSevenBitsSetsTheReservedBitsOfS3) {
  MailFields f = StartRecord();
  f.floor = 200;
  const MailSymbols s = EncodeMail(f);
  // 200 is 12 * 16 + 8: the 12 goes to s3 and the 8, shifted left by 3, makes the 64 in s12.
  EXPECT_EQ(s[3], 12);
  EXPECT_EQ(s[12], 64);
  f.floor = -5;
  // -5 shifted right by 4 is -1, which fills all seven bits of s3; its low four bits are 11, and
  // 11 * 8 is 88.
  EXPECT_EQ(EncodeMail(f)[3], 127);
  EXPECT_EQ(EncodeMail(f)[12], 88);
}

TEST(EncodeMail, IgnoresSpecialFlagAndStoredChecksum) {
  MailFields f = StartRecord();
  const MailSymbols plain = EncodeMail(f);
  f.specialFlag = 9;
  f.checksum = 77;
  EXPECT_EQ(EncodeMail(f), plain);
  // Still the start record's 172, so neither the flag 9 nor the stored 77 enters the sum.
  EXPECT_EQ(MailChecksum(f), 172);
}

// Within the widths the checksum is 105 plus the bytes of the stream after it; this checks the
// formula table and the bit layout against each other on random records.
int32_t ChecksumFromStream(const MailSymbols& s) {
  // The order in which the symbols follow one another in the bit stream, each with its lowest bit
  // first. s9 and bit 0 of s6 come first and hold the checksum itself.
  constexpr int kOrder[kSymbolCount] = {9, 6, 2, 10, 8, 4, 14, 7, 0, 11, 15, 1, 16, 12, 3, 5, 13};
  std::vector<int> bits;
  for (int index : kOrder) {
    for (int b = 0; b < 7; ++b) bits.push_back((s[index] >> b) & 1);
  }
  int sum = 105;
  // Starts at bit 8 to leave the checksum out of its own sum. The 17 symbols give 119 bits, so the
  // last group has only 7, which the inner bound allows for. For the start record the nonzero
  // bytes are 5, 8, 16, 6, 96 and 192; with 105 they make 428, and the low byte is 172.
  for (std::size_t at = 8; at < bits.size(); at += 8) {
    for (std::size_t b = 0; b < 8 && at + b < bits.size(); ++b) sum += bits[at + b] << b;
  }
  return sum & 0xFF;
}

TEST(EncodeMail, PropertyEverySymbolIsSevenBitsAndTheTextIs38Bytes) {
  std::mt19937 random(20261222);
  std::uniform_int_distribution<uint32_t> any;
  for (int i = 0; i < 100000; ++i) {
    MailFields f;
    for (int32_t* field : {&f.objective, &f.specialFlag, &f.client, &f.target, &f.item, &f.rewardCode,
                           &f.rewardItem, &f.rewardArea, &f.mailText, &f.mailId, &f.dungeon, &f.floor,
                           &f.checksum}) {
      *field = static_cast<int32_t>(any(random));
    }
    const int32_t checksum = MailChecksum(f);
    ASSERT_GE(checksum, 0);
    ASSERT_LE(checksum, 255);
    const MailSymbols s = EncodeMail(f);
    for (uint8_t symbol : s) ASSERT_LE(symbol, 127);
    ASSERT_EQ(s[5], 0);
    ASSERT_EQ(s[13], 0);
    ASSERT_EQ(s[6] & 0x1E, 0x0A);  // the constant 5 in bits 1-4
    const std::string text = RenderPassword(s);
    // 17 symbols and 2 separators at two bytes each make 38. The groups have 5, 7 and 5 symbols,
    // which puts the separators at bytes 10 and 26.
    ASSERT_EQ(text.size(), kPasswordBytes);
    ASSERT_EQ(text.substr(10, 2), Sjis(u8"　"));
    ASSERT_EQ(text.substr(26, 2), Sjis(u8"　"));
  }
}

TEST(EncodeMail, PropertyChecksumMatchesTheStreamWithinTheWidths) {
  std::mt19937 random(7);
  // Keeps the low bits of the generator's output, so a value fills its field's width but need not
  // be a catalog row.
  auto within = [&random](int width) { return static_cast<int32_t>(random() & ((1u << width) - 1)); };
  for (int i = 0; i < 20000; ++i) {
    MailFields f;
    f.objective = within(3), f.client = within(9), f.target = within(9), f.item = within(8);
    f.rewardCode = within(4), f.rewardItem = within(8), f.rewardArea = within(6), f.mailText = within(8);
    f.mailId = within(16), f.dungeon = within(7), f.floor = within(7);
    const MailSymbols s = EncodeMail(f);
    ASSERT_EQ(MailChecksum(f), ChecksumFromStream(s)) << "record " << i;
  }
}

TEST(RenderPassword, EveryValueHasItsOwnCharacterAndTheSeparatorsStandFixed) {
  for (int v = 0; v < 128; ++v) {
    MailSymbols s{};
    // s0 is the first character of the text, so its two bytes are text[0] and text[1].
    s[0] = static_cast<uint8_t>(v);
    const std::string text = RenderPassword(s);
    EXPECT_EQ(static_cast<unsigned char>(text[0]), PasswordAlphabet[v].lead);
    EXPECT_EQ(static_cast<unsigned char>(text[1]), PasswordAlphabet[v].trail);
    // No symbol may render as the separator, since the scan passes over separators and the
    // character would be lost on reading.
    EXPECT_NE(AlphabetIndex(text[0], text[1]), kSeparatorIndex);
  }
}

}  // namespace
}  // namespace quorvel
