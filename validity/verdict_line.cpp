// The verdict in the player's words: the reason named with the catalogs' own texts and numbers, and,
// for a mission made by the form, what became of a typed number that the password cannot hold.
// Texts are u8 literals, compiled as their code page 932 bytes (cmake/QuorvelText.cmake). A second
// copy, compiled with QUORVEL_TEXT_UTF8 and its literals in UTF-8, makes the same sentences in UTF-8
// for the console program, on one line: the window's layout is the code page 932 copy's alone.
//
// The sentences are appended to one string rather than joined from temporaries: a bulk run of the
// console program makes one for every line it reads, and then allocates nothing for it.
#include "validity/verdict_line.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "catalogs/catalogs.h"
#include "codec/game_facts.h"
#include "codec/mail_codec.h"
#include "validity/rule_tables.h"
#include "validity/status_layout.h"

namespace quorvel {
namespace {

#ifdef QUORVEL_TEXT_UTF8
const char* const* const kObjectiveNames = ObjectiveCatalogUtf8;
const char* const* const kSpeciesNames = SpeciesCatalogUtf8;
const char* const* const kItemNames = ItemCatalogUtf8;
const char* const* const kDungeonNames = DungeonCatalogUtf8;
// One line, never broken: no place to mark.
constexpr std::string_view kBreak;
#else
const char* const* const kObjectiveNames = ObjectiveCatalog;
const char* const* const kSpeciesNames = SpeciesCatalog;
const char* const* const kItemNames = ItemCatalog;
const char* const* const kDungeonNames = DungeonCatalog;
constexpr char kBreakMark[] = {kWordBreak, '\0'};
constexpr std::string_view kBreak(kBreakMark, 1);
#endif

bool InCatalog(int32_t row, int32_t rows) { return row >= 0 && row < rows; }

// The pieces a sentence is made of, each appended by Put.

// Numbers in the sentence are full-width, like the rest of it. 64 bits, so that INT32_MIN negates.
struct Num {
  int64_t value;
};
// 「text」
struct Quoted {
  std::string_view text;
};
// A dungeon's name; the checks that refer to a dungeon only run once it is a catalog row, but the
// sentences do not rely on it.
struct DungeonName {
  int32_t row;
};
struct QuotedDungeon {
  int32_t row;
};

void Put(std::string& out, std::string_view text) { out.append(text); }

void Put(std::string& out, Num number) {
  // The full-width digits stand in a row in both encodings, each as many bytes as the others: the
  // number is laid out from its last digit back in a buffer and appended at once.
  static constexpr char kDigits[] = u8"０１２３４５６７８９";
  static constexpr char kMinus[] = u8"－";
  constexpr std::size_t kWidth = (sizeof kDigits - 1) / 10;
  static_assert(sizeof kMinus - 1 == kWidth);
  uint64_t value = number.value < 0 ? 0 - static_cast<uint64_t>(number.value) : static_cast<uint64_t>(number.value);
  char text[kWidth * 21];
  char* at = text + sizeof text;
  do {
    at -= kWidth;
    std::memcpy(at, kDigits + kWidth * (value % 10), kWidth);
    value /= 10;
  } while (value != 0);
  if (number.value < 0) {
    at -= kWidth;
    std::memcpy(at, kMinus, kWidth);
  }
  out.append(at, static_cast<std::size_t>(text + sizeof text - at));
}

void Put(std::string& out, Quoted quoted) {
  out += u8"「";
  out.append(quoted.text);
  out += u8"」";
}

void Put(std::string& out, DungeonName dungeon) {
  if (InCatalog(dungeon.row, kDungeonRows)) {
    out += kDungeonNames[dungeon.row];
  } else {
    out += u8"ダンジョン";
    Put(out, Num{dungeon.row});
  }
}

void Put(std::string& out, QuotedDungeon dungeon) {
  out += u8"「";
  Put(out, DungeonName{dungeon.row});
  out += u8"」";
}

template <typename... Pieces>
void Append(std::string& out, const Pieces&... pieces) {
  (Put(out, pieces), ...);
}

template <typename... Pieces>
std::string Joined(const Pieces&... pieces) {
  std::string text;
  Append(text, pieces...);
  return text;
}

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

void SpeciesSentence(std::string& out, int32_t row, std::string_view role) {
  if (!InCatalog(row, kSpeciesRows)) return Append(out, role, u8"の番号", Num{row}, u8"は範囲外です。");
  Append(out, Quoted{kSpeciesNames[row]}, u8"は", role, u8"になれません。");
}

void ItemSentence(std::string& out, int32_t row, std::string_view role) {
  if (!InCatalog(row, kItemRows)) return Append(out, role, u8"の番号", Num{row}, u8"は範囲外です。");
  Append(out, Quoted{kItemNames[row]}, u8"は", role, u8"にできません。");
}

void RefusalSentence(std::string& out, Refusal refusal, const MailFields& f) {
  switch (refusal) {
    case Refusal::None:
      return;
    case Refusal::Checksum:
      return Append(out, u8"チェックサムが内容と合いません（記録：", Num{f.checksum}, u8"、計算：",
                    Num{MailChecksum(f)}, u8"）。");
    case Refusal::MailType:
      return Append(out, u8"救助依頼のメールではありません（メールの種別が違います）。");
    case Refusal::Objective:
      return Append(out, u8"目的の番号", Num{f.objective}, u8"は範囲外です（０～４）。");
    case Refusal::DeliverNotAllowed:
      return Append(out, DungeonName{f.dungeon}, u8"は", kBreak, u8"アイテムを持ち込めないため、届ける依頼はできません。");
    case Refusal::SpecialFlag:
      return Append(out, u8"特殊任務フラグ", Num{f.specialFlag}, u8"は受け付けられません（０～９）。");
    case Refusal::Dungeon:
      if (!InCatalog(f.dungeon, kDungeonRows)) return Append(out, u8"ダンジョンの番号", Num{f.dungeon}, u8"は範囲外です。");
      return Append(out, Quoted{kDungeonNames[f.dungeon]}, u8"は依頼の行き先にできません。");
    case Refusal::FloorBeyondLast: {
      const DungeonRule* dungeon = FindDungeonRule(f.dungeon);
      const int32_t last = dungeon != nullptr ? dungeon->lastFloor : 0;
      return Append(out, DungeonName{f.dungeon}, u8"は", kBreak, Num{last}, u8"階までです（指定：", Num{f.floor},
                    u8"階）。");
    }
    case Refusal::FloorForbidden:
      return Append(out, DungeonName{f.dungeon}, u8"の", Num{f.floor}, u8"階は", kBreak,
                    u8"ボスなどの特別な階なので、依頼にできません。");
    case Refusal::Client:
      return SpeciesSentence(out, f.client, u8"依頼主");
    case Refusal::Target:
      return SpeciesSentence(out, f.target, u8"救助対象");
    case Refusal::TargetNotClient:
      // Reached only with objective 0, 3 or 4, which are catalog rows.
      return Append(out, Quoted{kObjectiveNames[InCatalog(f.objective, kObjectiveRows) ? f.objective : 0]},
                    u8"では、救助対象が依頼主と同じでなければなりません。");
    case Refusal::MissionItem:
      return ItemSentence(out, f.item, u8"依頼のアイテム");
    case Refusal::FindItem:
      if (!InCatalog(f.item, kItemRows)) return ItemSentence(out, f.item, u8"依頼のアイテム");
      return Append(out, Quoted{kItemNames[f.item]}, u8"は", DungeonName{f.dungeon}, u8"では見つかりません。");
    case Refusal::RewardCode:
      return Append(out, u8"支払方法の番号", Num{f.rewardCode}, u8"は受け付けられません。");
    case Refusal::RewardItem:
      return ItemSentence(out, f.rewardItem, u8"報酬アイテム");
    case Refusal::AreaField:
      return Append(out, u8"報酬エリアの番号", Num{f.rewardArea}, u8"は受け付けられません（０～５７）。");
    case Refusal::FriendAreaNotOffered:
      return Append(out, u8"エリアの番号", Num{f.rewardArea}, u8"は、メールでもらえるともだちエリアではありません。");
    case Refusal::FriendAreaRankTooLow: {
      Append(out, DungeonName{f.dungeon}, Num{f.floor}, u8"階の依頼");
      const FloorRule* floor = FindFloorRule(f.dungeon, f.floor);
      if (floor == nullptr) return Append(out, u8"では、ともだちエリアはもらえません。");
      const MissionRank rank = f.objective == objective::kEscort ? floor->rankEscort : floor->rankNonEscort;
      return Append(out, u8"は", kBreak, u8"ランク", RankName(rank), u8"なので、ともだちエリアはもらえません。");
    }
  }
}

void NoteSentence(std::string& out, Note note, const MailFields& f) {
  switch (note) {
    case Note::None:
    case Note::NumberReadOtherwise:  // told by ReadingSentences, which knows the typed numbers
      break;
    case Note::FloorZero:
      return Append(out, u8"受け付けますが、ダンジョンは１階からです（指定：０階）。");
    case Note::TargetZero:
      return Append(out, u8"受け付けますが、救助対象が０番の", Quoted{kSpeciesNames[0]}, u8"です。");
    case Note::UnusualRewardItem:
      if (!InCatalog(f.rewardItem, kItemRows)) break;
      return Append(out, u8"受け付けますが、報酬アイテムが", Quoted{kItemNames[f.rewardItem]}, u8"です。");
    case Note::SpecialFlag:
      return Append(out, u8"受け付けますが、特殊任務フラグ", Num{f.specialFlag}, u8"で文面やお礼が変わります。");
  }
  Append(out, u8"ゲームはこの依頼を受け付けます。");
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
    if (i > 0) Append(text, u8"と", withValues ? kBreak : std::string_view());
    Append(text, NameOf(unfit.fields[i].number));
    if (withValues) Append(text, Num{typed.*unfit.fields[i].field});
  }
  return text;
}

// What the game reads where the typed record and its password differ: 文面 spills into the ID, the
// ID into the dungeon, and the floor keeps its low 7 bits.
std::string Reading(const MailFields& typed, const MailFields& seen) {
  std::vector<std::string> parts;
  if (seen.mailText != typed.mailText) parts.push_back(Joined(u8"文面", Num{seen.mailText}));
  if (seen.mailId != typed.mailId) parts.push_back(Joined("ID", Num{seen.mailId}));
  if (seen.dungeon != typed.dungeon) parts.push_back(Joined(u8"ダンジョン", QuotedDungeon{seen.dungeon}));
  if (seen.floor != typed.floor) parts.push_back(Joined(Num{seen.floor}, u8"階"));
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) Append(text, u8"・", kBreak);
    text += parts[i];
  }
  return text;
}

