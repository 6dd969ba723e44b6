// The game's facts that more than one part of the tree reads, written once: what the objective and
// reward codes mean, where the symbols carry the mail type, where a password's groups stand in its
// text, the typed numbers and their bits, and each symbol's character in UTF-8.
#pragma once

#include <cstdint>
#include <string>

#include "codec/mail_fields.h"

namespace quorvel {

// The objective codes, which are also the objective catalog's rows.
namespace objective {
inline constexpr int32_t kRescueClient = 0;
inline constexpr int32_t kRescueTarget = 1;
inline constexpr int32_t kEscort = 2;
inline constexpr int32_t kFind = 3;
inline constexpr int32_t kDeliver = 4;
}  // namespace objective

// Objectives 1 and 2 name someone other than the client; 0, 3 and 4 are about the client itself.
constexpr bool NamesTarget(int32_t code) { return code == objective::kRescueTarget || code == objective::kEscort; }
constexpr bool RescuesClient(int32_t code) {
  return code == objective::kRescueClient || code == objective::kFind || code == objective::kDeliver;
}
// Objectives 3 and 4 ask for an item: one to find in the dungeon, one to bring.
constexpr bool AsksForItem(int32_t code) { return code == objective::kFind || code == objective::kDeliver; }

// The reward code that pays a friend area (the area field's code) instead of money or an item.
inline constexpr int32_t kFriendAreaRewardCode = 9;

// The reward codes whose payment hands over the record's reward item: 1 and 6 pay money and the
// item, 2, 3, 7 and 8 the item (3 and 8 with extra items of the dungeon). The game's own table
// (validity/data/reward_codes.tsv) says the same; a test holds the two together.
constexpr bool PaysRewardItem(int32_t code) {
  return code == 1 || code == 2 || code == 3 || code == 6 || code == 7 || code == 8;
}
// The reward codes that pay money: 0 and 5 alone, 1 and 6 with the item.
constexpr bool PaysMoney(int32_t code) { return code == 0 || code == 1 || code == 5 || code == 6; }

// The mail type: bits 1 to 4 of s6; a rescue mission's is 5.
inline constexpr int32_t kRescueMailType = 5;
constexpr int32_t MailTypeOf(const MailSymbols& symbols) { return (symbols[6] >> 1) & 0x0F; }

// A password's text: 19 characters, the 17 symbols in three groups of 5, 7 and 5 with a full-width
// space before the 6th symbol and before the 13th.
inline constexpr int kPasswordCharacters = 19;
constexpr bool GroupStartsAt(int symbol) { return symbol == 5 || symbol == 12; }
// The character of the text that shows symbol i (0..16); 17 gives 19, the place after the last.
constexpr int TextPositionOf(int symbol) { return symbol + (symbol >= 5 ? 1 : 0) + (symbol >= 12 ? 1 : 0); }

// The numbers that the player types into the form rather than picks from a list, in the order in
// which the verdict names them: the floor is always on the form, 文面 and ID only in hidden mode.
enum class TypedNumber : uint8_t { Floor, MailText, MailId };
inline constexpr int kTypedNumberCount = 3;

struct TypedNumberField {
  TypedNumber number;
  int32_t MailFields::*field;  // where the record holds it
  int bits;                    // how many bits a password gives it
};

// In TypedNumber order, so kTypedNumberFields[i].number == TypedNumber(i).
inline constexpr TypedNumberField kTypedNumberFields[kTypedNumberCount] = {
    {TypedNumber::Floor, &MailFields::floor, field_width::kFloor},
    {TypedNumber::MailText, &MailFields::mailText, field_width::kMailText},
    {TypedNumber::MailId, &MailFields::mailId, field_width::kMailId},
};

constexpr bool FitsBits(int32_t value, int bits) { return value >= 0 && value < (int32_t{1} << bits); }

// The character that shows a symbol value (0..127) in UTF-8; "" for any other value.
std::string SymbolUtf8(int32_t symbol);

}  // namespace quorvel
