// SHA-256 of FIPS 180-2, used to recognise the hidden-mode phrase without storing it.
//
// The class keeps the classic shape: virtual operations, the chaining words, a 64-bit bit count in
// two words, a 64-byte block buffer and its fill. Padding goes through the virtual Update, so the
// count grows by the padding too (nothing reads it after Final). Only the compression of whole
// blocks is chosen at run time: the portable code, or the processor's SHA extensions where it has
// them (hidden/sha256_paths.h).
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

class CSha256 {
 public:
  CSha256();
  virtual ~CSha256();

  // Standard initial hash value, bit count 0, block fill 0; the block buffer is left as it is.
  virtual void Init();
  // Absorbs `length` bytes; a length of 0 returns at once. How a message is split does not matter.
  virtual void Update(const unsigned char* data, unsigned int length);
  // Appends the padding and the length; afterwards the chaining words hold the digest. Once per
  // message: a further message needs Init first.
  virtual void Final();
  // The digest as 64 lowercase hexadecimal characters ("%08x" of each chaining word in turn).
  virtual std::string HexDigest() const;

 private:
  void CompressBufferedBlock();

  uint32_t m_nChaining[8];
  uint32_t m_nBitCountLow;
  uint32_t m_nBitCountHigh;
  unsigned char m_aBlock[64];
  uint32_t m_nBlockFill;
};

}  // namespace quorvel
