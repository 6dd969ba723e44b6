/*
 * Writes each mission or failure to the output stream as one JSON object or as text whose shape
 * depends on the command. For JSON, JsonOriginOf prepares the origin and the append functions work
 * on the stream's buffer directly. Written and RecordDone come last, since either may empty the
 * buffer that AppendJsonSkipped still has to change.
 */
#include "cli/record_writer.h"

#include "cli/json_record.h"
#include "cli/suggestions.h"
#include "text/shift_jis.h"
#include "codec/mail_report.h"

namespace quorvel {
namespace {

// The window's error box for any text that is no password.
const std::string kInvalidPasswordText = Utf8FromShiftJis(InvalidPasswordMessage);
// The same on one line: its two lines run on.
const std::string kInvalidPasswordLine = [] {
  // Relies on kInvalidPasswordText being defined above: these constants are initialised in the
  // order they stand.
  std::string line = kInvalidPasswordText;
  // The message must contain a line break; without one, find returns npos and erase throws before
  // main starts.
  line.erase(line.find('\n'), 1);
  return line;
}();

}  // namespace

// Only a reference to the stream is kept, so the stream must outlive the writer.
CRecordWriter::CRecordWriter(COutputStream& out, Command command, bool json)
    : m_out(out), m_command(command), m_bJson(json) {}

void CRecordWriter::BeginTextRecord() {
  // Records of several lines stand apart by an empty line.
  if (!m_bFirst) m_out.Write("\n");
  m_bFirst = false;
}

namespace {

// The caller lends converted and file as storage for converted text, and must keep them until the
// object is written. They are two strings because one record may need both conversions.
JsonOrigin JsonOriginOf(const RecordOrigin& origin, std::string& converted, std::string& file) {
  JsonOrigin json;
  json.file = origin.file;
  json.fileIsValidUtf8 = false;  // a name of the system's, checked as it is written
  if (origin.fileEncoding == TextEncoding::Cp932 && !origin.file.empty()) {
    file = Utf8FromCore(origin.file);
    json.file = file;
    json.fileIsValidUtf8 = true;
  }
  json.line = origin.line;
  json.hasInput = origin.inputKept && (origin.line != 0 || !origin.input.empty());
  json.inputUtf8 = origin.input;
  json.inputIsValidUtf8 = origin.inputIsText;
  json.inputIsPassword = origin.inputIsPassword && origin.inputEncoding == TextEncoding::Utf8;
  if (json.hasInput && origin.inputEncoding == TextEncoding::Cp932) {
    converted = Utf8FromCore(origin.input);
    json.inputUtf8 = converted;
    json.inputIsValidUtf8 = true;
  }
  return json;
}

// The record's "skipped": the characters the reading passed over, when there are any.
void AppendJsonSkipped(std::string& record, const RecordOrigin& origin) {
  if (origin.skipped == nullptr || origin.skipped->empty()) return;
  // Reopens the object just written by cutting its closing "}\n", so that the member lands inside:
  // {"a":1} becomes {"a":1,"skipped":["x"]}.
  if (record.size() >= 2 && record.compare(record.size() - 2, 2, "}\n") == 0) record.resize(record.size() - 2);
  record += ",\"skipped\":[";
  for (std::size_t i = 0; i < origin.skipped->size(); ++i) {
    if (i > 0) record += ',';
    AppendJsonString(record, (*origin.skipped)[i], true);
  }
  record += "]}\n";
}

}  // namespace

void CRecordWriter::Mission(const RecordOrigin& origin, const MissionRecord& record,
                            const PasswordRepair* suggestions, const FormFixes* fixes) {
  if (m_bJson) {
    std::string converted, file;
    AppendJsonMission(m_out.Buffer(), JsonOriginOf(origin, converted, file), record, m_command != Command::Judge);
    if (suggestions != nullptr) AppendJsonCandidates(m_out.Buffer(), *suggestions);
    if (fixes != nullptr) AppendJsonFixes(m_out.Buffer(), *fixes);
    AppendJsonSkipped(m_out.Buffer(), origin);
    m_out.Written();
    m_out.RecordDone();
    return;
  }
  switch (m_command) {
    case Command::Create:
      // No empty line is put between passwords, so the output stays one password a line.
      m_out.Write(Utf8FromCore(record.password));
      m_out.Write("\n");
      break;
    case Command::Read:
      BeginTextRecord();
      m_strEcho.clear();
      AppendPasswordUtf8(m_strEcho, record.password);
      AppendMailReportUtf8(m_out.Buffer(), record.fields, m_strEcho);
      AppendVerdictText(m_out.Buffer(), record);
      m_out.Write("\n");
      break;
    case Command::Judge:
      AppendVerdictText(m_out.Buffer(), record);
      m_out.Write("\n");
      break;
  }
  if (suggestions != nullptr) WriteSuggestions(m_out, *suggestions);
  if (fixes != nullptr) WriteFixes(m_out, *fixes);
  m_out.RecordDone();
}

// status, code and reason reach the output only in JSON; as text, every failure reads the same,
// whatever its cause.
void CRecordWriter::Failure(const RecordOrigin& origin, ExitStatus status, FailureCode code, std::string_view reason,
                            const PasswordRepair* suggestions) {
  if (m_bJson) {
    std::string converted, file;
    AppendJsonFailure(m_out.Buffer(), JsonOriginOf(origin, converted, file), static_cast<int>(status), reason, code);
    if (suggestions != nullptr) AppendJsonCandidates(m_out.Buffer(), *suggestions);
    AppendJsonSkipped(m_out.Buffer(), origin);
    m_out.Written();
    m_out.RecordDone();
    return;
  }
  // judge gives every text one line, its verdict or the window's answer on one line.
  if (m_command == Command::Judge) {
    m_out.Write(kInvalidPasswordLine);
  } else {
    BeginTextRecord();
    m_out.Write(kInvalidPasswordText);
  }
  m_out.Write("\n");
  if (suggestions != nullptr) WriteSuggestions(m_out, *suggestions);
  m_out.RecordDone();
}

}  // namespace quorvel
