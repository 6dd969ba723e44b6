// The verdict in the player's words: the reason named with the catalogs' own texts and numbers, and,
// for a mission made by the form, what became of a typed number that the password cannot hold.
// Texts are u8 literals, compiled as their code page 932 bytes (cmake/QuorvelText.cmake).
#include "validity/verdict_line.h"

#include <cstdint>
#include <vector>

#include "catalogs/catalogs.h"
#include "codec/mail_codec.h"
#include "validity/rule_tables.h"
#include "validity/status_layout.h"
#include "validity/typed_numbers.h"

namespace quorvel {
namespace {

const std::string kBreak(1, kWordBreak);

// Numbers in the sentence are full-width, like the rest of it. 64 bits, so that INT32_MIN negates.
std::string Number(int64_t value) {
  static const char* const kDigits[] = {u8"０", u8"１", u8"２", u8"３", u8"４", u8"５", u8"６", u8"７", u8"８", u8"９"};
  std::string text;
  if (value < 0) {
    text = u8"－";
    value = -value;
  }
  std::string digits;
  do {
    digits.insert(0, kDigits[value % 10]);
    value /= 10;
  } while (value != 0);
  return text + digits;
}

std::string Quoted(const char* text) { return std::string(u8"「") + text + u8"」"; }

const char* RankName(MissionRank rank) {
  switch (rank) {
    case MissionRank::E: return u8"Ｅ";
    case MissionRank::D: return u8"Ｄ";
    case MissionRank::C: return u8"Ｃ";
    case MissionRank::B: return u8"Ｂ";
    case MissionRank::A: return u8"Ａ";
    case MissionRank::S: return u8"Ｓ";
    case MissionRank::Star: return u8"★";
  }
  return u8"？";
}

// The checks that refer to a dungeon only run once it is a catalog row, but the sentences do not rely
// on it.
std::string DungeonName(int32_t row) {
  if (row >= 0 && row < kDungeonRows) return DungeonCatalog[row];
  return u8"ダンジョン" + Number(row);
}

bool InCatalog(int32_t row, int32_t rows) { return row >= 0 && row < rows; }

std::string SpeciesSentence(int32_t row, const char* role) {
  if (!InCatalog(row, kSpeciesRows)) return std::string(role) + u8"の番号" + Number(row) + u8"は範囲外です。";
  return Quoted(SpeciesCatalog[row]) + u8"は" + role + u8"になれません。";
}

std::string ItemSentence(int32_t row, const char* role) {
  if (!InCatalog(row, kItemRows)) return std::string(role) + u8"の番号" + Number(row) + u8"は範囲外です。";
  return Quoted(ItemCatalog[row]) + u8"は" + role + u8"にできません。";
}

std::string RefusalSentence(Refusal refusal, const MailFields& f) {
  switch (refusal) {
    case Refusal::None:
      break;
    case Refusal::Checksum:
      return u8"チェックサムが内容と合いません（記録：" + Number(f.checksum) + u8"、計算：" + Number(MailChecksum(f)) +
             u8"）。";
    case Refusal::MailType:
      return u8"救助依頼のメールではありません（メールの種別が違います）。";
    case Refusal::Objective:
      return u8"目的の番号" + Number(f.objective) + u8"は範囲外です（０～４）。";
    case Refusal::DeliverNotAllowed:
      return DungeonName(f.dungeon) + u8"は" + kBreak + u8"アイテムを持ち込めないため、届ける依頼はできません。";
    case Refusal::SpecialFlag:
      return u8"特殊任務フラグ" + Number(f.specialFlag) + u8"は受け付けられません（０～９）。";
    case Refusal::Dungeon:
      if (!InCatalog(f.dungeon, kDungeonRows)) return u8"ダンジョンの番号" + Number(f.dungeon) + u8"は範囲外です。";
      return Quoted(DungeonCatalog[f.dungeon]) + u8"は依頼の行き先にできません。";
    case Refusal::FloorBeyondLast: {
      const DungeonRule* dungeon = FindDungeonRule(f.dungeon);
      const int32_t last = dungeon != nullptr ? dungeon->lastFloor : 0;
      return DungeonName(f.dungeon) + u8"は" + kBreak + Number(last) + u8"階までです（指定：" + Number(f.floor) + u8"階）。";
    }
    case Refusal::FloorForbidden:
      return DungeonName(f.dungeon) + u8"の" + Number(f.floor) + u8"階は" + kBreak + u8"ボスなどの特別な階なので、依頼にできません。";
    case Refusal::Client:
      return SpeciesSentence(f.client, u8"依頼主");
    case Refusal::Target:
      return SpeciesSentence(f.target, u8"救助対象");
    case Refusal::TargetNotClient:
      // Reached only with objective 0, 3 or 4, which are catalog rows.
      return Quoted(ObjectiveCatalog[InCatalog(f.objective, kObjectiveRows) ? f.objective : 0]) +
             u8"では、救助対象が依頼主と同じでなければなりません。";
    case Refusal::MissionItem:
      return ItemSentence(f.item, u8"依頼のアイテム");
    case Refusal::FindItem:
      if (!InCatalog(f.item, kItemRows)) return ItemSentence(f.item, u8"依頼のアイテム");
      return Quoted(ItemCatalog[f.item]) + u8"は" + DungeonName(f.dungeon) + u8"では見つかりません。";
    case Refusal::RewardCode:
      return u8"支払方法の番号" + Number(f.rewardCode) + u8"は受け付けられません。";
    case Refusal::RewardItem:
      return ItemSentence(f.rewardItem, u8"報酬アイテム");
    case Refusal::AreaField:
      return u8"報酬エリアの番号" + Number(f.rewardArea) + u8"は受け付けられません（０～５７）。";
    case Refusal::FriendAreaNotOffered:
      return u8"エリアの番号" + Number(f.rewardArea) + u8"は、メールでもらえるともだちエリアではありません。";
    case Refusal::FriendAreaRankTooLow: {
      const std::string where = DungeonName(f.dungeon) + Number(f.floor) + u8"階の依頼";
      const FloorRule* floor = FindFloorRule(f.dungeon, f.floor);
      if (floor == nullptr) return where + u8"では、ともだちエリアはもらえません。";
      const MissionRank rank = f.objective == 2 ? floor->rankEscort : floor->rankNonEscort;
      return where + u8"は" + kBreak + u8"ランク" + RankName(rank) + u8"なので、ともだちエリアはもらえません。";
    }
  }
  return "";
}

std::string NoteSentence(Note note, const MailFields& f) {
  switch (note) {
    case Note::None:
    case Note::NumberReadOtherwise:  // told by ReadingSentences, which knows the typed numbers
      break;
    case Note::FloorZero:
      return u8"受け付けますが、ダンジョンは１階からです（指定：０階）。";
    case Note::TargetZero:
      return u8"受け付けますが、救助対象が０番の" + Quoted(SpeciesCatalog[0]) + u8"です。";
    case Note::UnusualRewardItem:
      if (!InCatalog(f.rewardItem, kItemRows)) break;
      return u8"受け付けますが、報酬アイテムが" + Quoted(ItemCatalog[f.rewardItem]) + u8"です。";
    case Note::SpecialFlag:
      return u8"受け付けますが、特殊任務フラグ" + Number(f.specialFlag) + u8"で文面やお礼が変わります。";
  }
  return u8"ゲームはこの依頼を受け付けます。";
}

// The typed numbers that the password cannot hold, as the form names them.

const char* NameOf(TypedNumber n) {
  switch (n) {
    case TypedNumber::Floor: return u8"フロア";
    case TypedNumber::MailText: return u8"文面";
    case TypedNumber::MailId: return "ID";
  }
  return "";
}

struct UnfitNumbers {
  std::vector<TypedNumberField> fields;
  bool anyNegative = false;
};

UnfitNumbers UnfitOf(const MissionVerdict& verdict, const MailFields& typed) {
  UnfitNumbers unfit;
  for (const TypedNumberField& n : kTypedNumberFields) {
    if (!verdict.DoesNotFit(n.number)) continue;
    unfit.fields.push_back(n);
    unfit.anyNegative |= typed.*n.field < 0;
  }
  return unfit;
}

// "フロア２００" and "文面２５６と" + break + "ID－１", or the names alone: "フロアと文面".
std::string Listed(const UnfitNumbers& unfit, const MailFields& typed, bool withValues) {
  std::string text;
  for (std::size_t i = 0; i < unfit.fields.size(); ++i) {
    if (i > 0) text += u8"と" + (withValues ? kBreak : std::string());
    text += NameOf(unfit.fields[i].number);
    if (withValues) text += Number(typed.*unfit.fields[i].field);
  }
  return text;
}

// What the game reads where the typed record and its password differ: 文面 spills into the ID, the
// ID into the dungeon, and the floor keeps its low 7 bits.
std::string Reading(const MailFields& typed, const MailFields& seen) {
  std::vector<std::string> parts;
  if (seen.mailText != typed.mailText) parts.push_back(u8"文面" + Number(seen.mailText));
  if (seen.mailId != typed.mailId) parts.push_back("ID" + Number(seen.mailId));
  if (seen.dungeon != typed.dungeon) parts.push_back(u8"ダンジョン" + Quoted(DungeonName(seen.dungeon).c_str()));
  if (seen.floor != typed.floor) parts.push_back(Number(seen.floor) + u8"階");
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i > 0 ? u8"・" + kBreak : std::string()) + parts[i];
  return text;
}

// "フロア１０９６は７２階として読まれます。", with the typed values or, when they are long, without.
std::vector<std::string> ReadingSentences(const UnfitNumbers& unfit, const MailFields& typed, const MailFields& seen) {
  const std::string reading = Reading(typed, seen) + u8"として読まれます。";
  return {Listed(unfit, typed, true) + u8"は" + kBreak + reading, Listed(unfit, typed, false) + u8"は" + kBreak + reading};
}

// The checksum of a created password fails only because a number did not fit: name it.
std::vector<std::string> NotCarriedSentences(const UnfitNumbers& unfit, const MailFields& typed) {
  const char* const verb = unfit.anyNegative ? u8"パスワードに入れられません" : u8"パスワードに入りきりません";
  std::string range;
  if (unfit.fields.size() == 1) {
    range = u8"（０～" + Number((int64_t{1} << unfit.fields[0].bits) - 1) + u8"）";
  }
  const std::string named = Listed(unfit, typed, true) + u8"は" + kBreak + verb + range + u8"。";
  const std::string bare = Listed(unfit, typed, false) + u8"は" + kBreak + verb + range + u8"。";
  const std::string consequence = u8"そのためチェックサムが合いません。";
  return {named + consequence, named, bare + consequence, bare};
}

// The sentences that may stand after the mark, the most telling first.
std::vector<std::string> Bodies(const MissionVerdict& verdict, const MailFields& typed, const MailFields& seen) {
  const UnfitNumbers unfit = UnfitOf(verdict, typed);
  if (unfit.fields.empty()) {
    return {verdict.Accepted() ? NoteSentence(verdict.note, seen) : RefusalSentence(verdict.refusal, seen)};
  }
  if (verdict.refusal == Refusal::Checksum) return NotCarriedSentences(unfit, typed);
  std::vector<std::string> bodies;
  if (verdict.Accepted()) {
    for (const std::string& reading : ReadingSentences(unfit, typed, seen)) bodies.push_back(u8"受け付けますが、" + reading);
    return bodies;
  }
  // Refused for what the game reads; how it came to read that follows where there is room.
  const std::string reason = RefusalSentence(verdict.refusal, seen);
  for (const std::string& reading : ReadingSentences(unfit, typed, seen)) bodies.push_back(reason + reading);
  bodies.push_back(reason);
  return bodies;
}

}  // namespace

