// Laying a verdict out for the status control: at most two lines of at most 36 full-width characters.
//
// The control is two lines tall and breaks only where the text says "\n", so the text must do all
// the breaking itself, at places where Japanese breaks naturally, and never inside a double-byte
// character. Widths are counted on the Shift-JIS bytes: a double-byte character is one full column,
// a single byte (ASCII or half-width katakana) half of one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// Half-width units per line: 36 full-width characters.
inline constexpr int kStatusLineUnits = 72;

// Written into a sentence where a line may break between two words; never shown.
inline constexpr char kWordBreak = '\x1F';

// Display width in half-width units of Shift-JIS text (kWordBreak counts nothing).
int DisplayUnits(std::string_view shiftJis);

// head + gap + body on one line if it fits, else on two lines joined by "\n", broken at the most
// natural place where both fit: after "。", then after "、", then between head and body (where the
// gap is dropped), then between words where a sentence marks it (kWordBreak), then before "「" or
// "（" and after "」" or "）"; of one kind the latest. Nothing inside brackets breaks. Nothing when
// no place makes both lines fit. The second line is drawn secondLineIndent half-width units in (it
// starts under the text, not under the mark), so it holds that much less.
std::optional<std::string> LayOutStatus(std::string_view head, std::string_view gap, std::string_view body,
                                        int secondLineIndent = 0);

// For a text that no natural break fits: broken after the last whole character that fits, the second
// line cut with "…" where it would overflow. Always at most two lines that fit.
std::string LayOutStatusByForce(std::string_view head, std::string_view gap, std::string_view body,
                                int secondLineIndent = 0);

}  // namespace quorvel
