// Why a line or argument gave no mission, for scripts: the "errorCode" beside a record's "error",
// which is a sentence for people and may change its words.
#pragma once

namespace quorvel {

enum class FailureCode {
  NotUtf8,          // the bytes are not text in the input's encoding
  LineTooLong,      // a line longer than the reader keeps
  Empty,            // no password character at all
  TooFewSymbols,    // fewer password characters than a password has
  TooManySymbols,   // more of them
  FieldOutOfRange,  // 17 symbols whose field names no row or value the report can tell
  NotAPassword,     // refused by the decoder for any other reason
  DamagedLink,      // a share link cut short or damaged, whose password cannot be read
};

}  // namespace quorvel
