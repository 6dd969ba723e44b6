// The form's mapping to a record, its field table and enable decision, and the reading of typed numbers.
#include <gtest/gtest.h>

#include <climits>

#include "codec/mail_codec.h"
#include "catalogs/catalogs.h"
#include "form/form_fields.h"
#include "form/mail_from_form.h"
#include "form/number_ranges.h"
#include "form/typed_number.h"
#include "tests/support/shift_jis_text.h"
#include "tests/support/typed_numbers.h"

namespace quorvel {
namespace {

// Runs the same chain for every case: form to record, record to encoded mail, encoded mail to
// password text. A wrong password can therefore come from any of the three steps; the record tests
// further down check the first one alone.
std::string PasswordOf(const MailFormState& form) { return RenderPassword(EncodeMail(MailFieldsFromForm(form))); }

struct FormCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table can capture nothing. Each one changes
  // only the members its case is about, and the rest keep the start state.
  void (*change)(MailFormState&);
  std::string password;
};

TEST(MailFieldsFromForm, FormStatesGiveTheGamesPasswords) {
  // The last cases pin what happens past a number's width. 70000 is 65536 + 4464, so the bit above
  // the ID's 16 lands in the dungeon and gives the password of dungeon 1 with ID 4464. In the same
  // way 文面 256 runs over its 8 bits into the ID. The mapping passes such values on unclamped, even
  // with hidden mode off.
  const FormCase cases[] = {
      {"start", [](MailFormState&) {}, Sjis(u8"００Ｆ０け　０＃Ｘ１Ｔ００　＞０１００")},
      {"target and item rows ignored for objective 0",
       [](MailFormState& f) { f.m_nTarget = 300, f.m_nItem = 5; }, Sjis(u8"００Ｆ０け　０＃Ｘ１Ｔ００　＞０１００")},
      {"objective 1 carries the target", [](MailFormState& f) { f.m_nObjective = 1, f.m_nTarget = 300; },
       Sjis(u8"００Ｆ０こ　０ＲＸＴヲ００　＞０１００")},
      {"objective 3 carries the item, not the target",
       [](MailFormState& f) { f.m_nObjective = 3, f.m_nTarget = 300, f.m_nItem = 5; },
       Sjis(u8"００Ｆ０「　０むＸ１ら００　＞００００")},
      {"reward type 2 pays the chosen item", [](MailFormState& f) { f.m_nRewardType = 2, f.m_nRewardItem = 67; },
       Sjis(u8"００Ｆ０け　０＃コ１Ｚ００　＞０エ００")},
      {"reward type 1 ignores the reward item row",
       [](MailFormState& f) { f.m_nRewardType = 1, f.m_nRewardItem = 100; }, Sjis(u8"００Ｆ０け　０＃Ｘ１タ００　＞０９００")},
      {"reward type 4 pays area 10 and item 77", [](MailFormState& f) { f.m_nRewardType = 4, f.m_nRewardArea = 0; },
       Sjis(u8"「０Ｆ０け　０！ち１Ａ００　＞０セ００")},
      {"hidden mode, widest find mission",
       [](MailFormState& f) {
         f.m_bHiddenMode = 1, f.m_nObjective = 3, f.m_nClient = 423, f.m_nItem = 239, f.m_nRewardType = 2;
         // 255 and 65535 fill the 8 bits of 文面 and the 16 bits of the ID without spilling into a
         // neighbour.
         f.m_nRewardItem = 239, f.m_nDungeon = 97, f.m_nFloor = 99, f.m_nMailText = 255, f.m_nMailId = 65535;
       },
       Sjis(u8"１んひ６キ　０ムモＮＶミん　Ｄ０キん（")},
      {"hidden mode, friend area 35",
       [](MailFormState& f) {
         f.m_bHiddenMode = 1, f.m_nObjective = 1, f.m_nClient = 423, f.m_nTarget = 300, f.m_nRewardType = 4;
         f.m_nRewardArea = 2, f.m_nDungeon = 63, f.m_nFloor = 99, f.m_nMailText = 255, f.m_nMailId = 65535;
       },
       Sjis(u8"すんひ６こ　０ＲちＴ）ミん　Ａ０セんん")},
      {"floor 0", [](MailFormState& f) { f.m_nFloor = 0; }, Sjis(u8"００Ｆ０け　０＃Ｘ１め００　００１００")},
      {"floor 12", [](MailFormState& f) { f.m_nFloor = 12; }, Sjis(u8"００Ｆ０け　０＃Ｘ１モ００　ひ０１００")},
      {"ID 70000 reaches the dungeon bits", [](MailFormState& f) { f.m_bHiddenMode = 1, f.m_nMailId = 70000; },
       Sjis(u8"０サＦ０け　０＃Ｘ１め００　＞０１ひ８")},
      {"ID 4464 in dungeon 1 is the same", [](MailFormState& f) { f.m_nMailId = 4464, f.m_nDungeon = 1; },
       Sjis(u8"０サＦ０け　０＃Ｘ１め００　＞０１ひ８")},
      {"文面 256 equals ID 1", [](MailFormState& f) { f.m_nMailText = 256; }, Sjis(u8"００Ｆ０け　０！Ｘ１Ｔ００　＞０１２０")},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new form for each case, since the changes would otherwise add up from one case to the
    // next.
    MailFormState form;
    c.change(form);
    EXPECT_EQ(PasswordOf(form), c.password);
  }
}

TEST(MailFieldsFromForm, StartStateRecordAndCodeTables) {
  const MailFields f = MailFieldsFromForm(MailFormState{});
  // Compares the whole record at once, so a changed default in any member shows up here.
  EXPECT_EQ(f, (MailFields{0, 0, 1, 1, 48, 0, 48, 0, 0, 0, 0, 3, 0}));
  // The record holds a code, not the row, for the reward type: row 2 is stored as 7, row 4 as 9.
  const int32_t codes[] = {0, 1, 7, 8, 9};
  for (int32_t row = 0; row < 5; ++row) {
    MailFormState form;
    form.m_nRewardType = row;
    // Set for every reward type, to show that the area reaches the record as 36 under row 4 and
    // reads 0 under the other four.
    form.m_nRewardArea = 3;
    const MailFields g = MailFieldsFromForm(form);
    EXPECT_EQ(g.rewardCode, codes[row]);
    EXPECT_EQ(g.rewardArea, row == 4 ? 36 : 0);
  }
}

// The mapping does not trust its caller for the table index: a row outside a code table reads as
// the table's first row, the form's start row, and never as memory beside the table.
TEST(MailFieldsFromForm, RowsOutsideTheCodeTablesReadAsTheFirstRow) {
  // 5 is the first row past the five codes. The extremes catch a bounds check that looks at one
  // end only or does arithmetic on the row before comparing.
  for (int32_t row : {-1, 5, 6, 1000, INT32_MIN, INT32_MAX}) {
    MailFormState form;
    form.m_nRewardType = row;
    EXPECT_EQ(MailFieldsFromForm(form), MailFieldsFromForm(MailFormState{})) << "reward type " << row;
  }
  MailFormState firstArea;
  // Without reward type 4 the record's area would be 0 whatever the row, and the area table would
  // not be exercised.
  firstArea.m_nRewardType = 4;
  // Row 3 still has its own area, 36, so 4 is the first row outside; all of these must give the 10
  // of row 0.
  for (int32_t row : {-1, 4, INT32_MIN, INT32_MAX}) {
    MailFormState form = firstArea;
    form.m_nRewardArea = row;
    EXPECT_EQ(MailFieldsFromForm(form).rewardArea, 10) << "reward area " << row;
  }
}

// Which fields count, for each objective and reward-type row and rows outside every rule (another
// program's list, a caller's bad row), and 文面 and ID by the hidden mode alone.
TEST(FieldEnabled, ObjectiveRewardTypeAndHiddenModeSwitchTheirFieldsOnly) {
  struct Row {
    int32_t row;
    // The expected answers for the pair of fields checked together: target and item in the first
    // loop, reward item and reward area in the second.
    bool first, second;
  };
  // Builds a new form for each question, so that only the one row under test differs from the
  // start state.
  auto enabled = [](void (*set)(MailFormState&, int32_t), int32_t row, FormField field) {
    MailFormState form;
    set(form, row);
    return FieldEnabled(form, field);
  };
  auto objective = [](MailFormState& f, int32_t row) { f.m_nObjective = row; };
  auto rewardType = [](MailFormState& f, int32_t row) { f.m_nRewardType = row; };
  // Objectives 1 and 2 use the target, 3 and 4 the item, and 0 neither. A row outside the list
  // switches both off and does not fall back to a neighbouring rule.
  for (Row r : {Row{0, false, false}, Row{1, true, false}, Row{2, true, false}, Row{3, false, true},
                Row{4, false, true}, Row{5, false, false}, Row{-1, false, false}, Row{INT32_MIN, false, false}}) {
    EXPECT_EQ(enabled(objective, r.row, FormField::kTarget), r.first) << r.row;
    EXPECT_EQ(enabled(objective, r.row, FormField::kItem), r.second) << r.row;
  }
  // Types 2 and 3 take the chosen item. Type 4 switches the area on but leaves the item list off,
  // because its item comes with the area: area 10 pays item 77 in the password cases.
  for (Row r : {Row{0, false, false}, Row{1, false, false}, Row{2, true, false}, Row{3, true, false},
                Row{4, false, true}, Row{5, false, false}, Row{-1, false, false}}) {
    EXPECT_EQ(enabled(rewardType, r.row, FormField::kRewardItem), r.first) << r.row;
    EXPECT_EQ(enabled(rewardType, r.row, FormField::kRewardArea), r.second) << r.row;
  }
  MailFormState form;
  for (int32_t hidden : {0, 1}) {
    form.m_bHiddenMode = hidden;
    EXPECT_EQ(FieldEnabled(form, FormField::kMailText), hidden == 1);
    EXPECT_EQ(FieldEnabled(form, FormField::kMailId), hidden == 1);
    for (FormField always : {FormField::kObjective, FormField::kClient, FormField::kRewardType, FormField::kDungeon,
                             FormField::kFloor}) {
      EXPECT_TRUE(FieldEnabled(form, always));
    }
  }
}

// A field that is switched off never reaches the record, whatever row it holds; one that is on does.
TEST(FieldEnabled, DecidesWhatReachesTheRecord) {
  for (int32_t objective = 0; objective < kObjectiveRows; ++objective) {
    for (int32_t rewardType = 0; rewardType < kRewardTypeRows; ++rewardType) {
      MailFormState form;
      form.m_nObjective = objective;
      form.m_nRewardType = rewardType;
      const MailFields record = MailFieldsFromForm(form);
      for (const FormFieldInfo& field : kFormFields) {
        // Typed numbers are left out because the equivalence below does not hold for them: the
        // mapping copies 文面 and ID even when hidden mode is off. WithTypedNumbers is the step that
        // sets them to 0.
        if (field.kind != FieldKind::kList) continue;
        MailFormState other = form;
        // Moves to the next row, and from the last row back to 0, so the changed row stays inside
        // the list. The list needs at least two rows for this to be a change.
        other.*field.member = (form.*field.member + 1) % field.rowCount;
        // Checks both directions: a field that is on must change the record, and one that is off
        // must leave it equal. A new rule in FieldEnabled therefore needs the same rule in the
        // mapping, and the reverse.
        EXPECT_EQ(MailFieldsFromForm(other) != record, FieldEnabled(form, field.id))
            << field.name << " with objective " << objective << ", reward type " << rewardType;
      }
    }
  }
}

TEST(FormFields, TableIsInFieldOrderWithTheCatalogsAndRanges) {
  const char* const names[] = {"objective", "client", "target",   "item",     "rewardType", "rewardItem",
                               "rewardArea", "dungeon", "floor", "mailText", "mailId"};
  // The names array must have an entry for each table row, so a new field has to be added there as
  // well, in the order of the FormField values.
  for (int32_t i = 0; i < kFormFieldCount; ++i) {
    const FormFieldInfo& field = kFormFields[i];
    EXPECT_EQ(static_cast<int32_t>(field.id), i);
    EXPECT_STREQ(field.name, names[i]);
    // The lists come first in the table and the typed numbers follow, so the index alone tells the
    // two apart.
    EXPECT_EQ(field.kind == FieldKind::kList, i < kFormListCount) << field.name;
    if (field.kind == FieldKind::kList) {
      EXPECT_EQ(field.range.min, 0);
      EXPECT_EQ(field.range.max, field.rowCount - 1);
    }
  }
  EXPECT_EQ(FieldInfo(FormField::kItem).rows, ItemCatalog);
  EXPECT_EQ(FieldInfo(FormField::kDungeon).rowCount, kDungeonRows);
  EXPECT_EQ(FieldInfo(FormField::kFloor).range.max, kFloorRange.max);
  EXPECT_EQ(FieldInfo(FormField::kMailId).kind, FieldKind::kHiddenModeNumber);
  EXPECT_EQ(std::string(FieldInfo(FormField::kItem).label), Sjis(u8"探す／届けるアイテム"));
}

// Each field's record member holds what the form chose wherever the field counts, and only the two
// lists whose rows the record holds as codes have none; each typed number of the password is the
// number of one field, with the same record member.
TEST(FormFields, RecordMembersAndTypedNumbersAreTheRecordsOwn) {
  for (int32_t objective = 0; objective < kObjectiveRows; ++objective) {
    for (int32_t rewardType = 0; rewardType < kRewardTypeRows; ++rewardType) {
      MailFormState form;
      // Hidden mode is on so that 文面 and ID count as enabled and are not skipped by the loop
      // below.
      form.m_bHiddenMode = 1;
      form.m_nObjective = objective, form.m_nRewardType = rewardType;
      // Values that no other field has, so that a member of another field cannot pass.
      form.m_nClient = 101, form.m_nTarget = 102, form.m_nItem = 103, form.m_nRewardItem = 104;
      // The floor ends at 99, so dungeon and floor take small values that still differ from each
      // other and from the rest.
      form.m_nDungeon = 15, form.m_nFloor = 16, form.m_nMailText = 107, form.m_nMailId = 108;
      const MailFields record = MailFieldsFromForm(form);
      for (const FormFieldInfo& field : kFormFields) {
        // A disabled field is skipped because the record need not hold its row then; a null member
        // marks a list stored as a code, which cannot be compared with the row.
        if (field.record == nullptr || !FieldEnabled(form, field.id)) continue;
        EXPECT_EQ(record.*field.record, form.*field.member)
            << field.name << " with objective " << objective << ", reward type " << rewardType;
      }
    }
  }
  EXPECT_EQ(FieldInfo(FormField::kRewardType).record, nullptr);
  EXPECT_EQ(FieldInfo(FormField::kRewardArea).record, nullptr);
  int typedFields = 0;
  for (const FormFieldInfo& field : kFormFields) {
    EXPECT_EQ(field.typed != nullptr, field.kind != FieldKind::kList) << field.name;
    // Lists end here, before the pointer is followed.
    if (field.typed == nullptr) continue;
    ++typedFields;
    // The entry must sit in kTypedNumberFields at the index of its own number, so that looking up
    // by number and going through the field reach the same entry.
    EXPECT_EQ(field.typed, &kTypedNumberFields[static_cast<int>(field.typed->number)]) << field.name;
    EXPECT_EQ(field.typed->field, field.record) << field.name;
  }
  EXPECT_EQ(typedFields, kTypedNumberCount);
  EXPECT_EQ(FieldInfo(FormField::kMailText).typed->number, TypedNumber::MailText);
  // Seven bits reach 127, enough for the highest floor, 99.
  EXPECT_EQ(FieldInfo(FormField::kFloor).typed->bits, 7);
}

// The three texts as creation reads them; 文面 and ID only in hidden mode. A number typed in UTF-8
// reads as the same characters in Shift-JIS do.
TEST(WithTypedNumbers, ReadsTheFloorAlwaysAndTheHiddenNumbersOnlyInHiddenMode) {
  MailFormState form;
  // Old values that must not survive: with hidden mode off both come back as 0, neither left at 9
  // nor read from the texts "34" and "56".
  form.m_nMailText = 9, form.m_nMailId = 9;
  const MailFormState plain = WithTypedNumbers(form, test::TypedNumbers("12", "34", "56"));
  EXPECT_EQ(plain.m_nFloor, 12);
  EXPECT_EQ(plain.m_nMailText, 0);
  EXPECT_EQ(plain.m_nMailId, 0);
  form.m_bHiddenMode = 1;
  // Reading does not clamp to the field's range: -1 and 70000 come through as typed, although 文面
  // ends at 255 and the ID at 65535.
  const MailFormState hidden = WithTypedNumbers(form, test::TypedNumbers(" 7x", "-1", "70000"));
  EXPECT_EQ(hidden.m_nFloor, 7);
  EXPECT_EQ(hidden.m_nMailText, -1);
  EXPECT_EQ(hidden.m_nMailId, 70000);
  struct Typed {
    std::string utf8;
    int32_t value;
  };
  // Bytes above 0x7F are neither space nor digit: before the 5 they give 0, after it they end the
  // number. The literal is split before "5" because the hex escape would otherwise take that digit
  // in.
  for (const Typed& t : {Typed{"\xE3\x80\x80" "5", 0}, Typed{"\xEF\xBC\x95", 0}, Typed{"5\xEF\xBC\x95", 5},
                         Typed{std::string(26, '9'), INT32_MAX}}) {
    EXPECT_EQ(ReadTypedNumber(t.utf8), t.value) << t.utf8;
    EXPECT_EQ(ReadTypedNumber(t.utf8), ReadTypedNumber(Sjis(reinterpret_cast<const char8_t*>(t.utf8.c_str()))));
  }
}

TEST(ReadTypedNumber, ReadsLikeStrtolOverNineteenBytesAndClampsTo32Bits) {
  struct Case {
    std::string text;
    int32_t value;
  };
  // Leading blanks, signs and zeros use up the 19 bytes too: eighteen zeros leave room for just
  // the 1 of "123". Nineteen nines already exceed the largest signed 64-bit value, so clamping
  // only after summing in 64 bits would be too late. The text with a zero byte is given its
  // length, so that the byte is really in the string and ends the number.
  const Case cases[] = {
      {"3", 3},
      {"", 0},
      {"abc", 0},
      {" 12abc", 12},
      {"\t\n\v\f\r 7", 7},
      {"-5", -5},
      {"+42", 42},
      {"-", 0},
      {"- 5", 0},
      {Sjis(u8"１２"), 0},                 // full-width digits are not digits
      {Sjis(u8"12３"), 12},
      {"65535", 65535},
      {"2147483647", INT32_MAX},
      {"2147483648", INT32_MAX},   // clamped, as strtol with a 32-bit long
      {"-2147483648", INT32_MIN},
      {"-2147483649", INT32_MIN},
      {"99999999999999999999999", INT32_MAX},
      {"000000000000000000123", 1},     // only 19 bytes are read
      {std::string(19, ' ') + "7", 0},  // the digit is the 20th byte
      {std::string(18, ' ') + "78", 7},
      {std::string("\x82\x50", 2), 0},  // a Shift-JIS double-byte character
      {std::string("5\0" "6", 3), 5},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadTypedNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(StepWithinRange, ArrowsStopAtTheEndsWhateverWasTyped) {
  struct Case {
    int32_t value, delta;
    NumberRange range;
    int32_t stepped;
  };
  // The typed value is brought into the range first, then stepped, then held at the ends: 0
  // becomes 2 and steps to 3, 150 becomes 99 and steps to 98. Stepping first would give 2 and 99
  // there, and would overflow at INT32_MAX + 1.
  const Case cases[] = {
      {3, -1, kFloorRange, 2},         {2, -1, kFloorRange, 2},      {98, +1, kFloorRange, 99},
      {99, +1, kFloorRange, 99},    {0, +1, kFloorRange, 3},     {150, -1, kFloorRange, 98},
      {INT32_MAX, +1, kFloorRange, 99}, {INT32_MIN, -1, kFloorRange, 2},
      {255, +1, kMailTextRange, 255}, {65534, +1, kMailIdRange, 65535}, {0, -1, kMailIdRange, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepWithinRange(c.value, c.delta, c.range), c.stepped) << c.value << " " << c.delta;
  }
}

}  // namespace
}  // namespace quorvel
