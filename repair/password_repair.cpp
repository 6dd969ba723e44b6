// The repair search. Each edit is tried on the 17 symbols in place, and a trial costs one unpacking,
// seven range comparisons and one checksum: about 2,300 trials for a text of 17 symbols, 2,200 for
// one of 16, 18 for one of 18. Only the few that pass are judged, ranked and rendered.
#include "repair/password_repair.h"

#include <algorithm>
#include <cstring>

#include "catalogs/catalogs.h"
#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "form/mail_from_form.h"
#include "repair/look_alike_table.h"
#include "validity/verdict_line.h"

namespace quorvel {
namespace {

constexpr int kSymbolValues = 128;

bool MailTypeRight(const MailSymbols& s) { return ((s[6] >> 1) & 0x0F) == kRescueMailType; }

// The position of symbol i in the 19-character text.
constexpr int8_t TextPositionOf(int symbol) {
  return static_cast<int8_t>(symbol + (symbol >= 5 ? 1 : 0) + (symbol >= 12 ? 1 : 0));
}

RepairEdit Edit(RepairEditKind kind, int symbol, int typed, int held) {
  return {kind, static_cast<int8_t>(symbol), TextPositionOf(symbol), static_cast<int16_t>(typed),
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

void SearchSeventeen(const MailSymbols& typed, Search& search) {
  MailSymbols s = typed;
  for (int p = 0; p < kSymbolCount; ++p) {
    const uint8_t was = typed[p];
    for (int v = 0; v < kSymbolValues; ++v) {
      if (v == was) continue;
      s[p] = static_cast<uint8_t>(v);
      const auto kind = AreLookAlikes(was, static_cast<uint8_t>(v)) ? RepairEditKind::kLookAlike
                                                                     : RepairEditKind::kSubstitution;
      search.Try(s, Edit(kind, p, was, v));
    }
    s[p] = was;
  }
  for (int p = 0; p + 1 < kSymbolCount; ++p) {
    if (typed[p] == typed[p + 1]) continue;
    std::swap(s[p], s[p + 1]);
    search.Try(s, Edit(RepairEditKind::kSwap, p, typed[p], typed[p + 1]));
    std::swap(s[p], s[p + 1]);
  }
  for (int p = 0; p < kSymbolCount; ++p) {
    const LookAlikeSymbols& first = LookAlikesOf(typed[p]);
    for (int a = 0; a < first.count; ++a) {
      s[p] = first.values[a];
      for (int q = p + 1; q < kSymbolCount; ++q) {
        const LookAlikeSymbols& second = LookAlikesOf(typed[q]);
        for (int b = 0; b < second.count; ++b) {
          s[q] = second.values[b];
          search.Try(s, Edit(RepairEditKind::kLookAlike, p, typed[p], first.values[a]),
                     Edit(RepairEditKind::kLookAlike, q, typed[q], second.values[b]));
        }
        s[q] = typed[q];
      }
    }
    s[p] = typed[p];
  }
}

// Sixteen symbols read: one is missing, at any of 17 places.
void SearchSixteen(const uint8_t* typed, Search& search) {
  MailSymbols s{};
  for (int p = 0; p < kSymbolCount; ++p) {
    // Symbols before p as typed, p the missing one, the rest one place on.
    std::memcpy(s.data(), typed, p);
    std::memcpy(s.data() + p + 1, typed + p, kSymbolCount - 1 - p);
    for (int v = 0; v < kSymbolValues; ++v) {
      // Inserting a copy of the symbol before it gives what inserting there gave already.
      if (p > 0 && v == typed[p - 1]) continue;
      s[p] = static_cast<uint8_t>(v);
      search.Try(s, Edit(RepairEditKind::kMissing, p, kNoSymbol, v));
    }
  }
}

// Eighteen symbols read: one is extra, at any of 18 places.
void SearchEighteen(const uint8_t* typed, Search& search) {
  MailSymbols s{};
  for (int p = 0; p <= kSymbolCount; ++p) {
    if (p > 0 && typed[p] == typed[p - 1]) continue;  // the same text as leaving out the one before
    std::memcpy(s.data(), typed, p);
    std::memcpy(s.data() + p, typed + p + 1, kSymbolCount - p);
    RepairEdit edit = Edit(RepairEditKind::kExtra, p, typed[p], kNoSymbol);
    if (p == kSymbolCount) edit.textPosition = TextPositionOf(kSymbolCount - 1) + 1;
    search.Try(s, edit);
  }
}

// The row of a code table that holds a code, or -1.
template <int32_t kRows>
int32_t RowOfCode(const int32_t (&table)[kRows], int32_t code) {
  for (int32_t row = 0; row < kRows; ++row) {
    if (table[row] == code) return row;
  }
  return -1;
}

// Whether the mission form makes exactly these symbols from some choice of its fields: the form's
// own mapping, run on the choice that the record names, gives them back.
bool FormMakes(const MailFields& f, const MailSymbols& symbols) {
  const int32_t rewardType = RowOfCode(RewardCodeTable, f.rewardCode);
  if (rewardType < 0) return false;
  const int32_t rewardArea = RowOfCode(AreaCodeTable, f.rewardArea);
  MailFormState form;
  form.m_bHiddenMode = 1;
  form.m_nObjective = f.objective;
  form.m_nClient = f.client;
  form.m_nTarget = f.target;
  form.m_nItem = f.item;
  form.m_nRewardType = rewardType;
  form.m_nRewardItem = f.rewardItem;
  form.m_nRewardArea = rewardArea < 0 ? 0 : rewardArea;
  form.m_nMailText = f.mailText;
  form.m_nMailId = f.mailId;
  form.m_nDungeon = f.dungeon;
  form.m_nFloor = f.floor;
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
// extra character; two look-alikes; one other character. Two characters each taken for its
// look-alike are a likelier misreading than one taken for a character it does not resemble: on the
// seeded random set of tests/bench/repair_mistakes.h (tests/bench/repair_recall), this order puts
// the intended password first for 99.7% of two look-alikes on missions the game takes, against about
// 10% with every single edit first, and costs one other character on random missions about a point.
int EditLikelihood(const RepairCandidate& c) {
  if (c.editCount == 2) return 2;
  switch (c.edits[0].kind) {
    case RepairEditKind::kLookAlike:
      return 0;
    case RepairEditKind::kSubstitution:
      return 3;
    default:
      return 1;
  }
}

bool Before(const RepairCandidate& x, const RepairCandidate& y) {
  if (x.plausibility != y.plausibility) return x.plausibility < y.plausibility;
  if (EditLikelihood(x) != EditLikelihood(y)) return EditLikelihood(x) < EditLikelihood(y);
  // One likelihood is one kind of edit for the symbols read (swaps for 17, insertions for 16), so
  // the place decides.
  for (int i = 0; i < x.editCount; ++i) {
    if (x.edits[i].symbol != y.edits[i].symbol) return x.edits[i].symbol < y.edits[i].symbol;
  }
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
  Search search(found);
  switch (scanned.count) {
    case kSymbolCount - 1:
      SearchSixteen(scanned.values.data(), search);
      break;
    case kSymbolCount: {
      MailSymbols typed;
      std::memcpy(typed.data(), scanned.values.data(), kSymbolCount);
      if (IsWholePassword(typed)) {
        repair.outcome = RepairOutcome::kAlreadyValid;
        return repair;
      }
      SearchSeventeen(typed, search);
      break;
    }
    case kSymbolCount + 1:
      SearchEighteen(scanned.values.data(), search);
      break;
    default:
      return repair;  // too far: no edit of those kinds reaches 17 symbols
  }

  std::vector<RepairCandidate> ranked;
  ranked.reserve(found.size());
  for (const Found& f : found) {
    RepairCandidate& c = ranked.emplace_back();
    c.symbols = f.symbols;
    c.fields = UnpackMail(f.symbols);
    c.edits = f.edits;
    c.editCount = f.editCount;
    c.verdict = JudgeMission(c.fields, &c.symbols);
    c.plausibility = PlausibilityOf(c.symbols, c.fields, c.verdict);
  }
  std::sort(ranked.begin(), ranked.end(), Before);
  // One password reached by two roads (a swap of look-alikes is also two look-alike substitutions)
  // is listed once, by its best.
  std::vector<RepairCandidate>& unique = repair.candidates;
  unique.reserve(ranked.size());
  for (RepairCandidate& c : ranked) {
    const bool seen =
        std::any_of(unique.begin(), unique.end(), [&c](const RepairCandidate& u) { return u.symbols == c.symbols; });
    if (!seen) unique.push_back(std::move(c));
  }
  repair.candidatesFound = static_cast<int>(unique.size());
  repair.outcome = unique.empty() ? RepairOutcome::kTooFar : RepairOutcome::kCandidates;
  unique.resize(std::min<std::size_t>(unique.size(), static_cast<std::size_t>(std::max(maxCandidates, 0))));
  for (RepairCandidate& c : unique) {
    c.password = RenderPassword(c.symbols);
    c.verdictLine = AnalysedMissionLine(c.fields, c.symbols);
  }
  return repair;
}

RepairPlausibility PlausibilityOf(const MailSymbols& symbols) {
  const MailFields fields = UnpackMail(symbols);
  return PlausibilityOf(symbols, fields, JudgeMission(fields, &symbols));
}

PasswordRepair RepairPassword(std::string_view shiftJisText, int maxCandidates) {
  return RepairSymbols(ScanPassword(shiftJisText), maxCandidates);
}

}  // namespace quorvel
