// Fuzz target: the repair step on any typed bytes. Its outcome must follow from the symbols read (too
// far unless 16 to 18, nothing for a whole password), and every candidate must hold up: a whole
// password that reads back as itself, listed once, at most 20, missions the game takes first, and
// exactly the typed symbols with its edits made on them.
//
// Written against the libFuzzer entry point, as the decoder's target is.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "codec/decode_mail.h"
#include "codec/password_scan.h"
#include "repair/look_alike_table.h"
#include "repair/password_repair.h"
#include "tests/fuzz/fuzz_property.h"

namespace {

using namespace quorvel;

using fuzz::Require;

// The typed symbols with the candidate's edits made on them, as the edits describe themselves.
std::vector<uint8_t> WithEdits(const ScannedSymbols& scanned, const RepairCandidate& c) {
  std::vector<uint8_t> s(scanned.values.begin(), scanned.values.begin() + scanned.count);
  for (int i = 0; i < c.editCount; ++i) {
    const RepairEdit& e = c.edits[i];
    Require(e.symbol >= 0 && e.symbol <= kSymbolCount, "an edit outside the password");
    const auto at = static_cast<std::size_t>(e.symbol);
    switch (e.kind) {
      case RepairEditKind::kLookAlike:
      case RepairEditKind::kSubstitution:
        Require(at < s.size() && s[at] == e.typed && e.held >= 0, "a substitution of another character");
        Require((e.kind == RepairEditKind::kLookAlike) ==
                    AreLookAlikes(static_cast<uint8_t>(e.typed), static_cast<uint8_t>(e.held)),
                "a look-alike that is none, or one called another substitution");
        s[at] = static_cast<uint8_t>(e.held);
        break;
      case RepairEditKind::kSwap:
        Require(at + 1 < s.size() && s[at] == e.typed && s[at + 1] == e.held, "a swap of other characters");
        std::swap(s[at], s[at + 1]);
        break;
      case RepairEditKind::kMissing:
        Require(at <= s.size() && e.typed == kNoSymbol && e.held >= 0, "a missing character misplaced");
        s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(e.held));
        break;
      case RepairEditKind::kExtra:
        Require(at < s.size() && s[at] == e.typed && e.held == kNoSymbol, "an extra character misplaced");
        s.erase(s.begin() + static_cast<std::ptrdiff_t>(at));
        break;
      case RepairEditKind::kOtherScript:
      case RepairEditKind::kMoved:
      case RepairEditKind::kRotated:
      case RepairEditKind::kExchanged: {
        // The stretch is the typed one reordered, or retyped kana by kana; nothing outside it moves.
        const auto end = at + static_cast<std::size_t>(e.span);
        Require(s.size() == kSymbolCount && end <= s.size(), "a wide slip outside the password");
        for (std::size_t p = 0; p < s.size(); ++p) {
          const bool inside = p >= at && p < end;
          Require(inside || s[p] == c.symbols[p], "a wide slip that changes a symbol outside its stretch");
          Require(!inside || e.kind != RepairEditKind::kOtherScript || s[p] == c.symbols[p] ||
                      OtherScriptOf(s[p]) == c.symbols[p],
                  "another script's kana that is not one");
        }
        if (e.kind != RepairEditKind::kOtherScript) {
          Require(std::is_permutation(s.begin() + static_cast<std::ptrdiff_t>(at), s.begin() + static_cast<std::ptrdiff_t>(end),
                                      c.symbols.begin() + static_cast<std::ptrdiff_t>(at)),
                  "a reordering that is none");
        }
        std::copy(c.symbols.begin(), c.symbols.end(), s.begin());
        break;
      }
    }
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<char> text(data, data + size);
  const std::string_view typed(text.data(), text.size());
  const ScannedSymbols scanned = ScanPassword(typed);
  const PasswordRepair repair = RepairPassword(typed);
  Require(repair.symbolsRead == scanned.count, "another count of symbols than the scan's");
  Require(repair.candidates.size() <= static_cast<std::size_t>(kMaxRepairCandidates), "more than 20 candidates");
  Require(repair.candidatesFound >= static_cast<int>(repair.candidates.size()), "fewer found than given");
  if (scanned.count < kSymbolCount - 1 || scanned.count > kSymbolCount + 1) {
    Require(repair.outcome == RepairOutcome::kTooFar && repair.candidatesFound == 0, "a candidate out of reach");
  }
  if (scanned.count == kSymbolCount) {
    MailSymbols symbols;
    std::memcpy(symbols.data(), scanned.values.data(), kSymbolCount);
    // A whole password is left alone unless the game refuses it or its special flag is in doubt.
    const MailFields fields = UnpackMail(symbols);
    const bool leftAlone = IsWholePassword(symbols) && !CallsForRepair(JudgeMission(fields, &symbols), fields);
    Require((repair.outcome == RepairOutcome::kAlreadyValid) == leftAlone,
            "a password the game takes repaired, or one that needs help called whole");
    Require(!repair.specialFlagDoubt || fields.specialFlag != 0, "a special flag's doubt without a flag");
  }
  Require((repair.outcome == RepairOutcome::kCandidates) == (repair.candidatesFound > 0),
          "the outcome does not say whether candidates were found");

  std::set<std::string> seen;
  bool refusedSeen = false;
  for (const RepairCandidate& c : repair.candidates) {
    Require(c.editCount == 1 || c.editCount == 2, "a candidate of no edit, or of more than two");
    Require(IsWholePassword(c.symbols), "a candidate that is no whole password");
    const auto decoded = DecodeMail(c.password);
    Require(decoded && decoded->symbols == c.symbols && decoded->fields == c.fields,
            "a candidate's text does not read back as itself");
    Require(seen.insert(std::string(c.password.View())).second, "a candidate listed twice");
    const std::vector<uint8_t> edited = WithEdits(scanned, c);
    Require(edited.size() == kSymbolCount && std::memcmp(edited.data(), c.symbols.data(), kSymbolCount) == 0,
            "a candidate is not the typed text with its edits");
    Require(!(refusedSeen && c.verdict.Accepted()), "a mission the game takes after one it refuses");
    refusedSeen = refusedSeen || !c.verdict.Accepted();
  }
  return 0;
}
