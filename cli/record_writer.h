// The records of a run on standard output: text as the window shows it, or one JSON object a line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>
#include <string_view>

#include "cli/console_text.h"
#include "cli/fix_output.h"
#include "cli/failure_code.h"
#include "cli/mission_record.h"
#include "cli/output_stream.h"
#include "repair/password_repair.h"

namespace quorvel {

enum class Command { Create, Read, Judge };

// Where a record came from: a line of standard input or of a file, or an argument (line 0).
struct RecordOrigin {
  std::size_t line = 0;
  std::string_view file;   // the file's name as given, in the arguments' encoding; empty: not a file
  std::string_view input;  // the text as given, in the console's encoding; empty for a form
  bool inputKept = true;    // false: a line too long to keep, which the record does not quote
  bool inputIsText = true;  // false: not valid text in its encoding
  TextEncoding inputEncoding = TextEncoding::Utf8;
  TextEncoding fileEncoding = TextEncoding::Utf8;  // of the file's name
  bool inputIsPassword = false;  // the input, in UTF-8, is the password's own text, as shown
  // The characters the reading passed over that a player meant, it seems (SkippedCharacters), in
  // UTF-8: the record's "skipped" in JSON. Null or empty: none.
  const std::vector<std::string>* skipped = nullptr;
};

class CRecordWriter {
 public:
  CRecordWriter(COutputStream& out, Command command, bool json);

  // create: the password; read: the report and the verdict; judge: the verdict. With suggestions,
  // the candidates follow (cli/suggestions.h).
  // With fixes (a form's mission), they follow (cli/fix_output.h).
  void Mission(const RecordOrigin& origin, const MissionRecord& record, const PasswordRepair* suggestions = nullptr,
               const FormFixes* fixes = nullptr);
  // A line or argument that gave no mission: in JSON an object with "error", as text the window's
  // answer to an invalid password.
  void Failure(const RecordOrigin& origin, ExitStatus status, FailureCode code, std::string_view reason,
               const PasswordRepair* suggestions = nullptr);

 private:
  void BeginTextRecord();

  COutputStream& m_out;
  Command m_command;
  bool m_bJson;
  bool m_bFirst = true;
  std::string m_strEcho;  // the report's first line in UTF-8, its memory kept from record to record
};

}  // namespace quorvel
