#include "web/binding/web_repair.h"

#include <algorithm>

#include "codec/game_facts.h"
#include "codec/mail_summary.h"
#include "text/shift_jis.h"
#include "validity/verdict_line.h"

namespace quorvel {
namespace {

// The text position of a swap's second character, which lies past the separator when the first is
// the last of its group.
int32_t SecondOfSwap(const RepairEdit& e) { return TextPositionOf(e.symbol + 1); }

}  // namespace

WebRepair RepairTypedPassword(std::string_view typedUtf8, int32_t maxCandidates) {
  // A character that has no Shift-JIS form is no password character either: the reading passes it
  // over as it would pass over any other.
  const PasswordRepair repair = RepairPassword(ShiftJisFromUtf8(typedUtf8).text, maxCandidates);
  WebRepair web;
  web.outcome = repair.outcome;
  web.specialFlagDoubt = repair.specialFlagDoubt;
  web.symbolsRead = repair.symbolsRead;
  web.candidates.reserve(repair.candidates.size());
  for (const RepairCandidate& c : repair.candidates) {
    WebRepairCandidate w;
    w.password = Utf8FromShiftJis(c.password.View());
    for (int i = 0; i < c.editCount; ++i) {
      const RepairEdit& e = c.edits[i];
      switch (e.kind) {
        case RepairEditKind::kExtra:
          break;  // nothing of the candidate's text stands for it
        case RepairEditKind::kSwap:
          w.changed.push_back(e.textPosition);
          w.changed.push_back(SecondOfSwap(e));
          break;
        case RepairEditKind::kOtherScript:
        case RepairEditKind::kMoved:
        case RepairEditKind::kRotated:
        case RepairEditKind::kExchanged:
          // The whole stretch, which the slip moved or retyped.
          for (int symbol = e.symbol; symbol < e.symbol + e.span; ++symbol) w.changed.push_back(TextPositionOf(symbol));
          break;
        default:
          w.changed.push_back(e.textPosition);
          break;
      }
    }
    std::sort(w.changed.begin(), w.changed.end());
    w.verdict = Utf8FromShiftJis(VerdictLine(c.verdict, c.fields, true));
    w.summary = Utf8FromShiftJis(MailSummary(c.fields));
    w.accepted = c.verdict.Accepted();
    web.candidates.push_back(std::move(w));
  }
  return web;
}

}  // namespace quorvel
