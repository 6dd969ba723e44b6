// The one-line summary of a mission. Texts are u8 literals, compiled as their code page 932 bytes
// (cmake/QuorvelText.cmake).
#include "codec/mail_summary.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

#include "codec/game_facts.h"
#include "text/shift_jis_char.h"

namespace quorvel {
namespace {

// The byte offset of the first whole character sequence `what` in `text`, or npos; stepping by
// characters, so that no match starts at a trail byte.
std::size_t FindWholeCharacters(std::string_view text, std::string_view what) {
  for (std::size_t at = 0; at < text.size(); at += ShiftJisCharLength(text, at)) {
    if (text.substr(at, what.size()) == what) return at;
  }
  return std::string_view::npos;
}

// The request with the named species in place of the objective row's placeholder.
void AppendRequest(std::string& out, std::string_view objective, std::string_view name) {
  constexpr std::string_view kPlaceholder = u8"○○○";
  const std::size_t at = FindWholeCharacters(objective, kPlaceholder);
  if (at == std::string_view::npos) {
    out.append(objective);
    return;
  }
  out.append(objective.substr(0, at)).append(name).append(objective.substr(at + kPlaceholder.size()));
}

}  // namespace

std::string MailSummary(const MailFields& f, const ReportRowTexts& rows) {
  std::string out;
  out.reserve(160);
  out.append(rows.client).append(u8"「");
  AppendRequest(out, rows.objective, NamesTarget(f.objective) ? std::string_view(rows.target) : std::string_view());
  out.append(u8"」");
  if (AsksForItem(f.objective)) out.append(u8"（").append(rows.item).append(u8"）");

  char digits[12];  // "-2147483648" and room to spare
  const auto floor = std::to_chars(digits, digits + sizeof digits, f.floor);
  out.append(u8"　").append(rows.dungeon).append(" ").append(digits, floor.ptr).append("F");

  out.append(u8"　お礼：").append(PaymentName(f.rewardCode));
  if (PaysRewardItem(f.rewardCode)) {
    out.append(u8"（").append(rows.rewardItem).append(u8"）");
  } else if (f.rewardCode == kFriendAreaRewardCode) {
    // An area code with no name is told as the report tells it, "（なし）", already in brackets.
    const bool named = std::any_of(std::begin(RewardAreaNames), std::end(RewardAreaNames),
                                   [&f](const RewardAreaEntry& area) { return area.code == f.rewardArea; });
    if (named) out.append(u8"（");
    out.append(RewardAreaName(f.rewardArea));
    if (named) out.append(u8"）");
  }
  return out;
}

std::string MailSummary(const MailFields& fields) { return MailSummary(fields, CatalogRowTexts(fields)); }

}  // namespace quorvel
