// Passwords whose expected values come from outside the core: every objective row, every reward-type
// row and friend area, rows that the rules switch off, the hidden-mode numbers and the typed floor,
// each with the password it must give, the record a decoder reads back and the report. The literals
// were worked out by tests/unit/oracle/reference_passwords.py, a packer of its own written from the
// record's layout and the alphabet, so a fault in the mapping, the packing or the decoding cannot
// move the expected values with it.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>

#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "form/mail_analysis.h"
#include "form/mail_from_form.h"
#include "form/typed_number.h"
#include "tests/support/shift_jis_text.h"
#include "tests/support/typed_numbers.h"

namespace quorvel {
namespace {

struct LiteralCase {
  const char* name;
  MailFormState form;  // the rows chosen; the three numbers come from the typed texts below
  const char* floor;
  const char* mailText;
  const char* mailId;
  MailFields record;  // what the form hands to packing, with the checksum packing computes
  const char8_t* password;
  MailFields decoded;  // what reading the password back gives: only the bits the password holds
  const char8_t* report;     // nullptr when the decoder refuses the password
  const char* refusedField;  // the field it refuses it for
};

const LiteralCase kCases[] = {
#include "tests/unit/oracle/literal_cases.inc"
};

MailFields WithoutChecksum(MailFields f) {
  f.checksum = 0;
  return f;
}

TEST(LiteralPasswords, TheFormGivesTheRecordAndThePasswordOfTheLayout) {
  for (const LiteralCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const MailFields fields = MailFieldsFromForm(WithTypedNumbers(c.form, test::TypedNumbers(c.floor, c.mailText, c.mailId)));
    EXPECT_EQ(fields, WithoutChecksum(c.record));
    EXPECT_EQ(MailChecksum(fields), c.record.checksum);
    const PasswordText password = RenderPassword(EncodeMail(fields));
    EXPECT_EQ(std::string(password), Sjis(c.password));
    EXPECT_EQ(std::strlen(password.c_str()), kPasswordBytes) << "the 38 bytes end in a zero byte";
  }
}

TEST(LiteralPasswords, ReadingThePasswordBackGivesTheRecordAndTheReport) {
  for (const LiteralCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string password = Sjis(c.password);
    DecodeRefusal why;
    const std::optional<DecodedMail> decoded = DecodeMail(password, &why);
    EXPECT_EQ(UnpackMail(EncodeMail(c.record)), c.decoded);
    if (c.refusedField != nullptr) {
      EXPECT_FALSE(decoded.has_value());
      EXPECT_EQ(why.kind, DecodeRefusal::Kind::kOutOfRange);
      ASSERT_NE(why.field, nullptr);
      EXPECT_STREQ(why.field, c.refusedField);
      continue;
    }
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(why.kind, DecodeRefusal::Kind::kNone);
    EXPECT_EQ(decoded->fields, c.decoded);
    EXPECT_EQ(std::string(decoded->echoLine), password);
    const MailAnalysis analysis = AnalyseMail(false, {password, true}, false);
    ASSERT_EQ(analysis.outcome, AnalysisOutcome::kReport);
    EXPECT_EQ(analysis.report, Sjis(c.report));
  }
}

// The bits a password holds for each field, as the layout has them; what the checks of typed numbers
// and the console program's tables of codes count with.
TEST(LiteralPasswords, FieldWidthsOfTheLayout) {
  namespace w = field_width;
  const int widths[] = {w::kObjective, w::kSpecialFlag, w::kClient,   w::kTarget,  w::kItem,
                        w::kRewardCode, w::kRewardItem,  w::kRewardArea, w::kMailText, w::kMailId,
                        w::kDungeon,   w::kFloor,       w::kChecksum};
  const int layout[] = {3, 4, 9, 9, 8, 4, 8, 6, 8, 16, 7, 7, 8};
  for (std::size_t i = 0; i < std::size(layout); ++i) EXPECT_EQ(widths[i], layout[i]) << "field " << i;
}

}  // namespace
}  // namespace quorvel
