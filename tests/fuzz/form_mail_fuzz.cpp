// Fuzz target: the road of a created password, from the form to the decoder. Any bytes become a
// form state (hidden mode, eight list rows of any 16-bit value, in range or not, and three typed
// numbers read as the form reads its edits); the state is mapped to a record, judged for the status
// line, packed and rendered, and the password read back. Properties:
// - rows of lists that the objective or reward type switched off do not change the record;
// - the status line, of the form's mission and of the password read back, is at most two lines that
//   fit the status control;
// - the rendered password is 38 bytes and reads back as exactly the symbols it was made of; a record
//   whose every field fits its bits and names an existing row reads back as itself.
//
// Input: byte 0 the hidden-mode flag (bit 0); then eight 16-bit little-endian rows (objective,
// client, target, item, reward type, reward item, reward area, dungeon); then the floor, 文面 and
// ID texts, separated by zero bytes. Missing bytes count as zero. Written against the libFuzzer
// entry point, like the decoder's target.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "form/mail_from_form.h"
#include "form/form_fields.h"
#include "form/typed_number.h"
#include "validity/status_layout.h"
#include "validity/verdict_line.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/fuzz_property.h"
#include "tests/support/typed_numbers.h"

namespace {

using namespace quorvel;

using fuzz::Require;

using fuzz::Input;

void RequireStatusFits(const std::string& line) {
  Require(!line.empty(), "an empty status line");
  const size_t newline = line.find('\n');
  Require(newline == std::string::npos || line.find('\n', newline + 1) == std::string::npos,
          "a status line of more than two lines");
  const std::string_view text(line);
  Require(DisplayUnits(text.substr(0, newline)) <= kStatusLineUnits, "the status line's first line overflows");
  if (newline != std::string::npos) {
    Require(DisplayUnits(text.substr(newline + 1)) <= kStatusLineUnits, "the status line's second line overflows");
  }
}

bool FitsItsBits(int32_t value, int width) { return value >= 0 && value < (int32_t{1} << width); }

// Every field that creation writes (all but the special flag and the checksum).
bool EveryFieldFitsItsBits(const MailFields& f) {
  namespace w = field_width;
  return FitsItsBits(f.objective, w::kObjective) && FitsItsBits(f.client, w::kClient) &&
         FitsItsBits(f.target, w::kTarget) && FitsItsBits(f.item, w::kItem) &&
         FitsItsBits(f.rewardCode, w::kRewardCode) && FitsItsBits(f.rewardItem, w::kRewardItem) &&
         FitsItsBits(f.rewardArea, w::kRewardArea) && FitsItsBits(f.mailText, w::kMailText) &&
         FitsItsBits(f.mailId, w::kMailId) && FitsItsBits(f.dungeon, w::kDungeon) && FitsItsBits(f.floor, w::kFloor);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  MailFormState form;
  form.m_bHiddenMode = in.Byte() & 1;
  form.m_nObjective = in.Row();
  form.m_nClient = in.Row();
  form.m_nTarget = in.Row();
  form.m_nItem = in.Row();
  form.m_nRewardType = in.Row();
  form.m_nRewardItem = in.Row();
  form.m_nRewardArea = in.Row();
  form.m_nDungeon = in.Row();
  // Copies of exactly the texts' sizes, so that AddressSanitizer sees a read past one.
  const std::string floor(in.Text()), mailText(in.Text()), mailId(in.Text());
  form = WithTypedNumbers(form, test::TypedNumbers(floor, mailText, mailId));
  Require(form.m_bHiddenMode != 0 || (form.m_nMailText == 0 && form.m_nMailId == 0),
          "a mail text or ID counted outside hidden mode");

  const MailFields record = MailFieldsFromForm(form);
  MailFormState other = form;
  for (const FormFieldInfo& field : kFormFields) {
    if (field.kind == FieldKind::kList && !FieldEnabled(form, field.id)) other.*field.member = ~(form.*field.member);
  }
  Require(MailFieldsFromForm(other) == record, "a switched-off list's row reached the record");

  RequireStatusFits(CreatedMissionLine(record));

  const MailSymbols symbols = EncodeMail(record);
  const std::string password = RenderPassword(symbols);
  Require(password.size() == kPasswordBytes, "the password is not 19 double-byte characters");
  const auto decoded = DecodeMail(password);
  if (decoded) {
    Require(decoded->symbols == symbols, "the password reads back as other symbols");
    Require(decoded->echoLine == password, "the echo line of a created password differs from it");
    RequireStatusFits(AnalysedMissionLine(decoded->fields, decoded->symbols));
  }
  if (EveryFieldFitsItsBits(record) && WithinCatalogRanges(record)) {
    MailFields expected = record;
    expected.checksum = MailChecksum(record);
    Require(decoded && decoded->fields == expected, "a record that fits does not read back as itself");
  }
  return 0;
}
