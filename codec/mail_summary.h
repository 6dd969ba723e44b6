// A mission in one line, for lists of missions: a history of analysed passwords, the candidates of
// a repaired one. The full report (mail_report.h) says everything; this says what tells one mission
// from another at a glance.
#pragma once

#include <string>

#include "codec/mail_fields.h"
#include "codec/mail_report.h"

namespace quorvel {

// Shift-JIS text, one line with no "\n": the client and its request, the dungeon and floor, and the
// reward, parts parted by a full-width space. For example
//   フシギダネ「ヒトカゲを助けて」　ちいさなもり 3F　お礼：アイテム（オレンの実）
// The target replaces the request's "○○○"; a mission item follows the request in brackets; the
// reward names the item it pays, or the friend area.
std::string MailSummary(const MailFields& fields, const ReportRowTexts& rows);

// The row texts straight from the catalogs. Only for a record that passed the decoder's range
// checks (CatalogRowTexts).
std::string MailSummary(const MailFields& fields);

}  // namespace quorvel
