// One record as a JSON object on one line (JSON Lines). Field names are the record's own.
//
// Reading a million passwords is the hot path, so a record is assembled from pieces: the names,
// the catalog row texts and the password characters are made into JSON once, by nlohmann-json, and
// only the numbers and the few texts that change from line to line are written per record (those
// texts escaped by nlohmann-json whenever they hold anything that needs it).
#pragma once

#include <string>
#include <string_view>

#include "cli/failure_code.h"
#include "cli/mission_record.h"

namespace quorvel {

struct JsonOrigin {
  std::string_view file;        // UTF-8 (or not, then written with U+FFFD); empty: no "file"
  bool fileIsValidUtf8 = true;
  std::size_t line = 0;         // 0: not from a line of input, no "line"
  bool hasInput = false;
  std::string_view inputUtf8;   // may hold invalid UTF-8, which is written as U+FFFD
  bool inputIsValidUtf8 = false;
  bool inputIsPassword = false;  // the input is the record's password in UTF-8, character for character
};

// {"file","line","input","status","password","fields","texts","verdict"}; withFields false leaves out the
// fields and their texts (the verdict alone, for judge).
void AppendJsonMission(std::string& out, const JsonOrigin& origin, const MissionRecord& record, bool withFields);

// {"accepted","refusal","note","text"}: a verdict as the records write it, its text in words
// (AppendVerdictTextUtf8) of the mission judged, analysed or the form's.
void AppendJsonVerdict(std::string& out, const MissionVerdict& verdict, const MailFields& judged, bool analysed);

// {"file","line","input","status","error","errorCode"}.
void AppendJsonFailure(std::string& out, const JsonOrigin& origin, int status, std::string_view errorUtf8,
                       FailureCode code);

// A password's text (Shift-JIS, 19 alphabet characters) in UTF-8, from the alphabet's own UTF-8.
void AppendPasswordUtf8(std::string& out, std::string_view shiftJis);

// A JSON string of the text, quotes included. Text that is not valid UTF-8 has its bad bytes
// written as U+FFFD.
void AppendJsonString(std::string& out, std::string_view utf8, bool knownValidUtf8);

}  // namespace quorvel
