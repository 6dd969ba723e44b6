// Creation and analysis against each other: every password that creation makes from a record
// within the widths reads back as that record, as shown and as a user retypes it.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "catalogs/catalogs.h"
#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "codec/mail_report.h"
#include "tests/support/shift_jis_text.h"

namespace quorvel {
namespace {

struct PackedField {
  const char* name;
  int32_t MailFields::*field;
  int width;
  int32_t highestAccepted;  // the analysis accepts 0..highestAccepted
};

// Every field that creation packs; specialFlag and checksum are not among them.
const PackedField kPackedFields[] = {
    {"objective", &MailFields::objective, 3, kObjectiveRows - 1},
    {"client", &MailFields::client, 9, kSpeciesRows - 1},
    {"target", &MailFields::target, 9, kSpeciesRows - 1},
    {"item", &MailFields::item, 8, kItemRows - 1},
    {"rewardCode", &MailFields::rewardCode, 4, kPaymentCodes - 1},
    {"rewardItem", &MailFields::rewardItem, 8, kItemRows - 1},
    {"rewardArea", &MailFields::rewardArea, 6, 63},
    {"mailText", &MailFields::mailText, 8, 255},
    {"mailId", &MailFields::mailId, 16, 65535},
    {"dungeon", &MailFields::dungeon, 7, kDungeonRows - 1},
    {"floor", &MailFields::floor, 7, 127},
};

// A random record that the analysis accepts, with the checksum that creation computes.
MailFields RandomAcceptedRecord(std::mt19937& random) {
  MailFields f;
  for (const PackedField& packed : kPackedFields) {
    f.*packed.field = std::uniform_int_distribution<int32_t>(0, packed.highestAccepted)(random);
  }
  f.checksum = MailChecksum(f);
  return f;
}

// What a user may type for each character of a shown password. The separator may be left out.
class Retyper {
 public:
  Retyper() {
    AddPairs(Sjis(u8"０１２３４５６７８９"), "0123456789");
    AddPairs(Sjis(u8"ＡＢＣＤＥＦＧＨＪＫＬＭＮＰＱＲＳＴＵＶＷＸＹＺ"), "ABCDEFGHJKLMNPQRSTUVWXYZ");
    AddPairs(Sjis(u8"！＃＄％＆（）＊？＠＋＝＞"), "!#$%&()*?@+=>");
    AddPairs(Sjis(u8"「」ヲアイウエオカキケコサスセタチテトナニヌネノハヒフホマミムメモヤユヨルロ"),
             Sjis(u8"｢｣ｦｱｲｳｴｵｶｷｹｺｻｽｾﾀﾁﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾎﾏﾐﾑﾒﾓﾔﾕﾖﾙﾛ"));
    for (const std::string& alike : {Sjis(u8"Ｏ"), std::string("O")}) alternatives_[Sjis(u8"０")].push_back(alike);
    alternatives_[Sjis(u8"Ｘ")].push_back(Sjis(u8"×"));
    alternatives_[Sjis(u8"ニ")].push_back(Sjis(u8"二"));
    for (const std::string& separator : {std::string(), std::string(" "), std::string("-"), Sjis(u8"　　"), std::string(" - ")}) alternatives_[Sjis(u8"　")].push_back(separator);
  }

  std::string Retype(const std::string& shown, std::mt19937& random) const {
    static const std::string kJunk[] = {"", "", "", " ", "x", Sjis(u8"唐"), Sjis(u8"ﾞ"), "\xF5"};
    std::string typed;
    for (std::size_t i = 0; i + 1 < shown.size(); i += 2) {
      const std::string character = shown.substr(i, 2);
      const auto found = alternatives_.find(character);
      const std::size_t choices = found == alternatives_.end() ? 0 : found->second.size();
      const std::size_t pick = std::uniform_int_distribution<std::size_t>(0, choices)(random);
      typed += pick == 0 ? character : found->second[pick - 1];
      typed += kJunk[std::uniform_int_distribution<std::size_t>(0, std::size(kJunk) - 1)(random)];
    }
    return typed;
  }

