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

struct RowChoice {
  int32_t row = -1;
  std::string error;  // UTF-8, naming the option; empty when a row was chosen
};

// A value of ASCII digits is a row number; anything else must be a row's exact text (Shift-JIS).
// Several rows may read the same: the first of them is chosen.
RowChoice ChooseRow(const CatalogList& list, std::string_view value);

// The rows whose texts are nearest to the value, by edit distance over whole characters, nearest
// first and then in row order.
std::vector<int32_t> ClosestRows(const CatalogList& list, std::string_view value, std::size_t count);

}  // namespace quorvel
