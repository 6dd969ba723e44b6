// The game's acceptance checks, in the game's order, over the generated tables.
#include "validity/mission_verdict.h"

#include "catalogs/catalogs.h"
#include "codec/decode_mail.h"
#include "codec/game_facts.h"
#include "codec/mail_codec.h"
#include "validity/rule_tables.h"

namespace quorvel {
namespace {

// Dungeon rows from here on never take missions, whatever their table row says.
constexpr int32_t kFirstDungeonWithoutMissions = 63;

bool SpeciesInCatalog(int32_t row) { return row >= 0 && row < kSpeciesRows; }

Refusal FirstRefusal(const MailFields& f, const MailSymbols& symbols) {
  if (f.checksum != MailChecksum(f)) return Refusal::Checksum;
  if (MailTypeOf(symbols) != kRescueMailType) return Refusal::MailType;
  if (f.objective < 0 || f.objective >= kObjectiveRows) return Refusal::Objective;

  const DungeonRule* dungeon = FindDungeonRule(f.dungeon);
  // A dungeon outside the table is left to the dungeon check, which names the clearer reason.
  if (f.objective == objective::kDeliver && dungeon != nullptr && !dungeon->deliverAllowed) {
    return Refusal::DeliverNotAllowed;
  }
  const SpecialFlagRule* flag = FindSpecialFlagRule(f.specialFlag);
  if (flag == nullptr || !flag->accepted) return Refusal::SpecialFlag;
  if (dungeon == nullptr || f.dungeon >= kFirstDungeonWithoutMissions || !dungeon->missionsAllowed) {
    return Refusal::Dungeon;
  }
  // A password never carries a negative floor; a record that holds one is refused for its floor
  // rather than taken.
  if (f.floor < 0 || f.floor > dungeon->lastFloor) return Refusal::FloorBeyondLast;
  if (IsForbiddenFloor(f.dungeon, f.floor)) return Refusal::FloorForbidden;

  const RefusedSpecies* client = FindRefusedSpecies(f.client);
  if (f.client == 0 || !SpeciesInCatalog(f.client) || (client != nullptr && client->asClient)) {
    return Refusal::Client;
  }
  const RefusedSpecies* target = FindRefusedSpecies(f.target);
  if (!SpeciesInCatalog(f.target) || (target != nullptr && target->asTarget)) return Refusal::Target;
  if (RescuesClient(f.objective) && f.target != f.client) return Refusal::TargetNotClient;

  const ItemRule* item = FindItemRule(f.item);
  if (item == nullptr || !item->missionItemOk) return Refusal::MissionItem;
  if (f.objective == objective::kFind) {
    const FindableItem* found = FindFindableItem(f.dungeon, f.item);
    if (found == nullptr || !found->passes) return Refusal::FindItem;
  }

  const RewardCodeRule* reward = FindRewardCodeRule(f.rewardCode);
  if (reward == nullptr || !reward->accepted) return Refusal::RewardCode;
  const ItemRule* rewardItem = FindItemRule(f.rewardItem);
  if (rewardItem == nullptr || !rewardItem->rewardItemOk) return Refusal::RewardItem;
  const FriendAreaRule* area = FindFriendAreaRule(f.rewardArea);
  if (area == nullptr || !area->acceptedInField) return Refusal::AreaField;

  if (f.rewardCode == kFriendAreaRewardCode) {
    if (!area->allowedWithRewardCode9) return Refusal::FriendAreaNotOffered;
    // A floor that the table lacks has no rank, and so no friend area.
    const FloorRule* floor = FindFloorRule(f.dungeon, f.floor);
    const bool rankHighEnough =
        floor != nullptr && (f.objective == objective::kEscort ? floor->friendAreaOkEscort : floor->friendAreaOkNonEscort);
    if (!rankHighEnough) return Refusal::FriendAreaRankTooLow;
  }
  return Refusal::None;
}

// Only for an accepted mission, so every index below names a row.
uint8_t NotesOf(const MailFields& f, uint8_t unfitNumbers) {
  uint8_t bits = 0;
  const auto add = [&bits](Note n) { bits |= static_cast<uint8_t>(1u << static_cast<int>(n)); };
  if (unfitNumbers != 0) add(Note::NumberReadOtherwise);
  if (f.floor == 0) add(Note::FloorZero);
  if (f.target == 0 && !RescuesClient(f.objective)) add(Note::TargetZero);
  // The items that no mission may ask for but a reward may pay: worth a word only where the reward
  // code actually hands the item over.
  if (FindRewardCodeRule(f.rewardCode)->paysRewardItem && !FindItemRule(f.rewardItem)->missionItemOk) {
    add(Note::UnusualRewardItem);
  }
  if (f.specialFlag != 0) add(Note::SpecialFlag);
  return bits;
}

MissionVerdict Judge(const MailFields& seen, const MailSymbols& symbols, uint8_t unfitNumbers) {
  MissionVerdict verdict;
  verdict.unfitNumbers = unfitNumbers;
  verdict.refusal = FirstRefusal(seen, symbols);
  if (!verdict.Accepted()) return verdict;
  verdict.noteBits = NotesOf(seen, unfitNumbers);
  for (Note n : {Note::NumberReadOtherwise, Note::FloorZero, Note::TargetZero, Note::UnusualRewardItem,
                 Note::SpecialFlag}) {
    if (verdict.Has(n)) {
      verdict.note = n;
      break;
    }
  }
  return verdict;
}

}  // namespace

MailFields ReadByTheGame(const MailFields& formRecord) { return UnpackMail(EncodeMail(formRecord)); }

MissionVerdict JudgeCreatedMission(const MailFields& formRecord) {
  uint8_t unfit = 0;
  for (const TypedNumberField& n : kTypedNumberFields) {
    if (!FitsBits(formRecord.*n.field, n.bits)) unfit |= static_cast<uint8_t>(1u << static_cast<int>(n.number));
  }
  const MailSymbols symbols = EncodeMail(formRecord);
  return Judge(UnpackMail(symbols), symbols, unfit);
}

MissionVerdict JudgeMission(const MailFields& fields, const MailSymbols* analysedSymbols) {
  if (analysedSymbols == nullptr) return JudgeCreatedMission(fields);
  return Judge(fields, *analysedSymbols, 0);
}

}  // namespace quorvel
