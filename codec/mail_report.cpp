// The report's names and its text. The names of payments and areas belong to the report, not to the
// form's lists: a password may carry codes that the form never offers, and the report names them too.
// Texts are u8 literals, compiled as their code page 932 bytes (cmake/QuorvelText.cmake).
#include "codec/mail_report.h"

#include <charconv>

#include "catalogs/catalogs.h"

namespace quorvel {

const char* const PaymentNames[kPaymentCodes] = {
    u8"ポケ", u8"ポケその他", u8"アイテム", u8"アイテムその他", "???",
    u8"ポケ", u8"ポケその他", u8"アイテム", u8"アイテムその他", u8"ともだちエリア",
};

// The list spells the area of code 14 "あおぞら草原"; the report spells it in kanji.
const RewardAreaEntry RewardAreaNames[kRewardAreaNames] = {
    {10, u8"つくよみの山"},
    {14, u8"青空草原"},
    {35, u8"龍の洞窟"},
    {36, u8"岩石の洞窟"},
};

const char InvalidPasswordMessage[] = u8"無効なパスワード。\n誤字脱字がないか確認してください。";

const char* PaymentName(int32_t rewardCode) {
  if (rewardCode < 0 || rewardCode >= kPaymentCodes) return "???";
  return PaymentNames[rewardCode];
}

const char* RewardAreaName(int32_t areaCode) {
  for (const RewardAreaEntry& area : RewardAreaNames) {
    if (area.code == areaCode) return area.name;
  }
  return u8"（なし）";
}

std::string FormatMailReport(const MailFields& f, std::string_view echoLine, const ReportRowTexts& rows) {
  std::string report;
  report.reserve(320 + echoLine.size() + rows.objective.size() + rows.client.size() + rows.target.size() +
                 rows.item.size() + rows.rewardItem.size() + rows.dungeon.size());
  auto text = [&report](std::string_view label, std::string_view value) {
    report.append(label).append(value).push_back('\n');
  };
  auto number = [&report](std::string_view label, int32_t value) {
    char digits[12];  // "-2147483648" and room to spare
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    report.append(label).append(digits, result.ptr).push_back('\n');
  };
  text("", echoLine);
  text(u8"目的：", rows.objective);
  number(u8"特殊任務フラグ：", f.specialFlag);
  text(u8"依頼主：", rows.client);
  text(u8"救助対象：", rows.target);
  text(u8"依頼アイテム：", rows.item);
  text(u8"支払方法：", PaymentName(f.rewardCode));
  text(u8"報酬アイテム：", rows.rewardItem);
  text(u8"報酬エリア：", RewardAreaName(f.rewardArea));
  number(u8"文面：", f.mailText);
  number(u8"ID：", f.mailId);
  text(u8"ダンジョン：", rows.dungeon);
  number(u8"フロア：", f.floor);
  number(u8"チェックサム：", f.checksum);
  return report;
}

namespace {

// A row outside the catalog gives an empty text rather than a read outside the table.
const char* RowOf(const char* const* catalog, int32_t rows, int32_t index) {
  return index >= 0 && index < rows ? catalog[index] : "";
}

}  // namespace

ReportRowTexts CatalogRowTexts(const MailFields& f) {
  return {RowOf(ObjectiveCatalog, kObjectiveRows, f.objective), RowOf(SpeciesCatalog, kSpeciesRows, f.client),
          RowOf(SpeciesCatalog, kSpeciesRows, f.target),        RowOf(ItemCatalog, kItemRows, f.item),
          RowOf(ItemCatalog, kItemRows, f.rewardItem),          RowOf(DungeonCatalog, kDungeonRows, f.dungeon)};
}

}  // namespace quorvel
