// A seeded random set of misread passwords for the repair step's benchmark and recall: missions
// that the game takes (made by the form) and random ones (any field within its catalog), each typed
// with one mistake of a given kind.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "catalogs/catalogs.h"
#include "codec/mail_codec.h"
#include "codec/mail_report.h"
#include "codec/password_alphabet.h"
#include "form/mail_from_form.h"
#include "repair/look_alike_table.h"
#include "validity/mission_verdict.h"

namespace quorvel::bench {

enum class MissionKind { kTaken, kRandom };

enum class MistakeKind {
  kLookAlike, kSubstitution, kSwap, kMissing, kExtra, kTwoLookAlikes,
  kOtherScript, kGroupOtherScript, kMoved, kRotated, kExchanged,
};
inline constexpr MistakeKind kMistakeKinds[] = {
    MistakeKind::kLookAlike,   MistakeKind::kSubstitution,     MistakeKind::kSwap,  MistakeKind::kMissing,
    MistakeKind::kExtra,       MistakeKind::kTwoLookAlikes,    MistakeKind::kOtherScript,
    MistakeKind::kGroupOtherScript, MistakeKind::kMoved,      MistakeKind::kRotated, MistakeKind::kExchanged};

inline const char* MistakeName(MistakeKind kind) {
  switch (kind) {
    case MistakeKind::kLookAlike: return "one look-alike";
    case MistakeKind::kSubstitution: return "one other character";
    case MistakeKind::kSwap: return "neighbours swapped";
    case MistakeKind::kMissing: return "one left out";
    case MistakeKind::kExtra: return "one too many";
    case MistakeKind::kTwoLookAlikes: return "two look-alikes";
    case MistakeKind::kOtherScript: return "all kana other script";
    case MistakeKind::kGroupOtherScript: return "group other script";
    case MistakeKind::kMoved: return "moved 2-3 places";
    case MistakeKind::kRotated: return "group rotated";
    case MistakeKind::kExchanged: return "groups exchanged";
  }
  return "";
}

struct Misread {
  std::string intended;  // the 19-character password, Shift-JIS
  std::string typed;     // the text as typed, Shift-JIS
};

class CMistakeMaker {
 public:
  explicit CMistakeMaker(uint32_t seed) : m_random(seed) {}

  Misread Make(MissionKind mission, MistakeKind mistake) {
    const MailSymbols symbols = mission == MissionKind::kTaken ? TakenMission() : RandomMission();
    std::vector<uint8_t> typed(symbols.begin(), symbols.end());
    switch (mistake) {
      case MistakeKind::kLookAlike:
        LookAlike(typed, -1);
        break;
      case MistakeKind::kSubstitution: {
        const int at = Below(kSymbolCount);
        int v;
        do {
          v = Below(kSeparatorIndex);
        } while (v == typed[at] || AreLookAlikes(typed[at], static_cast<uint8_t>(v)));
        typed[at] = static_cast<uint8_t>(v);
        break;
      }
      case MistakeKind::kSwap: {
        int at;
        do {
          at = Below(kSymbolCount - 1);
        } while (typed[at] == typed[at + 1]);
        std::swap(typed[at], typed[at + 1]);
        break;
      }
      case MistakeKind::kMissing:
        typed.erase(typed.begin() + Below(kSymbolCount));
        break;
      case MistakeKind::kExtra:
        typed.insert(typed.begin() + Below(kSymbolCount + 1), static_cast<uint8_t>(Below(kSeparatorIndex)));
        break;
      case MistakeKind::kTwoLookAlikes:
        LookAlike(typed, LookAlike(typed, -1));
        break;
      case MistakeKind::kOtherScript:
        OtherScript(typed, 0, kSymbolCount);
        break;
      case MistakeKind::kGroupOtherScript: {
        const int group = Below(3);
        OtherScript(typed, kGroupFirst[group], kGroupFirst[group + 1]);
        break;
      }
      case MistakeKind::kMoved: {
        const int from = Below(kSymbolCount);
        int to;
        do {
          to = from + (Below(2) == 0 ? -1 : 1) * (2 + Below(2));
        } while (to < 0 || to >= kSymbolCount);
        const uint8_t moved = typed[from];
        typed.erase(typed.begin() + from);
        typed.insert(typed.begin() + to, moved);
        break;
      }
      case MistakeKind::kRotated: {
        const int group = Below(3);
        const auto begin = typed.begin() + kGroupFirst[group], end = typed.begin() + kGroupFirst[group + 1];
        std::rotate(begin, Below(2) == 0 ? begin + 1 : end - 1, end);
        break;
      }
      case MistakeKind::kExchanged: {
        // The groups typed in another order with two of them exchanged.
        const std::vector<uint8_t> g[] = {{typed.begin(), typed.begin() + 5},
                                          {typed.begin() + 5, typed.begin() + 12},
                                          {typed.begin() + 12, typed.end()}};
        static constexpr int kOrders[3][3] = {{1, 0, 2}, {0, 2, 1}, {2, 1, 0}};
        const int* order = kOrders[Below(3)];
        typed.clear();
        for (int k = 0; k < 3; ++k) typed.insert(typed.end(), g[order[k]].begin(), g[order[k]].end());
        break;
      }
    }
    return {std::string(RenderPassword(symbols)), Text(typed)};
  }

