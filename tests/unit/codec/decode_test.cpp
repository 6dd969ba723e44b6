// Reading typed passwords: every form a user types, every scan rule, the count and the range checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "tests/support/shift_jis_text.h"
#include "tests/unit/codec/start_record.h"
#include "codec/password_alphabet.h"
#include "codec/password_scan.h"
#include "tests/support/start_mission.h"
#include "text/shift_jis.h"

namespace quorvel {
namespace {

// The record that the form gives at start, and its password, the start password.
const std::string kStartPassword = Sjis(test::kStartPasswordUtf8);

using test_records::StartRecord;

std::vector<int> Scan(std::string_view text) {
  const ScannedSymbols scanned = ScanPassword(text);
  return {scanned.values.begin(), scanned.values.begin() + scanned.count};
}

std::string Password(const MailFields& fields) { return RenderPassword(EncodeMail(fields)); }

TEST(DecodeMail, TheStartPasswordReadsAlikeInEveryTypedForm) {
  const std::string forms[] = {
      kStartPassword,
      Sjis(u8"00F0け 0#X1T00 >0100"),
      Sjis(u8"OOF0け-O#X1TOO->O1OO"),
      Sjis(u8"００Ｆ０け０＃Ｘ１Ｔ００＞０１００"),                // without the full-width spaces
      Sjis(u8"0 0 F 0 け - 0 # X 1 T 0 0 - > 0 1 0 0"),          // spaces and hyphens between characters
      Sjis(u8"  ００Ｆ０け　　０＃Ｘ１Ｔ００　　＞０１００  "),  // extra separators, leading and trailing
  };
  for (const std::string& typed : forms) {
    SCOPED_TRACE(typed);
    const auto decoded = DecodeMail(typed);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->fields, StartRecord());
    EXPECT_EQ(decoded->echoLine, kStartPassword);
  }
}

TEST(DecodeMail, TheOtherWorkedExamplesGiveTheirRecords) {
  struct Case {
    std::string typed;
    MailFields fields;
  };
  const Case cases[] = {
      {Sjis(u8"１んひ６キ　０ムモＮＶミん　Ｄ０キん（"), {3, 0, 423, 423, 239, 7, 239, 0, 255, 65535, 97, 99, 174}},
      {Sjis(u8"すんひ６こ　０ＲちＴ）ミん　Ａ０セんん"), {1, 0, 423, 300, 48, 9, 77, 35, 255, 65535, 63, 99, 16}},
      // The same two with ASCII and half-width katakana where they exist.
      {Sjis(u8"1んひ6ｷ 0ﾑﾓNVﾐん D0ｷん("), {3, 0, 423, 423, 239, 7, 239, 0, 255, 65535, 97, 99, 174}},
      {Sjis(u8"すんひ6こ-0RちT)ﾐん-A0ｾんん"), {1, 0, 423, 300, 48, 9, 77, 35, 255, 65535, 63, 99, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto decoded = DecodeMail(c.typed);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->fields, c.fields);
    EXPECT_EQ(decoded->echoLine, RenderPassword(EncodeMail(c.fields)));
  }
}

// Each row of the scan, on one character or a short run of them.
TEST(ScanPassword, ReadsEachKindOfCharacterAsTheScanRulesSay) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<int> symbols;
  };
  const std::vector<Case> cases = {
      {"ASCII digits", "0123456789", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"ASCII capitals A-N", "ABCDEFGHJKLMN", {27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39}},
      {"ASCII capitals P-Z", "PQRSTUVWXYZ", {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50}},
      {"ASCII I has no full-width symbol", "I", {}},
      {"ASCII signs", "!#$%&()*?@+=>", {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 23, 24}},
      {"full-width signs", Sjis(u8"！＃＄％＆（）＊？＠「」＋＝＞♀♂"), {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}},
      {"lower case is not converted", "abcdefghijklmnopqrstuvwxyz", {}},
      {"other ASCII is passed over", " \"',-./:;<[\\]^_`{|}~\t\r\n", {}},
      {"control bytes and NUL", std::string("\x00\x01\x1F\x7F", 4), {}},
      {"0x80 and 0xF0-0xFF are single bytes", "\x80\xF0\xF5\xFC\xFD\xFE\xFF", {}},
      {"a byte of 0xF0-0xFF leaves the next byte to itself", "\xF0\x82\x4F", {0}},
      {"0x80 leaves the next byte to itself", "\x80\x82\x60", {27}},
      {"the separator is no symbol", Sjis(u8"　"), {}},
      {"outside the alphabet but for Ｏ, which reads as ０", Sjis(u8"ＩｉァヘクＯ亜■§"), {0}},
      {"hiragana of the alphabet", Sjis(u8"あいえおかきけこさすせそたちつてとなにぬ"),
       {51, 53, 56, 58, 60, 62, 64, 66, 68, 70, 72, 74, 75, 77, 79, 80, 82, 84, 86, 88}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Scan(c.text), c.symbols);
  }
}

