// Repairing a misread password: the valid passwords a few edits away from a typed text.
//
// A password copied by eye loses to one misread character, two swapped, one dropped or one typed
// twice. The typed text is then no password, or one whose checksum or mail type the game refuses.
// The 8-bit checksum, the mail type and the fields' ranges leave few passwords within one edit of
// any text, so the intended one can be offered. The search works on the symbols that the lenient
// reading gives (codec/password_scan.h), so every typed form of a character repairs alike.
//
// Reached from a text: one substitution (any of the 128 symbols), one swap of neighbours, one
// missing or one extra character, two look-alike substitutions (repair/look_alikes.txt), and the
// wider slips: kana typed in the other script, a character moved, a group rotated, two groups
// exchanged. Every
// candidate decodes, its checksum matches and its mail type is the rescue mail's. One mission is one
// candidate: no two decode to the same fields, each is the text of its mission that the fewest edits
// reach, and s5 and s13, which no field reads, are never changed (a missing one is given ０).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codec/mail_fields.h"
#include "codec/password_scan.h"
#include "codec/password_text.h"
#include "validity/mission_verdict.h"

namespace quorvel {

inline constexpr int kMaxRepairCandidates = 20;

// The kinds of edit.
enum class RepairEditKind : uint8_t {
  kLookAlike,     // one character taken for its look-alike
  kSwap,          // two neighbours typed the other way round
  kMissing,       // one character left out: the candidate has it
  kExtra,         // one character too many: the candidate lacks it
  kSubstitution,  // one character typed as another
  // The slips wider than one character, each one edit. They keep the number of symbols, so they are
  // tried on texts of 17.
  kOtherScript,  // every kana of the whole text or of one group typed in the other script
  kMoved,        // one character typed two or three places from where it belongs
  kRotated,      // a group typed with its first character last, or its last first
  kExchanged,    // two groups typed in each other's place
};

// Whether an edit is one of the wide slips, which cover `span` symbols.
constexpr bool IsWideEdit(RepairEditKind kind) { return kind >= RepairEditKind::kOtherScript; }

inline constexpr int16_t kNoSymbol = -1;

// One edit, placed in the candidate.
struct RepairEdit {
  RepairEditKind kind;
  // Where it shows in the candidate: the symbol (0..16) and the character of the 19-character text
  // (0..18; the text has a full-width space after the 5th and the 12th symbol). For a swap, the
  // first of the two; for an extra character, the symbol that now stands where it stood (17, and
  // text position 19, when it was the last).
  int8_t symbol;
  int8_t textPosition;
  // Symbol values: what was typed there and what the candidate holds. kNoSymbol where there is none
  // (typed for a missing character, held for an extra one). For a swap, the first of the two typed
  // and the first of the two held.
  int16_t typed;
  int16_t held;
  // The symbols of the candidate that the edit covers, from `symbol`: 1, 2 for a swap, and for a
  // wide slip its stretch (a group, two groups, the whole text, or the places a character moved
  // across). For a wide slip `typed` and `held` are the first symbol of the stretch that differs.
  int8_t span = 1;
};

// How plausible a password is as the one meant, most plausible first.
enum class RepairPlausibility : uint8_t {
  kTakenFormMadePlain,  // the game takes it, and the mission form makes it with 文面 and ID 0
  kTakenFormMade,       // the game takes it, and the form makes it in hidden mode
  kTaken,               // the game takes it, but the form makes no such password
  kRefusedShaped,       // refused, but shaped as made passwords are: s5, s13, s3's reserved bits, the special flag 0
  kRefused,             // refused, and not so shaped
};

struct RepairCandidate {
  MailSymbols symbols{};
  MailFields fields;      // as the decoder reads them, stored checksum included
  PasswordText password;  // the 19-character text (RenderPassword)
  std::array<RepairEdit, 2> edits{};
  int editCount = 0;
  MissionVerdict verdict;   // JudgeMission on the decoded record and its symbols
  RepairPlausibility plausibility = RepairPlausibility::kRefused;
};

enum class RepairOutcome : uint8_t {
  kAlreadyValid,  // the text is a password the game takes, with special flag 0: nothing to do
  kCandidates,    // at least one candidate
  kTooFar,        // no password within reach: too few or too many symbols, or none of the edits gives one
};

struct PasswordRepair {
  RepairOutcome outcome = RepairOutcome::kTooFar;
  // The text is a password the game takes, but with a special flag, whose bits the checksum does
  // not cover, so that a misread character there still gives a whole password: the candidates are
  // those with flag 0, offered after the password itself (「もしかして（特殊任務フラグの読み違い？）」).
  // For a whole password, the game's refused one or this, only missions the game takes are offered.
  bool specialFlagDoubt = false;
  int symbolsRead = 0;                     // what the lenient reading found (up to 20)
  int candidatesFound = 0;                 // before the cut to the number asked for
  std::vector<RepairCandidate> candidates;  // best first
};

// Whether a decoded mission calls for candidates: the game refuses it, for whatever reason, or takes
// it with a special flag that may have been misread. A text that decodes to nothing always does.
bool CallsForRepair(const MissionVerdict& verdict, const MailFields& fields);

// Best first: the more plausible (RepairPlausibility's order, so a mission the game takes before one
// it refuses); then the likelier edit: one look-alike, then a swap, a missing or an extra character,
// then a wide slip, then two look-alikes, then one other character; then the earlier position; then
// the lower symbol values, so that the order is the same on every build.
PasswordRepair RepairPassword(std::string_view shiftJisText, int maxCandidates = kMaxRepairCandidates);

// The same for symbols already read.
PasswordRepair RepairSymbols(const ScannedSymbols& scanned, int maxCandidates = kMaxRepairCandidates);

// The plausibility of a whole password's symbols, as the ranking sees it.
RepairPlausibility PlausibilityOf(const MailSymbols& symbols);

// Whether 17 symbols are a password that needs no repair: they decode (every catalog field in
// range), the stored checksum is the fields' and the mail type is the rescue mail's.
bool IsWholePassword(const MailSymbols& symbols);

}  // namespace quorvel
