// Where a Shift-JIS character ends: the lead-byte rules and a character's length in bytes.
//
// Two rules, for two jobs. The program reads and searches its text by the rule that its password
// reader is defined with: a lead byte is 81-9F or E0-EF, and F0-FC stand alone as single bytes, so a
// typed F0 is passed over rather than taken with the byte after it. Code page 932 itself, the one
// Windows draws the text with, has lead bytes 81-9F and E0-FC (its user-defined rows F0-F9 and IBM
// extensions FA-FC included); measuring text as it will be shown uses that rule. The two differ only
// for bytes F0-FC, which no text of the program holds.
#pragma once

#include <cstddef>
#include <string_view>

namespace quorvel {

// The program's rule, by which the password reader and the string class step over characters:
// 81-9F and E0-EF.
constexpr bool IsShiftJisLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEF); }

// Code page 932's lead bytes: 81-9F and E0-FC.
constexpr bool IsCodePage932LeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// The length in bytes of the character at text[at] (at < text.size()) by the program's rule: 2 for a
// lead byte with a byte after it, else 1, so a lead byte at the very end stands alone.
constexpr std::size_t ShiftJisCharLength(std::string_view text, std::size_t at) {
  return IsShiftJisLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

// The same by code page 932's rule.
constexpr std::size_t CodePage932CharLength(std::string_view text, std::size_t at) {
  return IsCodePage932LeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

}  // namespace quorvel
