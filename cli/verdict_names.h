// Names of the verdict's reasons for scripts: the refusal or the note, in the record's own spelling.
#pragma once

#include "cli/failure_code.h"
#include "validity/mission_verdict.h"
#include "validity/row_refusal.h"

namespace quorvel {

// "checksum", "floorBeyondLast", ...; nullptr for Refusal::None.
const char* RefusalName(Refusal refusal);

// "floorZero", "specialFlag", ...; nullptr for Note::None.
const char* NoteName(Note note);

// "neverClient", "noMissions", ...: why a list's row is refused in its place; nullptr for None.
const char* RowRefusalName(RowRefusal refusal);

// "notUtf8", "tooFewSymbols", ...: a failed record's "errorCode".
const char* FailureCodeName(FailureCode code);

}  // namespace quorvel
