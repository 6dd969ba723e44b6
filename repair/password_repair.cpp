// The repair search. The checksum balance of repair/checksum_balance.h is a sum of one term a
// symbol, so the values that one place needs are a look-up, and a text of 16 or 18 symbols needs
// only running sums of its terms; a trial is a full check only when its balance is 0 already. Only
// the few that pass are judged, ranked and rendered.
#include "repair/password_repair.h"

#include <algorithm>
#include <bit>
#include <compare>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>

#include "catalogs/catalogs.h"
#include "codec/decode_mail.h"
#include "codec/game_facts.h"
#include "codec/mail_codec.h"
#include "form/form_fields.h"
#include "form/mail_from_form.h"
#include "repair/checksum_balance.h"
#include "repair/look_alike_table.h"

namespace quorvel {
namespace {

bool MailTypeRight(const MailSymbols& s) { return MailTypeOf(s) == kRescueMailType; }

// Symbols that no field reads and the game passes over: a change there makes no other mission, so
// none is proposed, and a missing one is given the 0 that made passwords hold.
constexpr bool IsUnread(int symbol) { return symbol == 5 || symbol == 13; }

// The symbols with every bit that no field reads cleared (s5, s13, the reserved bits of s3): two
// passwords carry one mission exactly when these are equal, since every other bit is one bit of one
// field, and the verdict reads nothing else.
MailSymbols MissionKey(MailSymbols s) {
  s[5] = 0;
  s[13] = 0;
  s[3] &= 0x07;
  return s;
}

RepairEdit Edit(RepairEditKind kind, int symbol, int typed, int held) {
  return {kind, static_cast<int8_t>(symbol), static_cast<int8_t>(TextPositionOf(symbol)), static_cast<int16_t>(typed),
          static_cast<int16_t>(held)};
}

// A password found, before it is judged.
struct Found {
  MailSymbols symbols;
  std::array<RepairEdit, 2> edits;
  int editCount;
};

class Search {
 public:
  explicit Search(std::vector<Found>& found) : found_(found) {}

  void Try(const MailSymbols& s, const RepairEdit& edit) {
    if (IsWholePassword(s)) found_.push_back({s, {edit, {}}, 1});
  }
  void Try(const MailSymbols& s, const RepairEdit& first, const RepairEdit& second) {
    if (IsWholePassword(s)) found_.push_back({s, {first, second}, 2});
  }

