/*
 * Writes a form's fixes as indented text, or as the last member of a JSON record already built.
 * Both take the fixes in the order given; the text form also judges the mission again when there
 * are none.
 */
#include "cli/fix_output.h"

#include "cli/console_text.h"
#include "cli/form_arguments.h"
#include "cli/json_record.h"
#include "cli/utf8_literal.h"
#include "form/mail_from_form.h"
#include "validity/verdict_line.h"

namespace quorvel {

void WriteFixes(COutputStream& out, const FormFixes& formFixes) {
  const std::vector<MissionFix>& fixes = formFixes.fixes;
  // An empty list means either that no fix is wanted or that none was found; only the second goes
  // on to print.
  if (fixes.empty() && !WantsFix(JudgeCreatedMission(MailFieldsFromForm(formFixes.form)))) return;
  out.Write(Utf8(u8"受け付けられるようにするには："));
  if (fixes.empty()) {
    out.Write(Utf8(u8"１つか２つの変更で受け付けられる形は見つかりません。\n"));
    return;
  }
  out.Write("\n");
  for (const MissionFix& fix : fixes) {
    out.Write("  ");
    out.Write(FixInWordsUtf8(fix));
    out.Write("\n    ");
    out.Write(Utf8FromCore(fix.password.View()));
    out.Write("\n    ");
    AppendVerdictTextUtf8(out.Buffer(), fix.verdict, fix.record, false);
    out.Write("\n");
  }
}

void AppendJsonFixes(std::string& record, const FormFixes& formFixes) {
  const std::vector<MissionFix>& fixes = formFixes.fixes;
  // Cuts the closing brace and newline so that the object can grow; the last append puts them
  // back. The comma that follows needs an earlier member: {"a":1} becomes {"a":1,"fixes":[]}.
  if (record.size() >= 2 && record.compare(record.size() - 2, 2, "}\n") == 0) record.resize(record.size() - 2);
  record += ",\"fixes\":[";
  for (std::size_t n = 0; n < fixes.size(); ++n) {
    const MissionFix& fix = fixes[n];
    if (n > 0) record += ',';
    record += "{\"changes\":[";
    for (const FixChange& change : fix.Changes()) {
      // The first change is told by its address, so change must stay a reference: a copy would
      // never match.
      if (&change != fix.Changes().data()) record += ',';
      record += "{\"field\":\"";
      record += OptionName(change.field).substr(2);  // the option without its "--"
      record += "\",\"from\":" + std::to_string(change.from) + ",\"to\":" + std::to_string(change.to) + '}';
    }
    record += "],\"password\":";
    AppendJsonString(record, Utf8FromCore(fix.password.View()), true);
    record += ",\"verdict\":";
    AppendJsonVerdict(record, fix.verdict, fix.record, false);
    record += '}';
  }
  record += "]}\n";
}

}  // namespace quorvel
