// The verdict as one Japanese sentence: the reason named with the catalogs' own texts and numbers.
#include "validity/verdict_line.h"

#include <cstdint>

#include "catalogs/catalogs.h"
#include "codec/mail_codec.h"
#include "validity/rule_tables.h"

namespace quorvel {
namespace {

// Numbers in the sentence are full-width, like the rest of it. 64 bits, so that INT32_MIN negates.
std::string Number(int64_t value) {
  static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string text;
  if (value < 0) {
    text = "－";
    value = -value;
  }
  std::string digits;
  do {
    digits.insert(0, kDigits[value % 10]);
    value /= 10;
  } while (value != 0);
  return text + digits;
}

std::string Quoted(const char* text) { return std::string("「") + text + "」"; }

const char* RankName(MissionRank rank) {
  switch (rank) {
    case MissionRank::E: return "Ｅ";
    case MissionRank::D: return "Ｄ";
    case MissionRank::C: return "Ｃ";
    case MissionRank::B: return "Ｂ";
    case MissionRank::A: return "Ａ";
    case MissionRank::S: return "Ｓ";
    case MissionRank::Star: return "★";
  }
  return "？";
}

// The checks that refer to a dungeon only run once it is a catalog row, but the sentences do not rely
// on it.
std::string DungeonName(int32_t row) {
  if (row >= 0 && row < kDungeonRows) return DungeonCatalog[row];
  return "ダンジョン" + Number(row);
}

bool InCatalog(int32_t row, int32_t rows) { return row >= 0 && row < rows; }

std::string SpeciesSentence(int32_t row, const char* role) {
  if (!InCatalog(row, kSpeciesRows)) return std::string(role) + "の番号" + Number(row) + "は範囲外です。";
  return Quoted(SpeciesCatalog[row]) + "は" + role + "になれません。";
}

std::string ItemSentence(int32_t row, const char* role) {
  if (!InCatalog(row, kItemRows)) return std::string(role) + "の番号" + Number(row) + "は範囲外です。";
  return Quoted(ItemCatalog[row]) + "は" + role + "にできません。";
}

std::string RefusalSentence(Refusal refusal, const MailFields& f) {
  switch (refusal) {
    case Refusal::None:
      break;
    case Refusal::Checksum:
      return "チェックサムが内容と合いません（記録：" + Number(f.checksum) + "、計算：" + Number(MailChecksum(f)) +
             "）。";
    case Refusal::MailType:
      return "救助依頼のメールではありません（メールの種別が違います）。";
    case Refusal::NumberNotCarried:
      if (f.mailText < 0 || f.mailText > 255) return "文面は０～２５５までです（指定：" + Number(f.mailText) + "）。";
      return "IDは０～６５５３５までです（指定：" + Number(f.mailId) + "）。";
    case Refusal::Objective:
      return "目的の番号" + Number(f.objective) + "は範囲外です（０～４）。";
    case Refusal::DeliverNotAllowed:
      return DungeonName(f.dungeon) + "はアイテムを持ち込めないため、届ける依頼はできません。";
    case Refusal::SpecialFlag:
      return "特殊任務フラグ" + Number(f.specialFlag) + "は受け付けられません（０～９）。";
    case Refusal::Dungeon:
      if (!InCatalog(f.dungeon, kDungeonRows)) return "ダンジョンの番号" + Number(f.dungeon) + "は範囲外です。";
      return Quoted(DungeonCatalog[f.dungeon]) + "は依頼の行き先にできません。";
    case Refusal::FloorNegative:
      return "マイナスの階はありません（指定：" + Number(f.floor) + "階）。";
    case Refusal::FloorBeyondLast: {
      const DungeonRule* dungeon = FindDungeonRule(f.dungeon);
      const int32_t last = dungeon != nullptr ? dungeon->lastFloor : 0;
      return DungeonName(f.dungeon) + "は" + Number(last) + "階までです（指定：" + Number(f.floor) + "階）。";
    }
    case Refusal::FloorForbidden:
      return DungeonName(f.dungeon) + "の" + Number(f.floor) + "階はボスなどの特別な階なので、依頼にできません。";
    case Refusal::Client:
      return SpeciesSentence(f.client, "依頼主");
    case Refusal::Target:
      return SpeciesSentence(f.target, "救助対象");
    case Refusal::TargetNotClient:
      // Reached only with objective 0, 3 or 4, which are catalog rows.
      return Quoted(ObjectiveCatalog[InCatalog(f.objective, kObjectiveRows) ? f.objective : 0]) +
             "では、救助対象が依頼主と同じでなければなりません。";
    case Refusal::MissionItem:
      return ItemSentence(f.item, "依頼のアイテム");
    case Refusal::FindItem:
      if (!InCatalog(f.item, kItemRows)) return ItemSentence(f.item, "依頼のアイテム");
      return Quoted(ItemCatalog[f.item]) + "は" + DungeonName(f.dungeon) + "では見つかりません。";
    case Refusal::RewardCode:
      return "支払方法の番号" + Number(f.rewardCode) + "は受け付けられません。";
    case Refusal::RewardItem:
      return ItemSentence(f.rewardItem, "報酬アイテム");
    case Refusal::AreaField:
      return "報酬エリアの番号" + Number(f.rewardArea) + "は受け付けられません（０～５７）。";
    case Refusal::FriendAreaNotOffered:
      return "エリアの番号" + Number(f.rewardArea) + "は、メールでもらえるともだちエリアではありません。";
    case Refusal::FriendAreaRankTooLow: {
      const std::string where = DungeonName(f.dungeon) + Number(f.floor) + "階の依頼";
      const FloorRule* floor = FindFloorRule(f.dungeon, f.floor);
      if (floor == nullptr) return where + "では、ともだちエリアはもらえません。";
      const MissionRank rank = f.objective == 2 ? floor->rankEscort : floor->rankNonEscort;
      return where + "はランク" + RankName(rank) + "なので、ともだちエリアはもらえません。";
    }
  }
  return "";
}

std::string NoteSentence(Note note, const MailFields& f) {
  switch (note) {
    case Note::None:
      break;
    case Note::FloorZero:
      return "受け付けますが、ダンジョンは１階からです（指定：０階）。";
    case Note::TargetZero:
      return "受け付けますが、救助対象が０番の" + Quoted(SpeciesCatalog[0]) + "です。";
    case Note::UnusualRewardItem:
      if (!InCatalog(f.rewardItem, kItemRows)) break;
      return "受け付けますが、報酬アイテムが" + Quoted(ItemCatalog[f.rewardItem]) + "です。";
    case Note::SpecialFlag:
      return "受け付けますが、特殊任務フラグ" + Number(f.specialFlag) + "で文面やお礼が変わります。";
  }
  return "ゲームはこの依頼を受け付けます。";
}

}  // namespace

std::string VerdictLine(const MissionVerdict& verdict, const MailFields& fields, bool analysed) {
  std::string line = verdict.Accepted() ? "判定：○" : "判定：×";
  line += analysed ? "解析したメール：" : "　";
  line += verdict.Accepted() ? NoteSentence(verdict.note, fields) : RefusalSentence(verdict.refusal, fields);
  return line;
}

}  // namespace quorvel
