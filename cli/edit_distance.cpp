/*
 * Measures the edits between two Shift-JIS texts and ranks candidate names by that count. Texts
 * are cut into whole characters first, so a double-byte character costs one edit, and the table of
 * distances keeps just two rows at a time.
 */
#include "cli/edit_distance.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "text/shift_jis_char.h"

namespace quorvel {
namespace {

std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (std::size_t p = 0; p < text.size();) {
    const std::size_t length = ShiftJisCharLength(text, p);
    characters.push_back(text.substr(p, length));
    p += length;
  }
  return characters;
}

}  // namespace

std::size_t EditDistance(std::string_view aText, std::string_view bText) {
  const std::vector<std::string_view> a = Characters(aText);
  const std::vector<std::string_view> b = Characters(bText);
  // previous[j] is the distance from a's first i - 1 characters to b's first j; for i = 1 that is
  // j insertions.
  std::vector<std::size_t> previous(b.size() + 1), current(b.size() + 1);
  std::iota(previous.begin(), previous.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t replace = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, replace});
    }
    std::swap(previous, current);
  }
  // The last swap put the finished row here; with an empty a, the start row gives b's length.
  return previous[b.size()];
}

std::vector<std::string> NearestNames(std::string_view word, const std::vector<std::string>& candidates,
                                      std::size_t count) {
  // For a 5-byte word, (5 + 1) / 2 = 3 edits are still near enough.
  const std::size_t farthest = (word.size() + 1) / 2;
  std::vector<std::pair<std::size_t, std::size_t>> ranked;  // distance, candidate
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const std::size_t distance = EditDistance(word, candidates[i]);
    if (distance <= farthest) ranked.emplace_back(distance, i);
  }
  // Pairs compare by distance, then by index, so ties keep the candidates' order.
  std::stable_sort(ranked.begin(), ranked.end());
  std::vector<std::string> nearest;
  for (std::size_t i = 0; i < ranked.size() && i < count; ++i) nearest.push_back(candidates[ranked[i].second]);
  return nearest;
}

}  // namespace quorvel
