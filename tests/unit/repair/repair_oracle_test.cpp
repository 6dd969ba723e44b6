// The repair search against brute force: every edit made on the typed text itself, character by
// character, and each result read by the decoder. The two must find the same missions, each by its
// fewest edits.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogs/catalogs.h"
#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "codec/mail_report.h"
#include "codec/password_alphabet.h"
#include "repair/look_alike_table.h"
#include "repair/password_repair.h"
#include "text/shift_jis.h"
#include "validity/mission_verdict.h"

namespace quorvel {
namespace {

using Characters = std::vector<std::string>;  // double-byte characters, as typed

std::string CharacterOf(int symbol) {
  return {static_cast<char>(PasswordAlphabet[symbol].lead), static_cast<char>(PasswordAlphabet[symbol].trail)};
}

std::string Join(const Characters& chars) {
  std::string text;
  for (const std::string& c : chars) text += c;
  return text;
}

// The look-alikes of a character, straight from the generated pairs.
std::vector<std::string> LookAlikeCharacters(const std::string& c) {
  std::vector<std::string> out;
  for (const CharacterPair& p : kLookAlikePairs) {
    const std::string first(reinterpret_cast<const char*>(p.first), 2);
    const std::string second(reinterpret_cast<const char*>(p.second), 2);
    if (c == first) out.push_back(second);
    if (c == second) out.push_back(first);
  }
  return out;
}

// A mission as the game reads it: every field and the mail type, which is all the verdict reads.
using Mission = std::vector<int32_t>;

Mission MissionOf(const MailFields& f, const MailSymbols& s) {
  return {f.objective, f.specialFlag, f.client,   f.target, f.item,  f.rewardCode, f.rewardItem,
          f.rewardArea, f.mailText,   f.mailId, f.dungeon, f.floor, f.checksum,  (s[6] >> 1) & 0x0F};
}

// Each mission the game would take (it decodes, and neither its checksum nor its mail type is
// refused), with the fewest edits that reach a text of it.
using Reached = std::map<Mission, int>;

// For a typed text that is a whole password already, help is another mission the game takes, and
// of one it takes with a special flag, one with flag 0.
struct Help {
  std::optional<Mission> own;
  bool flagZeroOnly = false;
};

Help HelpFor(const Characters& typed) {
  Help help;
  const auto decoded = DecodeMail(Join(typed));
  if (!decoded) return help;
  const MissionVerdict verdict = JudgeMission(decoded->fields, &decoded->symbols);
  if (verdict.refusal == Refusal::Checksum || verdict.refusal == Refusal::MailType) return help;
  help.own = MissionOf(decoded->fields, decoded->symbols);
  help.flagZeroOnly = verdict.Accepted();
  return help;
}

void AddIfWhole(const Characters& chars, int edits, Reached& found, const Help& help) {
  const auto decoded = DecodeMail(Join(chars));
  if (!decoded) return;
  const MissionVerdict verdict = JudgeMission(decoded->fields, &decoded->symbols);
  const Refusal r = verdict.refusal;
  if (r == Refusal::Checksum || r == Refusal::MailType) return;
  if (help.own && (!verdict.Accepted() || MissionOf(decoded->fields, decoded->symbols) == *help.own ||
                   (help.flagZeroOnly && decoded->fields.specialFlag != 0))) {
    return;
  }
  const auto [at, added] = found.emplace(MissionOf(decoded->fields, decoded->symbols), edits);
  if (!added) at->second = std::min(at->second, edits);
}

// The code point of a character, from its UTF-8 form.
char32_t PointOf(const std::string& character) {
  char32_t point = 0;
  for (const unsigned char b : Utf8FromShiftJis(character)) {
    point = (b & 0xC0) == 0x80 ? point << 6 | (b & 0x3F) : b & (b >= 0xE0 ? 0x0F : 0x1F);
  }
  return point;
}

// The same sound's kana in the script asked for, when the alphabet has it: a katakana is its
// hiragana 0x60 code points on. Otherwise the character itself.
std::string InScript(const std::string& character, bool hiragana) {
  const char32_t point = PointOf(character);
  const bool isHiragana = point >= U'ぁ' && point <= U'ゖ', isKatakana = point >= U'ァ' && point <= U'ヶ';
  if (hiragana ? !isKatakana : !isHiragana) return character;
  for (int v = 0; v < kSeparatorIndex; ++v) {
    if (PointOf(CharacterOf(v)) == (hiragana ? point - 0x60 : point + 0x60)) return CharacterOf(v);
  }
  return character;
}

// The wide slips undone on 17 characters: the kana of the text or of a group in the other script,
// a character moved back two or three places, a group rotated back, two groups put back in place.
std::vector<Characters> WideRepairs(const Characters& typed) {
  std::vector<Characters> out;
  if (typed.size() != kSymbolCount) return out;
  const std::pair<int, int> groups[] = {{0, 5}, {5, 12}, {12, 17}};
  // Any two or more kana of one script in the other; past 12 of them, those of the text or a group.
  for (const bool hiragana : {true, false}) {
    std::vector<int> kana;
    for (int i = 0; i < kSymbolCount; ++i) {
      if (InScript(typed[i], hiragana) != typed[i]) kana.push_back(i);
    }
    if (kana.size() > 12) {
      for (const auto& [begin, end] : {std::pair{0, kSymbolCount}, groups[0], groups[1], groups[2]}) {
        Characters t = typed;
        for (int i = begin; i < end; ++i) t[i] = InScript(t[i], hiragana);
        out.push_back(t);
      }
      continue;
    }
    for (unsigned choice = 0; choice < (1u << kana.size()); ++choice) {
      if (std::popcount(choice) < 2) continue;
      Characters t = typed;
      for (std::size_t k = 0; k < kana.size(); ++k) {
        if (choice >> k & 1) t[kana[k]] = InScript(t[kana[k]], hiragana);
      }
      out.push_back(t);
    }
  }
  for (int from = 0; from < kSymbolCount; ++from) {
    for (const int to : {from - 3, from - 2, from + 2, from + 3}) {
      if (to < 0 || to >= kSymbolCount) continue;
      Characters t = typed;
      const std::string moved = t[from];
      t.erase(t.begin() + from);
      t.insert(t.begin() + to, moved);
      out.push_back(t);
    }
  }
  for (const auto& [begin, end] : groups) {
    Characters left = typed, right = typed;
    std::rotate(left.begin() + begin, left.begin() + begin + 1, left.begin() + end);
    std::rotate(right.begin() + begin, right.begin() + end - 1, right.begin() + end);
    out.push_back(left);
    out.push_back(right);
  }
  // Typed as second, first, third group; first, third, second; third, second, first.
  const auto slice = [&typed](int begin, int end) { return Characters(typed.begin() + begin, typed.begin() + end); };
  for (const std::vector<Characters>& parts : {std::vector{slice(7, 12), slice(0, 7), slice(12, 17)},
                                               std::vector{slice(0, 5), slice(10, 17), slice(5, 10)},
                                               std::vector{slice(12, 17), slice(5, 12), slice(0, 5)}}) {
    Characters t;
    for (const Characters& part : parts) t.insert(t.end(), part.begin(), part.end());
    out.push_back(t);
  }
  return out;
}

Reached BruteForce(const Characters& typed) {
  Reached found;
  const Help help = HelpFor(typed);
  const std::size_t n = typed.size();
  for (std::size_t i = 0; i < n; ++i) {
    Characters t = typed;
    for (int v = 0; v < kSeparatorIndex; ++v) {
      t[i] = CharacterOf(v);
      if (t[i] != typed[i]) AddIfWhole(t, 1, found, help);
    }
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    Characters t = typed;
    std::swap(t[i], t[i + 1]);
    AddIfWhole(t, 1, found, help);
  }
  for (std::size_t i = 0; i < n; ++i) {
    Characters t = typed;
    t.erase(t.begin() + static_cast<std::ptrdiff_t>(i));
    AddIfWhole(t, 1, found, help);
  }
  for (std::size_t i = 0; i <= n; ++i) {
    for (int v = 0; v < kSeparatorIndex; ++v) {
      Characters t = typed;
      t.insert(t.begin() + static_cast<std::ptrdiff_t>(i), CharacterOf(v));
      AddIfWhole(t, 1, found, help);
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    for (const std::string& a : LookAlikeCharacters(typed[i])) {
      for (std::size_t j = i + 1; j < n; ++j) {
        for (const std::string& b : LookAlikeCharacters(typed[j])) {
          Characters t = typed;
          t[i] = a;
          t[j] = b;
          AddIfWhole(t, 2, found, help);
        }
      }
    }
  }
  for (const Characters& t : WideRepairs(typed)) {
    if (t != typed) AddIfWhole(t, 1, found, help);
  }
  return found;
}

// A random mission within the catalogs, typed with one random mistake of a random kind.
Characters RandomMistake(std::mt19937& random) {
  auto below = [&random](int32_t n) { return static_cast<int32_t>(random() % static_cast<uint32_t>(n)); };
  MailFields f;
  f.objective = below(kObjectiveRows);
  f.client = below(kSpeciesRows);
  f.target = below(kSpeciesRows);
  f.item = below(kItemRows);
  f.rewardCode = below(kPaymentCodes);
  f.rewardItem = below(kItemRows);
  f.rewardArea = below(64);
  f.dungeon = below(kDungeonRows);
  f.floor = below(128);
  const MailSymbols symbols = EncodeMail(f);
  Characters chars;
  for (uint8_t s : symbols) chars.push_back(CharacterOf(s));
  const int at = below(kSymbolCount);
  switch (below(9)) {
    case 5:  // one group's kana in the other script
      for (int i = 5; i < 12; ++i) chars[i] = InScript(chars[i], at % 2 == 0);
      break;
    case 6:  // a character moved two places
      if (at + 2 < kSymbolCount) std::rotate(chars.begin() + at, chars.begin() + at + 1, chars.begin() + at + 3);
      break;
    case 7:  // the last group rotated
      std::rotate(chars.begin() + 12, chars.begin() + 13, chars.end());
      break;
    case 8:  // the first and the last group exchanged
      std::swap_ranges(chars.begin(), chars.begin() + 5, chars.begin() + 12);
      break;
    case 0:
      chars[at] = CharacterOf(below(kSeparatorIndex));
      break;
    case 1:
      if (at + 1 < kSymbolCount) std::swap(chars[at], chars[at + 1]);
      break;
    case 2:
      chars.erase(chars.begin() + at);
      break;
    case 3:
      chars.insert(chars.begin() + at, CharacterOf(below(kSeparatorIndex)));
      break;
    default:
      for (int k = 0; k < 2; ++k) {
        const int i = below(kSymbolCount);
        const auto alikes = LookAlikeCharacters(chars[i]);
        if (!alikes.empty()) chars[i] = alikes[below(static_cast<int32_t>(alikes.size()))];
      }
      break;
  }
  return chars;
}

// The typed characters with a candidate's edits made on them, as its edits describe them.
Characters Apply(Characters chars, const RepairCandidate& c) {
  for (int i = 0; i < c.editCount; ++i) {
    const RepairEdit& e = c.edits[i];
    const auto at = chars.begin() + e.symbol;
    switch (e.kind) {
      case RepairEditKind::kLookAlike:
      case RepairEditKind::kSubstitution:
        EXPECT_EQ(chars[e.symbol], CharacterOf(e.typed));
        chars[e.symbol] = CharacterOf(e.held);
        break;
      case RepairEditKind::kSwap:
        EXPECT_EQ(chars[e.symbol], CharacterOf(e.typed));
        std::swap(chars[e.symbol], chars[e.symbol + 1]);
        break;
      case RepairEditKind::kMissing:
        chars.insert(at, CharacterOf(e.held));
        break;
      case RepairEditKind::kExtra:
        EXPECT_EQ(chars[e.symbol], CharacterOf(e.typed));
        chars.erase(at);
        break;
      case RepairEditKind::kOtherScript:
      case RepairEditKind::kMoved:
      case RepairEditKind::kRotated:
      case RepairEditKind::kExchanged:
      {
        // The stretch's first change is as the edit tells; the brute force checks the rest.
        int first = e.symbol;
        while (first < kSymbolCount && CharacterOf(c.symbols[first]) == chars[first]) ++first;
        EXPECT_LT(first, e.symbol + e.span);
        EXPECT_EQ(chars[first], CharacterOf(e.typed));
        EXPECT_EQ(c.symbols[first], e.held);
        chars.clear();
        for (const uint8_t v : c.symbols) chars.push_back(CharacterOf(v));
        break;
      }
    }
  }
  return chars;
}

// The ranking's keys as the header states them: plausibility; one look-alike, then a swap, a missing
// or an extra character, then a wide slip, then two look-alikes, then one other character; the place;
// the symbols.
std::tuple<int, int, int, int, MailSymbols> OrderKey(const RepairCandidate& c) {
  int likelihood = 1;
  if (c.editCount == 2) {
    likelihood = 3;
  } else if (c.edits[0].kind == RepairEditKind::kLookAlike) {
    likelihood = 0;
  } else if (c.edits[0].kind == RepairEditKind::kSubstitution) {
    likelihood = 4;
  } else if (c.edits[0].kind >= RepairEditKind::kOtherScript) {
    likelihood = 2;
  }
  return {static_cast<int>(c.plausibility), likelihood, c.edits[0].symbol, c.editCount == 2 ? c.edits[1].symbol : 0,
          c.symbols};
}

// The order on many more texts than brute force can afford.
TEST(RepairOrder, FollowsTheDocumentedOrder) {
  std::mt19937 random(17);
  for (int round = 0; round < 1000; ++round) {
    const PasswordRepair repair = RepairPassword(Join(RandomMistake(random)), 1 << 20);
    for (std::size_t i = 1; i < repair.candidates.size(); ++i) {
      ASSERT_LE(OrderKey(repair.candidates[i - 1]), OrderKey(repair.candidates[i])) << "round " << round << " at " << i;
    }
  }
}

TEST(RepairOracle, FindsWhatEveryEditOnTheTextFinds) {
  std::mt19937 random(19);
  int compared = 0;
  for (int round = 0; round < 300; ++round) {
    const Characters typed = RandomMistake(random);
    const std::string text = Join(typed);
    const PasswordRepair repair = RepairPassword(text, 1 << 20);
    if (repair.outcome == RepairOutcome::kAlreadyValid) continue;  // the mistake made another password
    ++compared;
    // One candidate a mission, of its fewest edits, and none that changes a symbol no field reads.
    Reached searched;
    for (const RepairCandidate& c : repair.candidates) {
      EXPECT_TRUE(searched.emplace(MissionOf(c.fields, c.symbols), c.editCount).second) << "one mission twice";
      const auto edited = DecodeMail(Join(Apply(typed, c)));
      ASSERT_TRUE(edited.has_value()) << "round " << round;
      EXPECT_EQ(edited->echoLine, c.password) << "round " << round << ": its edits do not make it";
      for (int i = 0; i < c.editCount; ++i) {
        const RepairEdit& e = c.edits[i];
        if (e.kind == RepairEditKind::kOtherScript) {
          for (const int unread : {5, 13}) EXPECT_EQ(CharacterOf(c.symbols[unread]), typed[unread]) << "round " << round;
        }
        if (e.symbol != 5 && e.symbol != 13) continue;
        EXPECT_NE(e.kind, RepairEditKind::kSubstitution) << "round " << round;
        EXPECT_NE(e.kind, RepairEditKind::kLookAlike) << "round " << round;
        if (e.kind == RepairEditKind::kMissing) {
          EXPECT_EQ(e.held, 0) << "round " << round;
        }
      }
    }
    EXPECT_EQ(searched, BruteForce(typed)) << "round " << round;
    EXPECT_EQ(repair.outcome, searched.empty() ? RepairOutcome::kTooFar : RepairOutcome::kCandidates);

    // In the documented order: a mission the game takes before one it refuses, then by plausibility,
    // the likelier edit and its place.
    for (std::size_t i = 1; i < repair.candidates.size(); ++i) {
      const RepairCandidate& a = repair.candidates[i - 1];
      const RepairCandidate& b = repair.candidates[i];
      EXPECT_FALSE(!a.verdict.Accepted() && b.verdict.Accepted()) << "round " << round << " at " << i;
      EXPECT_EQ(b.plausibility, PlausibilityOf(b.symbols));
      EXPECT_LE(OrderKey(a), OrderKey(b)) << "round " << round << " at " << i;
    }
  }
  EXPECT_GT(compared, 250);
}

}  // namespace
}  // namespace quorvel