// "フロア１０９６は７２階として読まれます。", with the typed values or, when they are long, without.
std::vector<std::string> ReadingSentences(const UnfitNumbers& unfit, const MailFields& typed, const MailFields& seen) {
  const std::string reading = Reading(typed, seen) + u8"として読まれます。";
  return {Joined(Listed(unfit, typed, true), u8"は", kBreak, reading),
          Joined(Listed(unfit, typed, false), u8"は", kBreak, reading)};
}

// The checksum of a created password fails only because a number did not fit: name it.
std::vector<std::string> NotCarriedSentences(const UnfitNumbers& unfit, const MailFields& typed) {
  const char* const verb = unfit.anyNegative ? u8"パスワードに入れられません" : u8"パスワードに入りきりません";
  std::string range;
  if (unfit.fields.size() == 1) range = Joined(u8"（０～", Num{(int64_t{1} << unfit.fields[0].bits) - 1}, u8"）");
  const std::string named = Joined(Listed(unfit, typed, true), u8"は", kBreak, verb, range, u8"。");
  const std::string bare = Joined(Listed(unfit, typed, false), u8"は", kBreak, verb, range, u8"。");
  const std::string_view consequence = u8"そのためチェックサムが合いません。";
  return {named + std::string(consequence), named, bare + std::string(consequence), bare};
}