std::string VerdictLine(const MissionVerdict& verdict, const MailFields& fields, bool analysed) {
  const MailFields seen = analysed ? fields : ReadByTheGame(fields);
  // One layout for both kinds: the mark, a full-width space, then the text, which for an analysed
  // password opens with its label; a second line starts under the text, not under the mark.
  const std::string mark = verdict.Accepted() ? u8"判定：○" : u8"判定：×";
  const std::string_view space = kStatusMarkSpace;
  const std::string head = analysed ? mark + std::string(space) + u8"解析したメール：" : mark;
  const std::string_view gap = analysed ? std::string_view() : space;
  const int indent = DisplayUnits(mark) + DisplayUnits(space);
  const std::vector<std::string> bodies = Bodies(verdict, fields, seen);
  for (const std::string& body : bodies) {
    if (auto line = LayOutStatus(head, gap, body, indent)) return *line;
  }
  return LayOutStatusByForce(head, gap, bodies.back(), indent);
}

std::string CreatedMissionLine(const MailFields& formRecord) {
  return VerdictLine(JudgeCreatedMission(formRecord), formRecord, false);
}

std::string AnalysedMissionLine(const MailFields& decoded, const MailSymbols& symbols) {
  return VerdictLine(JudgeMission(decoded, &symbols), decoded, true);
}

}  // namespace quorvel
