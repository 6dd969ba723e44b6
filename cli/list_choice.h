// A row of one of the form's lists, chosen on the command line by its number or by its exact text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

struct CatalogList {
  const char* option;            // "--client"
  const char* const* rows;       // Shift-JIS texts
  int32_t rowCount;
};

// The value as the user gave it.
struct TypedValue {
  std::string_view shiftJis;  // converted for the catalogs
  std::string_view quoted;    // as typed, quoted for messages (QuotedForMessage)
  bool exact = true;          // false: a character had no Shift-JIS form, so no row can read it
};

struct RowChoice {
  int32_t row = -1;
  std::string error;  // UTF-8, naming the option; empty when a row was chosen
};

// A value of ASCII digits is a row number; anything else must be exactly one row's text. A text
// that several rows read is refused, naming them: only their numbers tell them apart.
RowChoice ChooseRow(const CatalogList& list, const TypedValue& value);

// The rows whose texts are nearest to the value, by edit distance over whole characters, nearest
// first and then in row order.
std::vector<int32_t> ClosestRows(const CatalogList& list, std::string_view value, std::size_t count);

}  // namespace quorvel