 private:
  void AddPairs(const std::string& fullWidth, const std::string& typed) {
    const std::size_t typedWidth = typed.size() * 2 == fullWidth.size() ? 1 : 2;
    ASSERT_EQ(fullWidth.size() / 2 * typedWidth, typed.size());
    for (std::size_t i = 0; i < fullWidth.size() / 2; ++i) {
      alternatives_[fullWidth.substr(2 * i, 2)].push_back(typed.substr(i * typedWidth, typedWidth));
    }
  }

  std::map<std::string, std::vector<std::string>> alternatives_;
};

TEST(RoundTrip, PropertyRandomRecordsReadBackAsShownAndAsRetyped) {
  std::mt19937 random(20261222);
  const Retyper retyper;
  for (int i = 0; i < 20000; ++i) {
    const MailFields f = RandomAcceptedRecord(random);
    const std::string shown = RenderPassword(EncodeMail(f));
    const auto decoded = DecodeMail(shown);
    ASSERT_TRUE(decoded.has_value()) << shown;
    ASSERT_EQ(decoded->fields, f) << shown;
    ASSERT_EQ(decoded->echoLine, shown);
    ASSERT_EQ(decoded->symbols, EncodeMail(f)) << shown;

    const std::string typed = retyper.Retype(shown, random);
    const auto retyped = DecodeMail(typed);
    ASSERT_TRUE(retyped.has_value()) << typed;
    ASSERT_EQ(retyped->fields, f) << typed;
    ASSERT_EQ(retyped->echoLine, shown) << typed;
  }
}

// Each field over its whole width, the others random: accepted exactly up to its last row, and
// then read back unchanged in every field.
TEST(RoundTrip, ExhaustiveOverEachFieldsWidth) {
  std::mt19937 random(7);
  for (const PackedField& packed : kPackedFields) {
    SCOPED_TRACE(packed.name);
    for (int32_t value = 0; value < (1 << packed.width); ++value) {
      MailFields f = RandomAcceptedRecord(random);
      f.*packed.field = value;
      f.checksum = MailChecksum(f);
      const auto decoded = DecodeMail(RenderPassword(EncodeMail(f)));
      ASSERT_EQ(decoded.has_value(), value <= packed.highestAccepted) << value;
      if (decoded) {
        ASSERT_EQ(decoded->fields, f) << value;
      }
    }
  }
}

// Creation never writes the special-mission flag, but a password can carry it in s2 bits 1-4.
TEST(RoundTrip, ExhaustiveOverTheSpecialFlag) {
  std::mt19937 random(11);
  for (int32_t flag = 0; flag < 16; ++flag) {
    MailFields f = RandomAcceptedRecord(random);
    MailSymbols symbols = EncodeMail(f);
    symbols[2] = static_cast<uint8_t>(symbols[2] | flag << 1);
    f.specialFlag = flag;
    const auto decoded = DecodeMail(RenderPassword(symbols));
    ASSERT_TRUE(decoded.has_value()) << flag;
    EXPECT_EQ(decoded->fields, f) << flag;
  }
}

// Typed numbers beyond 7 bits: the floor reads back modulo 128.
TEST(RoundTrip, AFloorBeyondSevenBitsReadsBackModulo128) {
  MailFields f{0, 0, 1, 1, 48, 0, 48, 0, 0, 0, 0, 0, 0};
  for (int32_t floor : {128, 200, 1000, 99 + 128 * 5}) {
    f.floor = floor;
    const auto decoded = DecodeMail(RenderPassword(EncodeMail(f)));
    ASSERT_TRUE(decoded.has_value()) << floor;
    EXPECT_EQ(decoded->fields.floor, floor % 128) << floor;
    EXPECT_EQ(decoded->fields.checksum, MailChecksum(f)) << floor;
  }
}

}  // namespace
}  // namespace quorvel
