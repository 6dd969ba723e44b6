// Names of the verdict's reasons for scripts: the refusal or the note, in the record's own spelling.
#pragma once

#include "validity/mission_verdict.h"

namespace quorvel {

// "checksum", "floorBeyondLast", ...; nullptr for Refusal::None.
const char* RefusalName(Refusal refusal);

// "floorZero", "specialFlag", ...; nullptr for Note::None.
const char* NoteName(Note note);

}  // namespace quorvel
