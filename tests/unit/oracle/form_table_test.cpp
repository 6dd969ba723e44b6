// The form's field table against what stands outside the core: each list offers the rows of its
// catalog's data file, in file order, and each number offers none, with the arrows' ranges the
// window's up-downs are given.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "form/form_fields.h"
#include "tests/support/shift_jis_text.h"

namespace quorvel {
namespace {

std::vector<std::string> DataFileRows(const std::string& name) {
  std::ifstream data(std::string(QUORVEL_CATALOG_DATA_DIR "/") + name + ".txt", std::ios::binary);
  std::vector<std::string> rows;
  for (std::string line; std::getline(data, line);) {
    rows.push_back(Sjis(std::u8string_view(reinterpret_cast<const char8_t*>(line.data()), line.size())));
  }
  return rows;
}

TEST(FormTable, ListsOfferTheirDataFilesAndNumbersNoRows) {
  struct Expected {
    const char* name;
    const char8_t* label;
    const char* dataFile;  // lists; nullptr for numbers
    FieldKind kind;
    NumberRange range;  // numbers
  };
  const Expected expected[kFormFieldCount] = {
      {"objective", u8"目的", "objectives", FieldKind::kList, {}},
      {"client", u8"依頼主", "species", FieldKind::kList, {}},
      {"target", u8"救助対象", "species", FieldKind::kList, {}},
      {"item", u8"探す／届けるアイテム", "items", FieldKind::kList, {}},
      {"rewardType", u8"報酬の種類", "reward_types", FieldKind::kList, {}},
      {"rewardItem", u8"報酬アイテム", "items", FieldKind::kList, {}},
      {"rewardArea", u8"報酬エリア", "reward_areas", FieldKind::kList, {}},
      {"dungeon", u8"ダンジョン", "dungeons", FieldKind::kList, {}},
      {"floor", u8"フロア", nullptr, FieldKind::kNumber, {2, 99}},
      {"mailText", u8"文面", nullptr, FieldKind::kHiddenModeNumber, {0, 255}},
      {"mailId", u8"ID", nullptr, FieldKind::kHiddenModeNumber, {0, 65535}},
  };
  for (int32_t i = 0; i < kFormFieldCount; ++i) {
    const FormFieldInfo& field = kFormFields[i];
    const Expected& e = expected[i];
    SCOPED_TRACE(e.name);
    EXPECT_STREQ(field.name, e.name);
    EXPECT_EQ(std::string(field.label), Sjis(e.label));
    EXPECT_EQ(field.kind, e.kind);
    if (e.dataFile == nullptr) {
      EXPECT_EQ(field.rows, nullptr);
      EXPECT_EQ(field.rowCount, 0);
      EXPECT_EQ(field.range.min, e.range.min);
      EXPECT_EQ(field.range.max, e.range.max);
      continue;
    }
    const std::vector<std::string> rows = DataFileRows(e.dataFile);
    ASSERT_FALSE(rows.empty()) << e.dataFile;
    ASSERT_EQ(field.rowCount, static_cast<int32_t>(rows.size()));
    for (int32_t row = 0; row < field.rowCount; ++row) EXPECT_EQ(std::string(field.rows[row]), rows[row]) << row;
    EXPECT_EQ(field.range.min, 0);
    EXPECT_EQ(field.range.max, field.rowCount - 1);
  }
}

// The rows the lists show when the window opens, and the floor's start text: those of switched-off
// lists too, which show again as they were when their list is switched on.
TEST(FormTable, StartState) {
  const MailFormState start;
  const int32_t expected[] = {0, 0, 1, 1, 55, 0, 67, 0, 0, 0, 0, 3};
  const int32_t actual[] = {start.m_bHiddenMode, start.m_nObjective, start.m_nClient,   start.m_nTarget,
                            start.m_nItem,       start.m_nRewardType, start.m_nRewardItem, start.m_nRewardArea,
                            start.m_nMailText,   start.m_nMailId,     start.m_nDungeon,  start.m_nFloor};
  for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(actual[i], expected[i]) << "member " << i;
}

}  // namespace
}  // namespace quorvel
