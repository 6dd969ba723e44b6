// Will the game take this mission, and if not, why not.
//
// The game checks a typed password in a fixed order and shows one "invalid password" screen for
// whichever check fails first, without a reason. JudgeMission runs the same checks in the same order
// on what a password carries and names the first that fails, or, for a mission the game takes, the
// things that are still worth telling the player.
//
// The game never sees the form's numbers, only the password made of them: a typed number beyond its
// bits is cut or spills into a neighbouring field, and the checksum was computed from the typed value.
// So a mission made by the form is judged as the game reads its password (JudgeCreatedMission), and
// the verdict says which typed numbers the password does not hold. Pure computation over the tables
// of rule_tables.h: any field value, in range or not, gives a verdict, and no value reads outside a
// table.
#pragma once

#include <cstdint>

#include "codec/game_facts.h"  // TypedNumber
#include "codec/mail_fields.h"

namespace quorvel {

// The first check that fails, in the game's order.
enum class Refusal : uint8_t {
  None,                  // the game takes the mission
  Checksum,              // the stored checksum is not the one the fields give
  MailType,              // bits 1 to 4 of s6 do not hold the rescue-mail type
  Objective,             // beyond the objectives
  DeliverNotAllowed,     // "deliver" in a dungeon that lets no items in
  SpecialFlag,           // beyond the special flags the game knows
  Dungeon,               // a dungeon that takes no missions
  FloorBeyondLast,       // beyond the dungeon's last floor
  FloorForbidden,        // a fixed or boss floor
  Client,                // a species that never asks for help, a form of another, or row 0
  Target,                // a species that is never rescued
  TargetNotClient,       // objectives 0, 3 and 4 rescue the client itself
  MissionItem,           // an item that no mission may ask for
  FindItem,              // an item that cannot be found in that dungeon
  RewardCode,            // a reward code the game does not pay
  RewardItem,            // an item that no mission may pay
  AreaField,             // an area field value the game refuses whatever the reward
  FriendAreaNotOffered,  // reward code 9 with an area that no mail may give
  FriendAreaRankTooLow,  // reward code 9 on a mission whose rank is too low for a friend area
};

// Worth a word although the game takes the mission. Listed in the order in which they are told.
enum class Note : uint8_t {
  None,
  NumberReadOtherwise,  // a typed number beyond its bits: the game reads another value (or another field)
  FloorZero,            // floor 0 passes, but a dungeon's floors start at 1
  TargetZero,           // target row 0 (a placeholder) with objective 1 or 2
  UnusualRewardItem,    // nothing, a thrown item, money or a used machine as the paid reward item
  SpecialFlag,          // special flags 1 to 9 change the mission's wording or reward
};

struct MissionVerdict {
  Refusal refusal = Refusal::None;
  Note note = Note::None;     // the first note that applies; None for a refused mission
  uint8_t noteBits = 0;       // bit (1 << Note) for every note that applies
  uint8_t unfitNumbers = 0;   // bit (1 << TypedNumber) for every typed number outside its bits

  bool Accepted() const { return refusal == Refusal::None; }
  bool Has(Note n) const { return (noteBits >> static_cast<int>(n)) & 1; }
  bool DoesNotFit(TypedNumber n) const { return (unfitNumbers >> static_cast<int>(n)) & 1; }
};

// A mission made by the form: formRecord is what the form holds (MailFieldsFromForm). The password
// that this tool makes of it is read back as the game reads it, stored checksum included, and that
// record is judged with the password's symbols through every check; unfitNumbers names the typed
// numbers that the password cannot hold as typed.
MissionVerdict JudgeCreatedMission(const MailFields& formRecord);

// What the game reads from the password that this tool makes of formRecord: UnpackMail(EncodeMail()).
MailFields ReadByTheGame(const MailFields& formRecord);

// An analysed password: fields as the decoder read them from analysedSymbols, with the stored
// checksum. Passing nullptr judges fields as a mission made by the form (JudgeCreatedMission).
MissionVerdict JudgeMission(const MailFields& fields, const MailSymbols* analysedSymbols);

}  // namespace quorvel
