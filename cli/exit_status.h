// What quorvel-cli's exit status tells a script, and how the lines of a bulk run add up to it.
#pragma once

namespace quorvel {

// Ordered by weight: a bulk run ends with the worst status of its lines. The statuses beyond 2 are
// those of sysexits.h, which scripts may know.
enum class ExitStatus : int {
  Accepted = 0,         // a mission that the game takes
  Refused = 1,          // a well-formed mission that the game refuses
  InvalidPassword = 2,  // a text that is no password (or no readable text at all)
  Usage = 64,           // the command line itself was wrong
  NoInput = 66,         // standard input held not one byte, so nothing was read
  IoError = 74,         // reading standard input or writing standard output failed
};

inline ExitStatus Worse(ExitStatus a, ExitStatus b) { return static_cast<int>(a) >= static_cast<int>(b) ? a : b; }

}  // namespace quorvel
