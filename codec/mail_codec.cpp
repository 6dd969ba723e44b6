// The game's checksum and bit layout.
#include "codec/mail_codec.h"

#include <cstring>

#include "codec/game_facts.h"
#include "codec/password_alphabet.h"

namespace quorvel {
namespace {

// Shared by MailChecksum and EncodeMail, so that EncodeMail can have it inline and read each field
// once for both the sum and the symbols.
inline int32_t ChecksumOf(const MailFields& f) {
  uint32_t sum = 110;
  auto add = [&sum](int32_t factor, int32_t value) {
    sum += static_cast<uint32_t>(factor) * static_cast<uint32_t>(value);
  };
  auto shifted = [&sum](int32_t value, int shift) { sum += static_cast<uint32_t>(value >> shift); };

  add(16, f.objective);
  add(8, f.client), shifted(f.client, 5);
  add(16, f.target), shifted(f.target, 4);
  add(32, f.item), shifted(f.item, 3);
  add(32, f.rewardCode), shifted(f.rewardCode, 3);
  add(2, f.rewardItem), shifted(f.rewardItem, 7);
  add(2, f.rewardArea);
  add(128, f.mailText), shifted(f.mailText, 1);
  add(128, f.mailId), shifted(f.mailId, 1), shifted(f.mailId, 9);
  add(128, f.dungeon), shifted(f.dungeon, 1);
  add(64, f.floor), shifted(f.floor, 2);
  return static_cast<int32_t>(sum & 0xFF);
}

// Every symbol formula gives 0..127, so the narrowing keeps every bit.
constexpr uint8_t Symbol(int32_t value) { return static_cast<uint8_t>(value); }

}  // namespace

int32_t MailChecksum(const MailFields& f) { return ChecksumOf(f); }

MailSymbols EncodeMail(const MailFields& f) {
  const int32_t s = ChecksumOf(f);
  // A right-shifted part keeps the symbol's 7 bits, not the field's width, so bits above a field's
  // width land in its neighbours (floor bits 7-10 in the reserved bits of s3). A left-shifted part
  // is masked to the bits that its field has in the symbol. Every result is 0..127.
  return {
      Symbol(((f.rewardItem >> 7) & 0x7F) | ((f.rewardArea & 0x3F) << 1)),   // s0
      Symbol((f.mailId >> 6) & 0x7F),                                        // s1
      Symbol(((f.objective >> 2) & 0x7F) | ((f.client & 0x03) << 5)),        // s2
      Symbol((f.floor >> 4) & 0x7F),                                         // s3
      Symbol(((f.target >> 7) & 0x7F) | ((f.item & 0x1F) << 2)),             // s4
      Symbol(0),                                                             // s5
      Symbol((s >> 7) | (kRescueMailType << 1) | ((f.objective & 0x03) << 5)),  // s6: the mail type in bits 1 to 4
      Symbol(f.rewardItem & 0x7F),                                           // s7
      Symbol(f.target & 0x7F),                                               // s8
      Symbol(s & 0x7F),                                                      // s9
      Symbol((f.client >> 2) & 0x7F),                                        // s10
      Symbol(f.mailText & 0x7F),                                             // s11
      Symbol(((f.dungeon >> 4) & 0x7F) | ((f.floor & 0x0F) << 3)),           // s12
      Symbol(0),                                                             // s13
      Symbol(((f.item >> 5) & 0x7F) | ((f.rewardCode & 0x0F) << 3)),         // s14
      Symbol(((f.mailText >> 7) & 0x7F) | ((f.mailId & 0x3F) << 1)),         // s15
      Symbol(((f.mailId >> 13) & 0x7F) | ((f.dungeon & 0x0F) << 3)),         // s16
  };
}

PasswordText RenderPassword(const MailSymbols& symbols) {
  static_assert(sizeof(AlphabetChar) == 2);
  PasswordText text;
  char* out = text.bytes.data();
  auto put = [&out](int index) {
    std::memcpy(out, &PasswordAlphabet[index], 2);
    out += 2;
  };
  for (int i = 0; i < kSymbolCount; ++i) {
    if (GroupStartsAt(i)) put(kSeparatorIndex);
    put(symbols[i]);
  }
  return text;
}

}  // namespace quorvel
