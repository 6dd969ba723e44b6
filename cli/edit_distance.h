// How far apart two texts are, for "closest" and "did you mean": the fewest characters inserted,
// deleted or replaced to turn one into the other.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Over whole Shift-JIS characters (a lead byte and its trail are one); ASCII is one byte a character.
std::size_t EditDistance(std::string_view a, std::string_view b);

// The candidates nearest to word, nearest first and then in the candidates' order, no farther than
// half the word's length (rounded up): a name quite unlike every candidate gets none.
std::vector<std::string> NearestNames(std::string_view word, const std::vector<std::string>& candidates,
                                      std::size_t count);

}  // namespace quorvel