TEST(ScanPassword, AppliesEachLookAlikeSubstitutionOnce) {
  EXPECT_EQ(Scan(Sjis(u8"Ｏ")), std::vector<int>{0});  // full-width O reads as zero
  EXPECT_EQ(Scan("O"), std::vector<int>{0});   // ASCII O first becomes Ｏ, then zero
  EXPECT_EQ(Scan(Sjis(u8"×")), std::vector<int>{48});  // the multiplication sign reads as Ｘ
  EXPECT_EQ(Scan(Sjis(u8"二")), std::vector<int>{87});  // the kanji two reads as the katakana ニ
  EXPECT_EQ(Scan("o"), std::vector<int>{});    // lower case has no substitution
}

TEST(DecodeMail, TheEchoLineShowsTheSubstitutedCharacters) {
  const auto decoded = DecodeMail(Sjis(u8"OOF0け　O#×1TO二　>O1OO"));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->echoLine, Sjis(u8"００Ｆ０け　０＃Ｘ１Ｔ０ニ　＞０１００"));
  EXPECT_EQ(decoded->fields.mailText, 87);  // s11 is ニ, symbol 87
}

// A text in the shown form is read straight, without the lenient scan: it must give what the scan
// gives, on shown texts and on ones one character away from that form (a look-alike, a character
// outside the alphabet, a separator in the wrong place, a half-width character).
TEST(DecodeMail, TheShownFormReadsAsTheScanReadsIt) {
  const std::string replacements[] = {Sjis(u8"Ｏ"), Sjis(u8"×"), Sjis(u8"二"), Sjis(u8"　"), Sjis(u8"ａ"), Sjis(u8"ヴ"), "0 "};
  std::mt19937 random(3);
  int wholeAndChanged = 0;
  for (int round = 0; round < 3000; ++round) {
    MailSymbols symbols;
    for (uint8_t& v : symbols) v = static_cast<uint8_t>(random() % 128);
    std::string text = RenderPassword(symbols);
    if (round % 3 != 0) text.replace(2 * (random() % 19), 2, replacements[random() % std::size(replacements)]);
    const ScannedSymbols scanned = ScanPassword(text);
    MailSymbols read{};
    std::copy_n(scanned.values.begin(), kSymbolCount, read.begin());
    const bool whole = scanned.count == kSymbolCount && WithinCatalogRanges(UnpackMail(read));
    const auto decoded = DecodeMail(text);
    ASSERT_EQ(decoded.has_value(), whole) << "round " << round;
    if (!whole) continue;
    EXPECT_EQ(decoded->symbols, read) << "round " << round;
    EXPECT_EQ(decoded->fields, UnpackMail(read)) << "round " << round;
    EXPECT_EQ(decoded->echoLine, RenderPassword(read)) << "round " << round;
    wholeAndChanged += round % 3 != 0;
  }
  EXPECT_GT(wholeAndChanged, 100);
}

// The characters passed over are named when the text is a password or one character from one, but
// not the spaces and dashes typed between groups; an ASCII one in full width, each once.
TEST(SkippedCharacters, NamesWhatAPlayerMeantAsAPasswordCharacter) {
  const struct {
    const char8_t* text;
    std::vector<std::u8string> skipped;
  } cases[] = {
      {u8"00F0け 0SX6チ6y0 P010>", {u8"ｙ"}},                        // 17 symbols and a lower-case y
      {u8"00F0け 0SX6チy0 P010>", {u8"ｙ"}},                         // 16: the y for a character
      {u8"00F0け-0SX6チ60ー P010> ", {}},                            // separators only
      {u8"００Ｆ０け　０ＳＸ６チ６０　Ｐ０１０＞", {}},              // the shown form
      {u8"00F0け 0SX6チ6漢0 P010>yzy", {u8"漢", u8"ｙ", u8"ｚ"}},     // each once, in order
      {u8"y0", {}},                                                   // no password meant
  };
  for (const auto& c : cases) {
    std::vector<std::string> expected;
    for (const std::u8string& e : c.skipped) expected.push_back(Sjis(e));
    EXPECT_EQ(SkippedCharacters(Sjis(c.text)), expected) << Utf8FromShiftJis(Sjis(c.text));
  }
  EXPECT_EQ(SkippedCharactersNote(Sjis(u8"00F0け 0SX6チ6y0 P010>")), Sjis(u8"ｙは使えない文字なので読み飛ばしました"));
  EXPECT_EQ(SkippedCharactersNote(Sjis(u8"00F0け 0SX6チ6漢0 P010>y")), Sjis(u8"漢、ｙは使えない文字なので読み飛ばしました"));
  EXPECT_EQ(SkippedCharactersNote(Sjis(u8"00F0け 0SX6チ60 P010>")), "");
}

