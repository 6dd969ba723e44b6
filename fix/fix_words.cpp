// A fix's changes in the player's words. Texts are u8 literals, compiled as their UTF-8 bytes
// (quorvel_utf8_sources): the console program and the page show UTF-8.
#include <string>

#include "fix/mission_fixes.h"
#include "form/form_fields.h"
#include "text/shift_jis.h"

namespace quorvel {
namespace {

// Full-width digits, as the verdict writes its numbers; a fix's numbers are never negative.
std::string FullWidth(int32_t value) {
  std::string digits = std::to_string(value);
  std::string out;
  for (char d : digits) {
    out += "\xEF\xBC";  // U+FF10 FULLWIDTH DIGIT ZERO and the nine after it
    out += static_cast<char>(0x90 + (d - '0'));
  }
  return out;
}

}  // namespace

std::string FixChangeInWordsUtf8(const FixChange& change) {
  const FormFieldInfo& info = FieldInfo(change.field);
  std::string words = Utf8FromShiftJis(info.label) + u8"を";
  if (info.kind == FieldKind::kList) {
    if (change.to >= 0 && change.to < info.rowCount) words += Utf8FromShiftJis(info.rows[change.to]);
    if (RowHasTwin(change.field, change.to)) words += u8"（" + std::to_string(change.to) + u8"）";
  } else {
    words += FullWidth(change.to);
    if (change.field == FormField::kFloor) words += u8"階";
  }
  return words + u8"に";
}

std::string FixInWordsUtf8(const MissionFix& fix) {
  std::string words;
  for (const FixChange& change : fix.Changes()) {
    if (!words.empty()) words += u8"、";
    words += FixChangeInWordsUtf8(change);
  }
  return words;
}

}  // namespace quorvel
