// The analysis report: the names of payment methods and reward areas, and the 14-line text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "codec/mail_fields.h"

namespace quorvel {

inline constexpr int32_t kPaymentCodes = 10;
inline constexpr int32_t kRewardAreaNames = 4;

// The report's own names of the reward codes 0..9. They are not the reward-type list: codes 2..6
// exist in passwords that the form never makes, and the report names them too.
extern const char* const PaymentNames[kPaymentCodes];

// An area code and the name under which the report shows it.
struct RewardAreaEntry {
  int32_t code;
  const char* name;
};
extern const RewardAreaEntry RewardAreaNames[kRewardAreaNames];

// PaymentNames[rewardCode]. The decoder lets only 0..9 through; any other code is named "???" too,
// rather than read outside the table.
const char* PaymentName(int32_t rewardCode);

// The name of an area code, or "（なし）" for a code that has none (0 included).
const char* RewardAreaName(int32_t areaCode);

// What the user is told when a text reads as no valid password, whatever went wrong: the same two
// lines in every front end.
extern const char InvalidPasswordMessage[];

// The catalog row texts that the report shows. The window reads them back from its live lists, so
// the report names each row exactly as the list shows it.
struct ReportRowTexts {
  std::string objective, client, target, item, rewardItem, dungeon;
};

// One row of the report after its echo line: its label ("目的", without the "：" that the text puts
// after it) and what it shows, in the report's encoding.
struct ReportRow {
  std::string label;
  std::string value;
};
inline constexpr std::size_t kReportRows = 13;
using ReportRows = std::array<ReportRow, kReportRows>;

// The report's rows, in Shift-JIS: what the text below shows a line each after its echo line, for a
// front end that lays them out itself.
ReportRows MailReportRows(const MailFields& fields, const ReportRowTexts& rows);
// The same in UTF-8, with the catalogs' UTF-8 rows.
ReportRows MailReportRowsUtf8(const MailFields& fields);

// The report: 14 lines, each ending in "\n", the first being the echo line, then "label：value" for
// each row.
std::string FormatMailReport(const MailFields& fields, std::string_view echoLine, const ReportRowTexts& rows);

// The same report in UTF-8, appended to out, with the catalogs' row texts and the echo line given in
// UTF-8: for the console program, made from the UTF-8 catalogs with nothing converted.
void AppendMailReportUtf8(std::string& out, const MailFields& fields, std::string_view echoLineUtf8);

// The row texts straight from the catalogs, for code without the window's lists. Only for a record
// that passed the decoder's range checks: every index must name an existing row.
ReportRowTexts CatalogRowTexts(const MailFields& fields);

}  // namespace quorvel