// Every byte 0xA0-0xDF: the half-width katakana whose full-width forms the alphabet holds, the
// ones it does not hold, and the voiced-sound marks, which are dropped.
TEST(ScanPassword, ReadsHalfWidthKatakanaAsTheirFullWidthForms) {
  const std::string halfWidth = Sjis(u8"｢｣ｦｱｲｳｴｵｶｷｹｺｻｽｾﾀﾁﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾎﾏﾐﾑﾒﾓﾔﾕﾖﾙﾛ");
  const std::string fullWidth = Sjis(u8"「」ヲアイウエオカキケコサスセタチテトナニヌネノハヒフホマミムメモヤユヨルロ");
  const std::string outside = std::string("\xA0") + Sjis(u8"｡､･ｧｨｩｪｫｬｭｮｯｰｸｼｿﾂﾍﾗﾘﾚﾜﾝﾞﾟ");
  ASSERT_EQ(2 * halfWidth.size(), fullWidth.size());
  std::vector<bool> seen(0x40, false);
  for (std::size_t i = 0; i < halfWidth.size(); ++i) {
    SCOPED_TRACE(i);
    const std::vector<int> expected = Scan(fullWidth.substr(2 * i, 2));
    ASSERT_EQ(expected.size(), 1u);
    EXPECT_EQ(Scan(halfWidth.substr(i, 1)), expected);
    seen[static_cast<unsigned char>(halfWidth[i]) - 0xA0] = true;
  }
  for (char b : outside) {
    EXPECT_EQ(Scan(std::string(1, b)), std::vector<int>{}) << static_cast<int>(static_cast<unsigned char>(b));
    seen[static_cast<unsigned char>(b) - 0xA0] = true;
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 0x40) << "every byte 0xA0-0xDF is covered";

  // A voiced-sound mark is dropped: ｶﾞ reads as カ, ﾎﾟ as ホ.
  EXPECT_EQ(Scan(Sjis(u8"ｶﾞﾎﾟ")), (std::vector<int>{61, 101}));
  EXPECT_TRUE(DecodeMail(Sjis(u8"1んひ6ｷﾞ 0ﾑﾞﾓNVﾐん D0ｷﾟん(")).has_value());
}

// A naive byte search would find an alphabet character that straddles two characters: each text
// here holds one at byte level (82 62 "Ｃ", 83 65 "テ", 81 94 "＃"), but none as a whole character.
TEST(ScanPassword, NeverMatchesAtATrailByte) {
  EXPECT_EQ(Scan(Sjis(u8"唐b")), std::vector<int>{});  // 93 82 | 62
  EXPECT_EQ(Scan(Sjis(u8"宴e")), std::vector<int>{});  // 89 83 | 65
  EXPECT_EQ(Scan(Sjis(u8"梶能")), std::vector<int>{});  // 8A 81 | 94 5C
  // The same characters before each character of a password take nothing from it.
  std::string interleaved;
  for (std::size_t i = 0; i < kStartPassword.size(); i += 2) {
    interleaved += Sjis(u8"唐梶");
    interleaved.append(kStartPassword, i, 2);
  }
  const auto decoded = DecodeMail(interleaved);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->fields, StartRecord());
}

// The text is held in a buffer of exactly its size, so that AddressSanitizer sees any read past it.
std::optional<DecodedMail> DecodeExact(const std::string& text) {
  auto buffer = std::make_unique<char[]>(text.size());
  std::copy(text.begin(), text.end(), buffer.get());
  return DecodeMail(std::string_view(buffer.get(), text.size()));
}

TEST(DecodeMail, PassesOverALeadByteAtTheEndWithoutReadingPastTheText) {
  const std::string password = kStartPassword;
  EXPECT_TRUE(DecodeExact(password + "\x82").has_value());
  EXPECT_TRUE(DecodeExact(password + "\xEF").has_value());
  // The last character cut after its lead byte leaves 16 symbols.
  EXPECT_FALSE(DecodeExact(password.substr(0, password.size() - 1)).has_value());
  EXPECT_EQ(Scan("\x82"), std::vector<int>{});
}

