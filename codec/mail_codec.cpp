// The game's checksum and bit layout.
#include "codec/mail_codec.h"

#include "codec/password_alphabet.h"

namespace quorvel {

int32_t MailChecksum(const MailFields& f) {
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

MailSymbols EncodeMail(const MailFields& f) {
  const int32_t s = MailChecksum(f);
  // A right-shifted part keeps the symbol's 7 bits, not the field's width, so bits above a field's
  // width land in its neighbours (floor bits 7-10 in the reserved bits of s3). A left-shifted part
  // is masked to the bits that its field has in the symbol. Every result is 0..127.
  const int32_t s0 = ((f.rewardItem >> 7) & 0x7F) | ((f.rewardArea & 0x3F) << 1);
  const int32_t s1 = (f.mailId >> 6) & 0x7F;
  const int32_t s2 = ((f.objective >> 2) & 0x7F) | ((f.client & 0x03) << 5);
  const int32_t s3 = (f.floor >> 4) & 0x7F;
  const int32_t s4 = ((f.target >> 7) & 0x7F) | ((f.item & 0x1F) << 2);
  const int32_t s5 = 0;
  const int32_t s6 = (s >> 7) | 0x0A | ((f.objective & 0x03) << 5);
  const int32_t s7 = f.rewardItem & 0x7F;
  const int32_t s8 = f.target & 0x7F;
  const int32_t s9 = s & 0x7F;
  const int32_t s10 = (f.client >> 2) & 0x7F;
  const int32_t s11 = f.mailText & 0x7F;
  const int32_t s12 = ((f.dungeon >> 4) & 0x7F) | ((f.floor & 0x0F) << 3);
  const int32_t s13 = 0;
  const int32_t s14 = ((f.item >> 5) & 0x7F) | ((f.rewardCode & 0x0F) << 3);
  const int32_t s15 = ((f.mailText >> 7) & 0x7F) | ((f.mailId & 0x3F) << 1);
  const int32_t s16 = ((f.mailId >> 13) & 0x7F) | ((f.dungeon & 0x0F) << 3);
  MailSymbols out{};
  const int32_t all[kSymbolCount] = {s0, s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, s13, s14, s15, s16};
  for (int i = 0; i < kSymbolCount; ++i) out[i] = static_cast<uint8_t>(all[i]);
  return out;
}

std::string RenderPassword(const MailSymbols& symbols) {
  std::string text;
  text.reserve(kPasswordBytes);
  auto put = [&text](int index) {
    text.push_back(static_cast<char>(PasswordAlphabet[index].lead));
    text.push_back(static_cast<char>(PasswordAlphabet[index].trail));
  };
  for (int i = 0; i < kSymbolCount; ++i) {
    if (i == 5 || i == 12) put(kSeparatorIndex);
    put(symbols[i]);
  }
  return text;
}

}  // namespace quorvel
