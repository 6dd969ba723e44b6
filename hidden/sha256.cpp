// CSha256: the message buffering, the bit count, the padding and the hexadecimal digest. Whole
// blocks go to the compression path chosen at run time (hidden/sha256_paths.h).
#include "hidden/sha256.h"

#include <cstring>

#include "hidden/sha256_constants.h"
#include "hidden/sha256_paths.h"

namespace quorvel {

using sha256_internal::ActiveCompressBlocks;

CSha256::CSha256() { Init(); }

CSha256::~CSha256() = default;

void CSha256::Init() {
  std::memcpy(m_nChaining, sha256_internal::kInitialHash, sizeof m_nChaining);
  m_nBitCountLow = 0;
  m_nBitCountHigh = 0;
  m_nBlockFill = 0;
}

void CSha256::CompressBufferedBlock() { ActiveCompressBlocks()(m_nChaining, m_aBlock, 1); }

void CSha256::Update(const unsigned char* data, unsigned int length) {
  if (length == 0) return;

  // The 64-bit count of bits: length * 8 splits into its low 32 bits and the top three bits of
  // length, which go to the high word with the carry out of the low one.
  const uint32_t lowBits = static_cast<uint32_t>(length) << 3;
  m_nBitCountLow += lowBits;
  if (m_nBitCountLow < lowBits) ++m_nBitCountHigh;
  m_nBitCountHigh += static_cast<uint32_t>(length >> 29);

  // Top up a partly filled block first.
  if (m_nBlockFill != 0) {
    const uint32_t room = 64 - m_nBlockFill;
    const uint32_t taken = length < room ? length : room;
    std::memcpy(m_aBlock + m_nBlockFill, data, taken);
    m_nBlockFill += taken;
    data += taken;
    length -= taken;
    if (m_nBlockFill < 64) return;
    CompressBufferedBlock();  // the fill is set below, from what is left
  }

  // Whole blocks straight from the caller's bytes: the same blocks the buffer would have held, in
  // one call so that the vector path keeps its state in registers from block to block.
  const unsigned int wholeBlocks = length / 64;
  if (wholeBlocks != 0) {
    ActiveCompressBlocks()(m_nChaining, data, wholeBlocks);
    data += std::size_t{wholeBlocks} * 64;
    length -= wholeBlocks * 64;
  }

  if (length != 0) std::memcpy(m_aBlock, data, length);
  m_nBlockFill = length;
}

void CSha256::Final() {
  // The length as it stands before padding, big-endian: high word first.
  unsigned char bitCount[8];
  for (int i = 0; i < 4; ++i) {
    bitCount[i] = static_cast<unsigned char>(m_nBitCountHigh >> (24 - 8 * i));
    bitCount[4 + i] = static_cast<unsigned char>(m_nBitCountLow >> (24 - 8 * i));
  }

  static constexpr unsigned char kPadding[64] = {0x80};
  Update(kPadding, 1);
  // Zeros up to a fill of 56, taken in one call: the same bytes as one at a time.
  const uint32_t zeros = (56 + 64 - m_nBlockFill) % 64;
  Update(kPadding + 1, zeros);
  Update(bitCount, 8);
}

std::string CSha256::HexDigest() const {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  // Eight digits a word, the most significant first.
  std::string text(64, '0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    text[i] = kHexDigits[(m_nChaining[i / 8] >> (28 - 4 * (i % 8))) & 0xF];
  }
  return text;
}

}  // namespace quorvel
