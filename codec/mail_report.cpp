// The report's names and its text. The names of payments and areas belong to the report, not to the
// form's lists: a password may carry codes that the form never offers, and the report names them too.
// Texts are u8 literals, compiled as their code page 932 bytes (cmake/QuorvelText.cmake). A second
// copy, compiled with QUORVEL_TEXT_UTF8 and its literals in UTF-8, makes the same report in UTF-8
// for the console program (AppendMailReportUtf8).
#include "codec/mail_report.h"

#include <charconv>

#include "catalogs/catalogs.h"

// The names, written once; each copy of this file makes its table of them.
#define QUORVEL_PAYMENT_NAMES                                                                  \
  u8"ポケ", u8"ポケその他", u8"アイテム", u8"アイテムその他", "???", u8"ポケ", u8"ポケその他", \
      u8"アイテム", u8"アイテムその他", u8"ともだちエリア"
// The list spells the area of code 14 "あおぞら草原"; the report spells it in kanji.
#define QUORVEL_AREA_NAMES {10, u8"つくよみの山"}, {14, u8"青空草原"}, {35, u8"龍の洞窟"}, {36, u8"岩石の洞窟"}

namespace quorvel {
namespace {

// The texts that fill a report, each in the copy's encoding.
struct ReportTexts {
  std::string_view echo, objective, client, target, item, payment, rewardItem, area, dungeon;
};

// The report's rows in order, each handed to visit(label, value): the one place of their labels and
// of what each shows. The text and the rows are both made from it.
template <typename Visit>
void VisitReport(const MailFields& f, const ReportTexts& t, Visit&& visit) {
  char digits[12];  // "-2147483648" and room to spare
  const auto number = [&](std::string_view label, int32_t value) {
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    visit(label, std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
  };
  visit(u8"目的", t.objective);
  number(u8"特殊任務フラグ", f.specialFlag);
  visit(u8"依頼主", t.client);
  visit(u8"救助対象", t.target);
  visit(u8"依頼アイテム", t.item);
  visit(u8"支払方法", t.payment);
  visit(u8"報酬アイテム", t.rewardItem);
  visit(u8"報酬エリア", t.area);
  number(u8"文面", f.mailText);
  number(u8"ID", f.mailId);
  visit(u8"ダンジョン", t.dungeon);
  number(u8"フロア", f.floor);
  number(u8"チェックサム", f.checksum);
}

// The text: the echo line, then a line a row, "label：value".
void AppendReport(std::string& report, const MailFields& f, const ReportTexts& t) {
  report.append(t.echo).push_back('\n');
  VisitReport(f, t, [&report](std::string_view label, std::string_view value) {
    report.append(label).append(u8"：").append(value).push_back('\n');
  });
}

void CollectRows(ReportRows& rows, const MailFields& f, const ReportTexts& t) {
  std::size_t i = 0;
  VisitReport(f, t, [&rows, &i](std::string_view label, std::string_view value) {
    // Made and moved in, not assign()ed: GCC 12's optimised builds see a false overlap in
    // string::assign's aliasing path (-Wrestrict), and warnings are errors.
    rows[i].label = std::string(label);
    rows[i].value = std::string(value);
    ++i;
  });
}

// A row outside the catalog gives an empty text rather than a read outside the table.
const char* RowOf(const char* const* catalog, int32_t rows, int32_t index) {
  return index >= 0 && index < rows ? catalog[index] : "";
}

const char* PaymentOf(const char* const (&names)[kPaymentCodes], int32_t rewardCode) {
  if (rewardCode < 0 || rewardCode >= kPaymentCodes) return "???";
  return names[rewardCode];
}

const char* AreaOf(const RewardAreaEntry (&names)[kRewardAreaNames], int32_t areaCode) {
  for (const RewardAreaEntry& area : names) {
    if (area.code == areaCode) return area.name;
  }
  return u8"（なし）";
}

}  // namespace

#ifndef QUORVEL_TEXT_UTF8

const char* const PaymentNames[kPaymentCodes] = {QUORVEL_PAYMENT_NAMES};

const RewardAreaEntry RewardAreaNames[kRewardAreaNames] = {QUORVEL_AREA_NAMES};

const char InvalidPasswordMessage[] = u8"無効なパスワード。\n誤字脱字がないか確認してください。";

const char* PaymentName(int32_t rewardCode) { return PaymentOf(PaymentNames, rewardCode); }

const char* RewardAreaName(int32_t areaCode) { return AreaOf(RewardAreaNames, areaCode); }

std::string FormatMailReport(const MailFields& f, std::string_view echoLine, const ReportRowTexts& rows) {
  std::string report;
  report.reserve(320 + echoLine.size() + rows.objective.size() + rows.client.size() + rows.target.size() +
                 rows.item.size() + rows.rewardItem.size() + rows.dungeon.size());
  AppendReport(report, f,
               {echoLine, rows.objective, rows.client, rows.target, rows.item, PaymentName(f.rewardCode),
                rows.rewardItem, RewardAreaName(f.rewardArea), rows.dungeon});
  return report;
}

ReportRows MailReportRows(const MailFields& f, const ReportRowTexts& rows) {
  ReportRows collected;
  CollectRows(collected, f,
              {{}, rows.objective, rows.client, rows.target, rows.item, PaymentName(f.rewardCode), rows.rewardItem,
               RewardAreaName(f.rewardArea), rows.dungeon});
  return collected;
}

ReportRowTexts CatalogRowTexts(const MailFields& f) {
  return {RowOf(ObjectiveCatalog, kObjectiveRows, f.objective), RowOf(SpeciesCatalog, kSpeciesRows, f.client),
          RowOf(SpeciesCatalog, kSpeciesRows, f.target),        RowOf(ItemCatalog, kItemRows, f.item),
          RowOf(ItemCatalog, kItemRows, f.rewardItem),          RowOf(DungeonCatalog, kDungeonRows, f.dungeon)};
}

#else

namespace {
const char* const kPaymentNamesUtf8[kPaymentCodes] = {QUORVEL_PAYMENT_NAMES};
const RewardAreaEntry kRewardAreaNamesUtf8[kRewardAreaNames] = {QUORVEL_AREA_NAMES};

ReportTexts CatalogTextsUtf8(const MailFields& f, std::string_view echoLineUtf8) {
  return {echoLineUtf8, RowOf(ObjectiveCatalogUtf8, kObjectiveRows, f.objective),
          RowOf(SpeciesCatalogUtf8, kSpeciesRows, f.client), RowOf(SpeciesCatalogUtf8, kSpeciesRows, f.target),
          RowOf(ItemCatalogUtf8, kItemRows, f.item), PaymentOf(kPaymentNamesUtf8, f.rewardCode),
          RowOf(ItemCatalogUtf8, kItemRows, f.rewardItem), AreaOf(kRewardAreaNamesUtf8, f.rewardArea),
          RowOf(DungeonCatalogUtf8, kDungeonRows, f.dungeon)};
}

}  // namespace

void AppendMailReportUtf8(std::string& out, const MailFields& f, std::string_view echoLineUtf8) {
  AppendReport(out, f, CatalogTextsUtf8(f, echoLineUtf8));
}

ReportRows MailReportRowsUtf8(const MailFields& f) {
  ReportRows rows;
  CollectRows(rows, f, CatalogTextsUtf8(f, {}));
  return rows;
}

#endif

}  // namespace quorvel