 private:
  int Below(int n) { return static_cast<int>(m_random() % static_cast<uint32_t>(n)); }

  // A mission made by the form, with a floor of its dungeon, that the game takes.
  MailSymbols TakenMission() {
    for (;;) {
      MailFormState form;
      form.m_nObjective = Below(kObjectiveRows);
      form.m_nClient = Below(kSpeciesRows);
      form.m_nTarget = Below(kSpeciesRows);
      form.m_nItem = Below(kItemRows);
      form.m_nRewardType = Below(kRewardTypeRows);
      form.m_nRewardItem = Below(kItemRows);
      form.m_nRewardArea = Below(kRewardAreaRows);
      form.m_nDungeon = Below(kDungeonRows);
      form.m_nFloor = 1 + Below(99);
      const MailFields fields = MailFieldsFromForm(form);
      if (JudgeCreatedMission(fields).Accepted()) return EncodeMail(fields);
    }
  }

  // Any field within its catalog and width; the game refuses most of these.
  MailSymbols RandomMission() {
    MailFields f;
    f.objective = Below(kObjectiveRows);
    f.client = Below(kSpeciesRows);
    f.target = Below(kSpeciesRows);
    f.item = Below(kItemRows);
    f.rewardCode = Below(kPaymentCodes);
    f.rewardItem = Below(kItemRows);
    f.rewardArea = Below(1 << field_width::kRewardArea);
    f.mailText = Below(1 << field_width::kMailText);
    f.mailId = Below(1 << field_width::kMailId);
    f.dungeon = Below(kDungeonRows);
    f.floor = Below(1 << field_width::kFloor);
    return EncodeMail(f);
  }

  // Replaces a symbol that has look-alikes (not the one at `except`) by one of them; its position.
  int LookAlike(std::vector<uint8_t>& typed, int except) {
    for (;;) {
      const int at = Below(kSymbolCount);
      const LookAlikeSymbols& alikes = LookAlikesOf(typed[at]);
      if (at == except || alikes.count == 0) continue;
      typed[at] = alikes.values[Below(alikes.count)];
      return at;
    }
  }

  static constexpr int kGroupFirst[] = {0, 5, 12, kSymbolCount};

  // The kana of symbols [begin, end) in the other script: all to katakana or all to hiragana, as a
  // player who reads them aloud types them.
  void OtherScript(std::vector<uint8_t>& typed, int begin, int end) {
    const bool toHiragana = Below(2) == 0;
    for (int p = begin; p < end; ++p) {
      const uint8_t other = OtherScriptOf(typed[p]);
      if (other != kNoOtherScript && IsHiragana(typed[p]) != toHiragana) typed[p] = other;
    }
  }

  // As a player types it: the characters, with a full-width space after the 5th and the 12th.
  static std::string Text(const std::vector<uint8_t>& typed) {
    std::string text;
    for (std::size_t i = 0; i < typed.size(); ++i) {
      if (i == 5 || i == 12) text += "\x81\x40";
      text += static_cast<char>(PasswordAlphabet[typed[i]].lead);
      text += static_cast<char>(PasswordAlphabet[typed[i]].trail);
    }
    return text;
  }

  std::mt19937 m_random;
};

// The texts that repair_bench and repair_callgrind_probe repair: 256 with one mistake of a kind,
// missions the game takes and random ones in turn.
inline std::vector<std::string> SeededTexts(MistakeKind mistake) {
  CMistakeMaker maker(19);
  std::vector<std::string> texts;
  for (int i = 0; i < 256; ++i) {
    texts.push_back(maker.Make(i % 2 == 0 ? MissionKind::kTaken : MissionKind::kRandom, mistake).typed);
  }
  return texts;
}

}  // namespace quorvel::bench
