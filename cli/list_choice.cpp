/*
 * Turns a value typed for a list option into a row index, or into a message that says why no row
 * was chosen. ChooseRow takes an exact value that looks like a number as a row number, and
 * compares other exact values with the row texts. When no text matches, it asks ClosestRows for
 * rows to propose. Nothing is kept between calls.
 */
#include "cli/list_choice.h"

#include <algorithm>
#include <charconv>

#include "cli/console_text.h"
#include "cli/edit_distance.h"

namespace quorvel {
namespace {

bool AllDigits(std::string_view value) {
  return !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "-1" is a number too, just not a row; no catalog text is made of digits alone.
bool IsNumber(std::string_view value) {
  // One minus at most is taken off: "-1" counts as a number, while "-" leaves nothing and "--1"
  // leaves a non-digit, so both are looked up as text.
  if (!value.empty() && value.front() == '-') value.remove_prefix(1);
  return AllDigits(value);
}

std::string RangeOf(const CatalogList& list) { return "0.." + std::to_string(list.rowCount - 1); }

}  // namespace

std::vector<int32_t> ClosestRows(const CatalogList& list, std::string_view value, std::size_t count) {
  std::vector<std::pair<std::size_t, int32_t>> ranked;
  ranked.reserve(static_cast<std::size_t>(list.rowCount));
  for (int32_t row = 0; row < list.rowCount; ++row) {
    // The distance stands first in the pair, so comparing pairs puts equal distances in row order.
    ranked.emplace_back(EditDistance(value, list.rows[row]), row);
  }
  // A list shorter than count gives all its rows; partial_sort's middle must not pass the end.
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
    // Digits too many for int64_t come back as an error and are reported as out of range too. Past
    // this check the number fits int32_t.
    if (error != std::errc() || end != text.data() + text.size() || number < 0 || number >= list.rowCount) {
      choice.error = std::string(list.option) + ": row " + std::string(text) + " is out of range " + RangeOf(list);
      return choice;
    }
    choice.row = static_cast<int32_t>(number);
    return choice;
  }
  std::vector<int32_t> matches;
  // A value that lost a character in conversion is compared with no row, so it ends in the
  // "closest" message.
  for (int32_t row = 0; value.exact && row < list.rowCount; ++row) {
    if (text == list.rows[row]) matches.push_back(row);
  }
  const std::string_view quoted = value.quoted;
  if (matches.size() == 1) {
    choice.row = matches.front();
  } else if (matches.size() > 1) {
    choice.error = std::string(list.option) + ": " + std::string(quoted) + " is the text of rows";
    const char* separator = " ";
    for (std::size_t i = 0; i < matches.size(); ++i) {
      choice.error += separator + std::to_string(matches[i]);
      // The last pair is joined by "and": rows 3, 7 and 9 are written " 3, 7 and 9", the separator
      // changing after the second of the three.
      separator = i + 2 == matches.size() ? " and " : ", ";
    }
    choice.error += "; give the row's number";
  } else {
    choice.error = std::string(list.option) + ": no row reads " + std::string(quoted) + " (give " + RangeOf(list) +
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