TEST(DecodeMail, AnyCountButSeventeenFails) {
  const std::string password = kStartPassword;
  const std::string sixteen = password.substr(0, password.size() - 2);
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"only separators and junk", Sjis(u8"　 -　abc")},
      {"16", sixteen},
      {"18", password + Sjis(u8"０")},
      {"20", password + Sjis(u8"０１２")},
      {"25", password + Sjis(u8"ＡＢＣＤＥＦＧＨ")},
      {"16 and a foreign character", sixteen + Sjis(u8"§")},
      {"two passwords", password + password},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(DecodeExact(c.text).has_value());
  }
}

// A paste of any length is read to its end (or to the 20th symbol) without trouble.
TEST(DecodeMail, ALongPasteIsReadWhole) {
  std::string junk;
  for (int i = 0; i < 25000; ++i) junk += Sjis(u8"x§唐 ");  // 100,000 characters, none a symbol
  EXPECT_FALSE(DecodeExact(junk).has_value());
  const auto decoded = DecodeExact(junk + kStartPassword + junk);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->fields, StartRecord());
  EXPECT_FALSE(DecodeExact(std::string(100000, '0')).has_value());
}

TEST(DecodeMail, ReportsAPasswordWhoseChecksumWasChanged) {
  // s9 (checksum bits 0-6) is the 11th character, "Ｔ" (44); "Ａ" (27) stores 27 + 128.
  const auto decoded = DecodeMail(Sjis(u8"００Ｆ０け　０＃Ｘ１Ａ００　＞０１００"));
  ASSERT_TRUE(decoded.has_value());
  MailFields expected = StartRecord();
  expected.checksum = 155;
  EXPECT_EQ(decoded->fields, expected);
}

// Each catalog field fails at its first value past the catalog and at the top of its width; its
// last row is accepted. Fields without a range check pass at the top of their widths.
TEST(DecodeMail, RangeChecksFailAtTheFirstValuePastEachCatalog) {
  struct Case {
    const char* name;
    int32_t MailFields::*field;
    int32_t lastAccepted;
    int32_t topOfWidth;
  };
  const Case checked[] = {
      {"objective", &MailFields::objective, 4, 7},   {"client", &MailFields::client, 423, 511},
      {"target", &MailFields::target, 423, 511},     {"item", &MailFields::item, 239, 255},
      {"rewardCode", &MailFields::rewardCode, 9, 15}, {"rewardItem", &MailFields::rewardItem, 239, 255},
      {"dungeon", &MailFields::dungeon, 97, 127},
  };
  for (const Case& c : checked) {
    SCOPED_TRACE(c.name);
    MailFields f = StartRecord();
    f.*c.field = c.lastAccepted;
    f.checksum = MailChecksum(f);
    const auto accepted = DecodeMail(Password(f));
    ASSERT_TRUE(accepted.has_value());
    EXPECT_EQ(accepted->fields, f);
    for (int32_t value : {c.lastAccepted + 1, c.topOfWidth}) {
      f.*c.field = value;
      EXPECT_FALSE(DecodeMail(Password(f)).has_value()) << value;
    }
  }
  const Case unchecked[] = {
      {"rewardArea", &MailFields::rewardArea, 63, 63}, {"mailText", &MailFields::mailText, 255, 255},
      {"mailId", &MailFields::mailId, 65535, 65535},   {"floor", &MailFields::floor, 127, 127},
  };
  for (const Case& c : unchecked) {
    SCOPED_TRACE(c.name);
    MailFields f = StartRecord();
    f.*c.field = c.topOfWidth;
    f.checksum = MailChecksum(f);
    const auto decoded = DecodeMail(Password(f));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->fields, f);
  }
}

TEST(DecodeMail, EveryRewardCodeUpToNineIsAccepted) {
  for (int32_t code = 0; code <= 9; ++code) {
    MailFields f = StartRecord();
    f.rewardCode = code;
    const auto decoded = DecodeMail(Password(f));
    ASSERT_TRUE(decoded.has_value()) << code;
    EXPECT_EQ(decoded->fields.rewardCode, code);
  }
}

// Bits that creation never sets but a typed password can: the special-mission flag is read and
// shown, the reserved bits of s3 and the constant bits of s6 and s5, s13 are ignored.
TEST(UnpackMail, ReadsTheSpecialFlagAndIgnoresTheUnusedBits) {
  MailSymbols s = EncodeMail(StartRecord());
  const MailFields plain = UnpackMail(s);
  s[2] |= 0x0F << 1;  // specialFlag 15
  EXPECT_EQ(UnpackMail(s).specialFlag, 15);
  s[2] &= ~(0x0F << 1);
  s[3] |= 0x78;   // reserved bits 3-6
  s[6] &= ~0x1E;  // the constant 5 cleared
  s[5] = 127;
  s[13] = 127;
  EXPECT_EQ(UnpackMail(s), plain);
}

}  // namespace
}  // namespace quorvel
