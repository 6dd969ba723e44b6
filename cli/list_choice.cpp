/*
 * Turns the value typed for a list option into a row number, or into a message that helps the user
 * correct it. ChooseRow reads the value as a number first and as a row's exact text second; a text
 * that matches no row goes on to ClosestRows, which ranks the whole list by edit distance.
 * Matching works on the Shift-JIS bytes, while messages quote the UTF-8 form.
 */
#include "cli/list_choice.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include "cli/console_text.h"
#include "text/shift_jis_char.h"

namespace quorvel {
namespace {

// Shift-JIS split into whole characters: a lead byte and its trail byte are one.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  for (std::size_t p = 0; p < text.size();) {
    const std::size_t length = ShiftJisCharLength(text, p);
    characters.push_back(text.substr(p, length));
    p += length;
  }
  return characters;
}

// Keeps two rows of the distance table: previous[j] is the cost of turning the first i - 1
// characters of a into the first j of b. For "AB" and "B" the rows are 0 1, then 1 1, then 2 1, so
// the distance is 1.
std::size_t EditDistance(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b) {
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
  // The last swap left the finished row in previous; with an empty a it still holds the starting
  // row, giving b's length.
  return previous[b.size()];
}

bool AllDigits(std::string_view value) {
  // all_of holds for an empty range, so without the first test "" and a lone "-" would pass as
  // numbers.
  return !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "-1" is a number too, just not a row; no catalog text is made of digits alone.
bool IsNumber(std::string_view value) {
  if (!value.empty() && value.front() == '-') value.remove_prefix(1);
  return AllDigits(value);
}

std::string RangeOf(const CatalogList& list) { return "0.." + std::to_string(list.rowCount - 1); }

}  // namespace

std::vector<int32_t> ClosestRows(const CatalogList& list, std::string_view value, std::size_t count) {
  const std::vector<std::string_view> wanted = Characters(value);
  std::vector<std::pair<std::size_t, int32_t>> ranked;
  ranked.reserve(static_cast<std::size_t>(list.rowCount));
  for (int32_t row = 0; row < list.rowCount; ++row) {
    // The distance comes first in the pair, so equal distances are ordered by row.
    ranked.emplace_back(EditDistance(wanted, Characters(list.rows[row])), row);
  }
  // partial_sort must not be given a middle beyond the end when the list has fewer rows than asked
  // for.
  count = std::min(count, ranked.size());
  std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(count), ranked.end());
  std::vector<int32_t> rows;
  for (std::size_t i = 0; i < count; ++i) rows.push_back(ranked[i].second);
  return rows;
}

RowChoice ChooseRow(const CatalogList& list, const TypedValue& value) {
  RowChoice choice;
  const std::string_view text = value.shiftJis;
  if (value.exact && IsNumber(text)) {
    int64_t number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Digits too long for 64 bits come back as an error and get the same message as a row past the
    // end. With 5 rows, "4" is taken and "5" is refused with 0..4.
    if (error != std::errc() || end != text.data() + text.size() || number < 0 || number >= list.rowCount) {
      choice.error = std::string(list.option) + ": row " + std::string(text) + " is out of range " + RangeOf(list);
      return choice;
    }
    choice.row = static_cast<int32_t>(number);
    return choice;
  }
  std::vector<int32_t> matches;
  for (int32_t row = 0; value.exact && row < list.rowCount; ++row) {
    if (text == list.rows[row]) matches.push_back(row);
  }
  std::string quoted(1, '"');
  quoted.append(value.utf8).push_back('"');
  if (matches.size() == 1) {
    choice.row = matches.front();
  } else if (matches.size() > 1) {
    choice.error = std::string(list.option) + ": " + quoted + " is the text of rows";
    const char* separator = " ";
    for (std::size_t i = 0; i < matches.size(); ++i) {
      choice.error += separator + std::to_string(matches[i]);
      // The separator chosen here precedes the next row, so " and " is set one step early: rows 3,
      // 8 and 12 read " 3, 8 and 12".
      separator = i + 2 == matches.size() ? " and " : ", ";
    }
    choice.error += "; give the row's number";
  } else {
    choice.error = std::string(list.option) + ": no row reads " + quoted + " (give " + RangeOf(list) +
                   " or a row's exact text); closest:";
    const char* separator = " ";
    for (int32_t row : ClosestRows(list, text, 3)) {
      choice.error += separator + std::to_string(row) + " \"" + Utf8FromCore(list.rows[row]) + "\"";
      separator = ", ";
    }
  }
  return choice;
}

}  // namespace quorvel
