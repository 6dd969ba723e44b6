/*
 * Words a repair's candidates in two ways: as indented Japanese text on the console stream, and as
 * an array spliced into a JSON record already written. Both paths take the candidates in the order
 * given and, for each, the password, its first editCount edits, the mission summary and the
 * verdict. They part at the edits: the text words each one by its kind, while the JSON gives every
 * kind the same keys.
 */
#include "cli/suggestions.h"

#include <charconv>

#include "cli/console_text.h"
#include "cli/json_record.h"
#include "cli/utf8_literal.h"
#include "codec/game_facts.h"
#include "codec/mail_summary.h"
#include "validity/verdict_line.h"

namespace quorvel {
namespace {

// These names go into the JSON as they stand, so changing one changes what scripts read. A value
// that matches no case becomes "substitution", so the result is never null and can be appended
// unchecked.
const char* KindName(RepairEditKind kind) {
  switch (kind) {
    case RepairEditKind::kLookAlike:
      return "lookAlike";
    case RepairEditKind::kSwap:
      return "swap";
    case RepairEditKind::kMissing:
      return "missing";
    case RepairEditKind::kExtra:
      return "extra";
    case RepairEditKind::kSubstitution:
      return "substitution";
    case RepairEditKind::kOtherScript:
      return "otherScript";
    case RepairEditKind::kMoved:
      return "moved";
    case RepairEditKind::kRotated:
      return "rotated";
    case RepairEditKind::kExchanged:
      return "exchanged";
  }
  return "substitution";
}

// "5文字目 ケ→け": the character counted from 1 in the 19-character text, what was typed and what
// the candidate has.
std::string EditInWords(const RepairEdit& e) {
  // Wide edits leave here, since the switch further down would show one as a single typed and held
  // pair. The end is found from the last symbol, because the text also counts its spaces: symbol 3
  // with span 4 ends at symbol 6, which the space after the 5th puts at character 8, giving "4〜8".
  if (IsWideEdit(e.kind)) {
    // "1〜12文字目 組の入れ替え": the stretch of the 19-character text, counted from 1, and the slip.
    const std::string stretch = std::to_string(e.textPosition + 1) + Utf8(u8"〜") +
                                std::to_string(TextPositionOf(e.symbol + e.span - 1) + 1) + Utf8(u8"文字目 ");
    switch (e.kind) {
      case RepairEditKind::kOtherScript:
        return stretch + Utf8(u8"かなの種類違い");
      case RepairEditKind::kMoved:
        return stretch + Utf8(u8"1文字のずれ");
      case RepairEditKind::kRotated:
        return stretch + Utf8(u8"組の回転");
      default:
        return stretch + Utf8(u8"組の入れ替え");
    }
  }
  const std::string where = std::to_string(e.textPosition + 1) + Utf8(u8"文字目 ");
  const std::string typed = SymbolUtf8(e.typed);
  const std::string held = SymbolUtf8(e.held);
  switch (e.kind) {
    case RepairEditKind::kSwap:
      // The two symbols that changed places, in both orders: ア typed and イ held give "アイ→イア".
      return where + typed + held + Utf8(u8"→") + held + typed;
    case RepairEditKind::kMissing:
      return where + Utf8(u8"＋") + held;
    case RepairEditKind::kExtra:
      return where + Utf8(u8"－") + typed;
    // Look-alikes and substitutions both end here, worded alike; only the JSON tells them apart.
    default:
      return where + typed + Utf8(u8"→") + held;
  }
}

// Twelve bytes hold the longest int, "-2147483648" with 11 characters, so to_chars cannot run out
// of room. It writes no terminator, hence the append up to its end pointer.
void AppendNumber(std::string& out, int value) {
  char digits[12];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace

void WriteSuggestions(COutputStream& out, const PasswordRepair& repair) {
  out.Write(repair.specialFlagDoubt ? Utf8(u8"もしかして（特殊任務フラグの読み違い？）：") : Utf8(u8"もしかして："));
  if (repair.candidates.empty()) {
    out.Write(Utf8(u8"近いパスワードは見つかりません。\n"));
    return;
  }
  out.Write("\n");
  for (const RepairCandidate& c : repair.candidates) {
    // The verdict's mark beside the password, so that a list of them reads at a glance.
    out.Write(c.verdict.Accepted() ? Utf8(u8"  ○　") : Utf8(u8"  ×　"));
    out.Write(Utf8FromCore(c.password.View()));
    out.Write(Utf8(u8"　（"));
    for (int i = 0; i < c.editCount; ++i) {
      if (i > 0) out.Write(Utf8(u8"、"));
      out.Write(EditInWords(c.edits[i]));
    }
    out.Write(Utf8(u8"）\n    "));
    out.Write(Utf8FromCore(MailSummary(c.fields)));
    out.Write("\n    ");
    AppendVerdictTextUtf8(out.Buffer(), c.verdict, c.fields, true);
    out.Write("\n");
  }
}

void AppendJsonCandidates(std::string& record, const PasswordRepair& repair) {
  // Reopens the object: {"a":1} and its newline become {"a":1 and then take the new member. The
  // comma is written regardless, so the record must already hold a member.
  if (record.size() >= 2 && record.compare(record.size() - 2, 2, "}\n") == 0) record.resize(record.size() - 2);
  record += ",\"candidates\":[";
  for (std::size_t n = 0; n < repair.candidates.size(); ++n) {
    const RepairCandidate& c = repair.candidates[n];
    if (n > 0) record += ',';
    record += "{\"password\":";
    AppendJsonString(record, Utf8FromCore(c.password.View()), true);
    record += ",\"edits\":[";
    for (int i = 0; i < c.editCount; ++i) {
      const RepairEdit& e = c.edits[i];
      if (i > 0) record += ',';
      record += "{\"kind\":\"";
      record += KindName(e.kind);
      record += "\",\"symbol\":";
      AppendNumber(record, e.symbol);
      record += ",\"position\":";
      AppendNumber(record, e.textPosition);
      record += ",\"positionFrom1\":";
      AppendNumber(record, e.textPosition + 1);
      record += ",\"typed\":";
      AppendJsonString(record, SymbolUtf8(e.typed), true);
      record += ",\"held\":";
      AppendJsonString(record, SymbolUtf8(e.held), true);
      record += ",\"span\":";
      AppendNumber(record, e.span);
      record += '}';
    }
    record += "],\"summary\":";
    AppendJsonString(record, Utf8FromCore(MailSummary(c.fields)), true);
    record += ",\"verdict\":";
    AppendJsonVerdict(record, c.verdict, c.fields, true);
    record += '}';
  }
  // Closes the array and the reopened object and puts the newline back, also when the loop added
  // nothing.
  record += "]}\n";
}

}  // namespace quorvel