// The verdict's mark, before its text.
std::string_view Mark(const MissionVerdict& verdict) {
  return verdict.Accepted() ? std::string_view(u8"判定：○") : std::string_view(u8"判定：×");
}

// The one sentence of a mission whose numbers all fit their bits: its note, or why it is refused.
void Sentence(std::string& out, const MissionVerdict& verdict, const MailFields& seen) {
  verdict.Accepted() ? NoteSentence(out, verdict.note, seen) : RefusalSentence(out, verdict.refusal, seen);
}

// The sentences that may stand after the mark, the most telling first.
std::vector<std::string> Bodies(const MissionVerdict& verdict, const MailFields& typed, const MailFields& seen) {
  const UnfitNumbers unfit = UnfitOf(verdict, typed);
  if (unfit.fields.empty()) {
    std::string body;
    Sentence(body, verdict, seen);
    return {body};
  }
  if (verdict.refusal == Refusal::Checksum) return NotCarriedSentences(unfit, typed);
  std::vector<std::string> bodies;
  if (verdict.Accepted()) {
    for (const std::string& reading : ReadingSentences(unfit, typed, seen)) {
      bodies.push_back(Joined(u8"受け付けますが、", reading));
    }
    return bodies;
  }
  // Refused for what the game reads; how it came to read that follows where there is room.
  std::string reason;
  RefusalSentence(reason, verdict.refusal, seen);
  for (const std::string& reading : ReadingSentences(unfit, typed, seen)) bodies.push_back(reason + reading);
  bodies.push_back(reason);
  return bodies;
}

}  // namespace

#ifdef QUORVEL_TEXT_UTF8

void AppendVerdictTextUtf8(std::string& out, const MissionVerdict& verdict, const MailFields& fields, bool analysed) {
  Append(out, Mark(verdict), u8"　");
  if (!analysed) {
    out += Bodies(verdict, fields, ReadByTheGame(fields)).front();
    return;
  }
  // An analysed password's fields fit their bits: one sentence, made in place.
  Append(out, u8"解析したメール：");
  Sentence(out, verdict, fields);
}

#else

std::string VerdictLine(const MissionVerdict& verdict, const MailFields& fields, bool analysed) {
  const MailFields seen = analysed ? fields : ReadByTheGame(fields);
  // One layout for both kinds: the mark, a full-width space, then the text, which for an analysed
  // password opens with its label; a second line starts under the text, not under the mark.
  const std::string mark(Mark(verdict));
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

#endif

}  // namespace quorvel
