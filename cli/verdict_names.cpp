/*
 * Maps four enumerations to the fixed spellings that scripts read. Each function is a plain switch
 * over string literals, so the pointers stay valid for the whole run and nobody frees them. The
 * first three answer nullptr where there is no reason to name; the failure codes always get a
 * name.
 */
#include "cli/verdict_names.h"

namespace quorvel {

// Test the result before adding it to a string, since None gives nullptr.
const char* RefusalName(Refusal refusal) {
  switch (refusal) {
    case Refusal::None: return nullptr;
    case Refusal::Checksum: return "checksum";
    case Refusal::MailType: return "mailType";
    case Refusal::Objective: return "objective";
    case Refusal::DeliverNotAllowed: return "deliverNotAllowed";
    case Refusal::SpecialFlag: return "specialFlag";
    case Refusal::Dungeon: return "dungeon";
    case Refusal::FloorBeyondLast: return "floorBeyondLast";
    case Refusal::FloorForbidden: return "floorForbidden";
    case Refusal::Client: return "client";
    case Refusal::Target: return "target";
    case Refusal::TargetNotClient: return "targetNotClient";
    case Refusal::MissionItem: return "missionItem";
    case Refusal::FindItem: return "findItem";
    case Refusal::RewardCode: return "rewardCode";
    case Refusal::RewardItem: return "rewardItem";
    case Refusal::AreaField: return "areaField";
    case Refusal::FriendAreaNotOffered: return "friendAreaNotOffered";
    case Refusal::FriendAreaRankTooLow: return "friendAreaRankTooLow";
  }
  // Reached only by a value that matches no case; the caller cannot tell it from None.
  return nullptr;
}

const char* NoteName(Note note) {
  switch (note) {
    case Note::None: return nullptr;
    case Note::NumberReadOtherwise: return "numberReadOtherwise";
    case Note::FloorZero: return "floorZero";
    case Note::TargetZero: return "targetZero";
    case Note::UnusualRewardItem: return "unusualRewardItem";
    // RefusalName gives this same word, so a reader needs to know whether it came as a refusal or
    // as a note.
    case Note::SpecialFlag: return "specialFlag";
  }
  return nullptr;
}

// Null for None, as above, so a row that is not refused has no name to print.
const char* RowRefusalName(RowRefusal refusal) {
  switch (refusal) {
    case RowRefusal::None: return nullptr;
    case RowRefusal::Placeholder: return "placeholder";
    case RowRefusal::NeverClient: return "neverClient";
    case RowRefusal::NeverRescued: return "neverRescued";
    case RowRefusal::NoMissions: return "noMissions";
    case RowRefusal::NeverAsked: return "neverAsked";
    case RowRefusal::NeverPaid: return "neverPaid";
    case RowRefusal::NotPaid: return "notPaid";
  }
  return nullptr;
}

// FailureCode has no None case here: a code stands for a record that has already failed.
const char* FailureCodeName(FailureCode code) {
  switch (code) {
    case FailureCode::NotUtf8: return "notUtf8";
    case FailureCode::LineTooLong: return "lineTooLong";
    case FailureCode::Empty: return "empty";
    case FailureCode::TooFewSymbols: return "tooFewSymbols";
    case FailureCode::TooManySymbols: return "tooManySymbols";
    case FailureCode::FieldOutOfRange: return "fieldOutOfRange";
    case FailureCode::NotAPassword: return "notAPassword";
    case FailureCode::DamagedLink: return "damagedLink";
  }
  // The general name stands in for a value without a case, which keeps the result non-null.
  return "notAPassword";
}

}  // namespace quorvel
