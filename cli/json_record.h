// One record as a JSON object on one line (JSON Lines). Field names are the record's own.
#pragma once

#include <string>
#include <string_view>

#include "cli/mission_record.h"

namespace quorvel {

struct JsonOrigin {
  std::size_t line = 0;         // 0: not from standard input, no "line"
  bool hasInput = false;
  std::string_view inputUtf8;   // may hold invalid UTF-8, which is written as U+FFFD
};

// {"line","input","status","password","fields","texts","verdict"}; withFields false leaves out the
// fields and their texts (the verdict alone, for judge).
void AppendJsonMission(std::string& out, const JsonOrigin& origin, const MissionRecord& record, bool withFields);

// {"line","input","status","error"}.
void AppendJsonFailure(std::string& out, const JsonOrigin& origin, int status, std::string_view errorUtf8);

}  // namespace quorvel