 private:
  std::vector<Found>& found_;
};

// The balance of symbols that differ from some whose balance is known by the terms given.
inline uint8_t Moved(uint8_t balance, int from, int to) { return static_cast<uint8_t>(balance - from + to); }

void SearchSeventeen(const MailSymbols& typed, Search& search) {
  const ChecksumBalance& cb = ChecksumBalance::Get();
  const uint8_t balance = cb.Of(typed);
  MailSymbols s = typed;
  // One symbol changed: it needs the term that brings the balance to 0.
  for (int p = 0; p < kSymbolCount; ++p) {
    if (IsUnread(p)) continue;
    const uint8_t was = typed[p];
    const auto needed = static_cast<uint8_t>(cb.Term(p, was) - balance);
    for (const uint8_t v : cb.ValuesWithTerm(p, needed)) {
      if (v == was) continue;
      s[p] = v;
      const auto kind = AreLookAlikes(was, v) ? RepairEditKind::kLookAlike : RepairEditKind::kSubstitution;
      search.Try(s, Edit(kind, p, was, v));
    }
    s[p] = was;
  }
  for (int p = 0; p + 1 < kSymbolCount; ++p) {
    const uint8_t a = typed[p], b = typed[p + 1];
    if (a == b) continue;
    const int before = cb.Term(p, a) + cb.Term(p + 1, b), after = cb.Term(p, b) + cb.Term(p + 1, a);
    if (Moved(balance, before, after) != 0) continue;
    std::swap(s[p], s[p + 1]);
    RepairEdit swap = Edit(RepairEditKind::kSwap, p, a, b);
    swap.span = 2;
    search.Try(s, swap);
    std::swap(s[p], s[p + 1]);
  }
  std::array<const LookAlikeSymbols*, kSymbolCount> alikes;
  static constexpr LookAlikeSymbols kNone{};
  for (int p = 0; p < kSymbolCount; ++p) alikes[p] = IsUnread(p) ? &kNone : &LookAlikesOf(typed[p]);
  for (int p = 0; p < kSymbolCount; ++p) {
    const LookAlikeSymbols& first = *alikes[p];
    for (int a = 0; a < first.count; ++a) {
      const uint8_t afterFirst = Moved(balance, cb.Term(p, typed[p]), cb.Term(p, first.values[a]));
      s[p] = first.values[a];
      for (int q = p + 1; q < kSymbolCount; ++q) {
        const LookAlikeSymbols& second = *alikes[q];
        const int wasTerm = cb.Term(q, typed[q]);
        for (int b = 0; b < second.count; ++b) {
          if (Moved(afterFirst, wasTerm, cb.Term(q, second.values[b])) != 0) continue;
          s[q] = second.values[b];
          search.Try(s, Edit(RepairEditKind::kLookAlike, p, typed[p], first.values[a]),
                     Edit(RepairEditKind::kLookAlike, q, typed[q], second.values[b]));
          s[q] = typed[q];
        }
      }
    }
    s[p] = typed[p];
  }
}

// The groups of the text: the symbols before the first full-width space, between the two, after.
struct Group {
  int first;
  int length;
};
constexpr Group kGroups[] = {{0, 5}, {5, 7}, {12, 5}};

// A wide slip undone: tried when its balance is 0, and placed at the first symbol it changed.
void TryWide(const MailSymbols& typed, const MailSymbols& s, RepairEditKind kind, int first, int span, Search& search) {
  if (s == typed || ChecksumBalance::Get().Of(s) != 0) return;
  int at = first;
  while (s[at] == typed[at]) ++at;
  RepairEdit edit = Edit(kind, first, typed[at], s[at]);
  edit.span = static_cast<int8_t>(span);
  search.Try(s, edit);
}

// Seventeen symbols, in a wrong order or script: every kana of the text or of a group in the other
// script, each character moved back two or three places, each group rotated back by one, and each
// pair of groups put back in place.
void SearchWide(const MailSymbols& typed, Search& search) {
  // Kana typed in the other script, those of the whole text or of a group, or any of them: every
  // choice of two or more of the kana of one script put back into the other, in Gray-code order
  // so that each choice's balance is the last one's and one term's change.
  const ChecksumBalance& cb = ChecksumBalance::Get();
  const uint8_t balance = cb.Of(typed);
  for (const bool toHiragana : {true, false}) {
    std::array<int, kSymbolCount> places{};
    int count = 0;
    for (int p = 0; p < kSymbolCount; ++p) {
      if (IsUnread(p)) continue;  // a kana there makes no other mission in either script
      if (OtherScriptOf(typed[p]) != kNoOtherScript && IsHiragana(typed[p]) != toHiragana) places[count++] = p;
    }
    if (count < 2) continue;  // one kana alone is a look-alike, which the narrower search finds
    // Past kMaxScriptChoices places, only the whole text's and each group's kana together.
    constexpr int kMaxScriptChoices = 12;
    if (count > kMaxScriptChoices) {
      for (const Group& scope : {Group{0, kSymbolCount}, kGroups[0], kGroups[1], kGroups[2]}) {
        MailSymbols s = typed;
        for (int i = 0; i < count; ++i) {
          const int p = places[i];
          if (p >= scope.first && p < scope.first + scope.length) s[p] = OtherScriptOf(typed[p]);
        }
        TryWide(typed, s, RepairEditKind::kOtherScript, scope.first, scope.length, search);
      }
      continue;
    }
    std::array<int, kSymbolCount> change{};
    for (int i = 0; i < count; ++i) {
      const int p = places[i];
      change[i] = cb.Term(p, OtherScriptOf(typed[p])) - cb.Term(p, typed[p]);
    }
    unsigned chosen = 0;
    int sum = balance;
    for (unsigned step = 1; step < (1u << count); ++step) {
      const int bit = std::countr_zero(step);
      chosen ^= 1u << bit;
      sum += (chosen >> bit & 1) ? change[bit] : -change[bit];
      if ((sum & 0xFF) != 0 || std::popcount(chosen) < 2) continue;
      MailSymbols s = typed;
      int first = kSymbolCount, last = 0;
      for (int i = 0; i < count; ++i) {
        if (!(chosen >> i & 1)) continue;
        s[places[i]] = OtherScriptOf(typed[places[i]]);
        first = std::min(first, places[i]);
        last = places[i];
      }
      TryWide(typed, s, RepairEditKind::kOtherScript, first, last - first + 1, search);
    }
  }
  for (int from = 0; from < kSymbolCount; ++from) {
    for (const int by : {-3, -2, 2, 3}) {
      const int to = from + by;
      if (to < 0 || to >= kSymbolCount) continue;
      MailSymbols s = typed;
      if (to > from) {
        std::rotate(s.begin() + from, s.begin() + from + 1, s.begin() + to + 1);
      } else {
        std::rotate(s.begin() + to, s.begin() + from, s.begin() + from + 1);
      }
      TryWide(typed, s, RepairEditKind::kMoved, std::min(from, to), std::abs(by) + 1, search);
    }
  }
  for (const Group& g : kGroups) {
    for (const bool left : {true, false}) {
      MailSymbols s = typed;
      const auto begin = s.begin() + g.first, end = begin + g.length;
      std::rotate(begin, left ? begin + 1 : end - 1, end);
      TryWide(typed, s, RepairEditKind::kRotated, g.first, g.length, search);
    }
  }
  // Two groups typed in each other's place, put back by turning the stretch they were typed in.
  MailSymbols s = typed;
  std::rotate(s.begin(), s.begin() + 7, s.begin() + 12);  // the second group typed first
  TryWide(typed, s, RepairEditKind::kExchanged, 0, 12, search);
  s = typed;
  std::rotate(s.begin() + 5, s.begin() + 10, s.end());  // the third typed before the second
  TryWide(typed, s, RepairEditKind::kExchanged, 5, 12, search);
  s = typed;
  std::rotate(s.begin(), s.begin() + 5, s.end());         // the third typed first and the first last: the
  std::rotate(s.begin(), s.begin() + 7, s.begin() + 12);  // third put back last, then the first before the second
  TryWide(typed, s, RepairEditKind::kExchanged, 0, kSymbolCount, search);
}

// Sixteen symbols read: one is missing, at any of 17 places. Before the missing one each typed
// symbol stands in its own place, after it one place on: the balance of the rest is a running sum
// from the front and one from the back.
void SearchSixteen(const uint8_t* typed, Search& search) {
  const ChecksumBalance& cb = ChecksumBalance::Get();
  std::array<uint8_t, kSymbolCount> fromBack{};  // [p]: the terms of typed p.. in places p+1..
  for (int p = kSymbolCount - 1; p > 0; --p) fromBack[p - 1] = static_cast<uint8_t>(fromBack[p] + cb.Term(p, typed[p - 1]));
  MailSymbols s{};
  std::memcpy(s.data() + 1, typed, kSymbolCount - 1);
  uint8_t front = cb.Constant();  // then the terms of typed 0..p-1 in their places
  for (int p = 0; p < kSymbolCount; ++p) {
    // s holds typed 0..p-1 in place and typed p.. one place on.
    const auto needed = static_cast<uint8_t>(-(front + fromBack[p]));
    constexpr uint8_t kZero[] = {0};
    const std::span<const uint8_t> values = IsUnread(p) ? std::span<const uint8_t>(kZero, needed == 0)  // 0, if it fits
                                                        : cb.ValuesWithTerm(p, needed);
    for (const uint8_t v : values) {
      // Inserting a copy of the symbol before it gives what inserting there gave already.
      if (p > 0 && v == typed[p - 1]) continue;
      s[p] = v;
      search.Try(s, Edit(RepairEditKind::kMissing, p, kNoSymbol, v));
    }
    if (p + 1 < kSymbolCount) {
      s[p] = typed[p];
      front = static_cast<uint8_t>(front + cb.Term(p, typed[p]));
    }
  }
}

// Eighteen symbols read: one is extra, at any of 18 places. Before it each typed symbol stands in
// its own place, after it one place back.
void SearchEighteen(const uint8_t* typed, Search& search) {
  const ChecksumBalance& cb = ChecksumBalance::Get();
  std::array<uint8_t, kSymbolCount + 1> fromBack{};  // [p]: the terms of typed p+1.. in places p..
  for (int p = kSymbolCount - 1; p >= 0; --p) fromBack[p] = static_cast<uint8_t>(fromBack[p + 1] + cb.Term(p, typed[p + 1]));
  uint8_t front = cb.Constant();
  MailSymbols s{};
  for (int p = 0; p <= kSymbolCount; ++p) {
    const bool sameAsBefore = p > 0 && typed[p] == typed[p - 1];  // the same text as leaving out the one before
    if (!sameAsBefore && static_cast<uint8_t>(front + fromBack[p]) == 0) {
      std::memcpy(s.data(), typed, p);
      std::memcpy(s.data() + p, typed + p + 1, kSymbolCount - p);
      RepairEdit edit = Edit(RepairEditKind::kExtra, p, typed[p], kNoSymbol);
      if (p == kSymbolCount) edit.textPosition = TextPositionOf(kSymbolCount - 1) + 1;
      search.Try(s, edit);
    }
    if (p < kSymbolCount) front = static_cast<uint8_t>(front + cb.Term(p, typed[p]));
  }
}

// The row of a code table that holds a code.
template <int32_t kRows>
std::optional<int32_t> RowOfCode(const int32_t (&table)[kRows], int32_t code) {
  const int32_t* const row = std::find(table, table + kRows, code);
  if (row == table + kRows) return std::nullopt;
  return static_cast<int32_t>(row - table);
}

// Whether the mission form makes exactly these symbols from some choice of its fields: the form's
// own mapping, run on the choice that the record names, gives them back.
bool FormMakes(const MailFields& f, const MailSymbols& symbols) {
  const std::optional<int32_t> rewardType = RowOfCode(RewardCodeTable, f.rewardCode);
  if (!rewardType) return false;
  MailFormState form;
  form.m_bHiddenMode = 1;
  // Every field that the record holds as the form has it, then the two it holds as codes.
  for (const FormFieldInfo& field : kFormFields) {
    if (field.record != nullptr) form.*field.member = f.*field.record;
  }
  form.m_nRewardType = *rewardType;
  // An area code of no row is one the form never packs where it pays an area, and one it does not
  // read where it pays none, so the form's own row stands then.
  if (const std::optional<int32_t> rewardArea = RowOfCode(AreaCodeTable, f.rewardArea)) form.m_nRewardArea = *rewardArea;
  return EncodeMail(MailFieldsFromForm(form)) == symbols;
}

// Passwords in circulation are made by the game's form or this tool's, with 文面 and ID 0 outside
// hidden mode, so of the missions the game takes those are likeliest; of those it refuses, one
// shaped as made passwords are comes first.
RepairPlausibility PlausibilityOf(const MailSymbols& s, const MailFields& fields, const MissionVerdict& verdict) {
  if (verdict.Accepted()) {
    if (!FormMakes(fields, s)) return RepairPlausibility::kTaken;
    return fields.mailText == 0 && fields.mailId == 0 ? RepairPlausibility::kTakenFormMadePlain
                                                      : RepairPlausibility::kTakenFormMade;
  }
  const bool shaped = s[5] == 0 && s[13] == 0 && (s[3] & 0x78) == 0 && fields.specialFlag == 0;
  return shaped ? RepairPlausibility::kRefusedShaped : RepairPlausibility::kRefused;
}

// How likely what was done to the text is, likeliest first: one look-alike; a swap, a missing or an
// extra character; a wide slip; two look-alikes; one other character. Two characters each taken for its
// look-alike are a likelier misreading than one taken for a character it does not resemble: on the
// seeded random set of tests/bench/repair_mistakes.h (tests/bench/repair_recall), this order puts
// the intended password first for 99.7% of two look-alikes on missions the game takes, against about
// 10% with every single edit first, and costs one other character on random missions about a point.
enum class EditLikelihood : uint8_t { kOneLookAlike, kOneSlip, kWideSlip, kTwoLookAlikes, kOtherCharacter };

EditLikelihood LikelihoodOf(const std::array<RepairEdit, 2>& edits, int editCount) {
  if (editCount == 2) return EditLikelihood::kTwoLookAlikes;
  if (IsWideEdit(edits[0].kind)) return EditLikelihood::kWideSlip;  // after the narrow slips that reach the same text
  switch (edits[0].kind) {
    case RepairEditKind::kLookAlike:
      return EditLikelihood::kOneLookAlike;
    case RepairEditKind::kSubstitution:
      return EditLikelihood::kOtherCharacter;
    default:
      return EditLikelihood::kOneSlip;
  }
}

// Of two roads, the likelier edit, then the earlier place.
template <typename Road>
std::strong_ordering CompareRoads(const Road& x, const Road& y) {
  if (const auto likelier = LikelihoodOf(x.edits, x.editCount) <=> LikelihoodOf(y.edits, y.editCount); likelier != 0) {
    return likelier;
  }
  // One likelihood is one kind of edit for the symbols read (swaps for 17, insertions for 16), or
  // the wide slips, so the place decides.
  for (int i = 0; i < x.editCount; ++i) {
    if (x.edits[i].symbol != y.edits[i].symbol) return x.edits[i].symbol <=> y.edits[i].symbol;
  }
  return std::strong_ordering::equal;
}

bool RoadBefore(const Found& x, const Found& y) { return CompareRoads(x, y) < 0; }

bool Before(const RepairCandidate& x, const RepairCandidate& y) {
  if (x.plausibility != y.plausibility) return x.plausibility < y.plausibility;
  if (const auto roads = CompareRoads(x, y); roads != 0) return roads < 0;
  return x.symbols < y.symbols;
}

}  // namespace

bool IsWholePassword(const MailSymbols& symbols) {
  if (!MailTypeRight(symbols)) return false;
  const MailFields f = UnpackMail(symbols);
  return WithinCatalogRanges(f) && f.checksum == MailChecksum(f);
}

PasswordRepair RepairSymbols(const ScannedSymbols& scanned, int maxCandidates) {
  PasswordRepair repair;
  repair.symbolsRead = scanned.count;
  std::vector<Found> found;
  found.reserve(64);
  MailSymbols typed{};
  bool typedIsWhole = false;  // a whole password the game refuses, or takes with a special flag
  Search search(found);
  switch (scanned.count) {
    case kSymbolCount - 1:
      SearchSixteen(scanned.values.data(), search);
      break;
    case kSymbolCount: {
      std::memcpy(typed.data(), scanned.values.data(), kSymbolCount);
      if (IsWholePassword(typed)) {
        const MailFields fields = UnpackMail(typed);
        const MissionVerdict verdict = JudgeMission(fields, &typed);
        if (!CallsForRepair(verdict, fields)) {
          repair.outcome = RepairOutcome::kAlreadyValid;
          return repair;
        }
        repair.specialFlagDoubt = verdict.Accepted();
        typedIsWhole = true;
      }
      SearchSeventeen(typed, search);
      SearchWide(typed, search);
      break;
    }
    case kSymbolCount + 1:
      SearchEighteen(scanned.values.data(), search);
      break;
    default:
      return repair;  // too far: no edit of those kinds reaches 17 symbols
  }

  // One password reached by two roads (a swap of look-alikes is also two look-alike substitutions)
  // is listed once, by its best road: with the passwords side by side, the best comes first.
  std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
    return x.symbols != y.symbols ? x.symbols < y.symbols : RoadBefore(x, y);
  });
  found.erase(std::unique(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.symbols == y.symbols; }),
              found.end());

  // For a whole password, help is a mission the game takes: not its own, whatever its unread bits,
  // and, of a special flag's doubt, one with flag 0.
  if (typedIsWhole) {
    const MailSymbols own = MissionKey(typed);
    const bool flagZeroOnly = repair.specialFlagDoubt;
    std::erase_if(found, [&](const Found& f) {
      const MailFields fields = UnpackMail(f.symbols);
      return MissionKey(f.symbols) == own || (flagZeroOnly && fields.specialFlag != 0) ||
             !JudgeMission(fields, &f.symbols).Accepted();
    });
  }

  // Ranked by index, so that the sort moves numbers, not candidates.
  std::vector<RepairCandidate> judged(found.size());
  std::vector<uint16_t> order(found.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    RepairCandidate& c = judged[i];
    c.symbols = found[i].symbols;
    c.fields = UnpackMail(c.symbols);
    c.edits = found[i].edits;
    c.editCount = found[i].editCount;
    c.verdict = JudgeMission(c.fields, &c.symbols);
    c.plausibility = PlausibilityOf(c.symbols, c.fields, c.verdict);
    order[i] = static_cast<uint16_t>(i);
  }
  // One mission is listed once, by its text of the fewest edits and then the best: with the
  // missions side by side, that one comes first.
  std::vector<MailSymbols> missions(judged.size());
  for (std::size_t i = 0; i < judged.size(); ++i) missions[i] = MissionKey(judged[i].symbols);
  std::sort(order.begin(), order.end(), [&](uint16_t x, uint16_t y) {
    if (missions[x] != missions[y]) return missions[x] < missions[y];
    if (judged[x].editCount != judged[y].editCount) return judged[x].editCount < judged[y].editCount;
    return Before(judged[x], judged[y]);
  });
  order.erase(std::unique(order.begin(), order.end(), [&](uint16_t x, uint16_t y) { return missions[x] == missions[y]; }),
              order.end());
  std::sort(order.begin(), order.end(), [&judged](uint16_t x, uint16_t y) { return Before(judged[x], judged[y]); });
  std::vector<RepairCandidate>& unique = repair.candidates;
  const std::size_t given = std::min<std::size_t>(order.size(), static_cast<std::size_t>(std::max(maxCandidates, 0)));
  unique.reserve(given);
  for (std::size_t i = 0; i < given; ++i) unique.push_back(std::move(judged[order[i]]));
  repair.candidatesFound = static_cast<int>(order.size());
  repair.outcome = order.empty() ? RepairOutcome::kTooFar : RepairOutcome::kCandidates;
  for (RepairCandidate& c : unique) c.password = RenderPassword(c.symbols);
  return repair;
}

bool CallsForRepair(const MissionVerdict& verdict, const MailFields& fields) {
  return !verdict.Accepted() || fields.specialFlag != 0;
}

RepairPlausibility PlausibilityOf(const MailSymbols& symbols) {
  const MailFields fields = UnpackMail(symbols);
  return PlausibilityOf(symbols, fields, JudgeMission(fields, &symbols));
}

PasswordRepair RepairPassword(std::string_view shiftJisText, int maxCandidates) {
  return RepairSymbols(ScanPassword(shiftJisText), maxCandidates);
}

}  // namespace quorvel
