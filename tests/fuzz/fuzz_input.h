// A fuzz input read as a sequence of choices: bytes, signed rows and fields, and zero-ended texts.
// Past the end every read gives 0 or an empty text, so any input is a whole sequence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorvel::fuzz {

class Input {
 public:
  Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
  bool AtEnd() const { return m_pos >= m_size; }
  uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
  // A small signed number: a field's index, in range or not.
  int32_t Field() { return static_cast<int8_t>(Byte()); }
  // A signed 16-bit row, so that rows beyond every list and negative ones come up often.
  int32_t Row() {
    const uint16_t low = Byte();
    const uint16_t high = Byte();
    return static_cast<int16_t>(static_cast<uint16_t>(low | (high << 8)));
  }
  // The bytes up to the next zero byte, or to the end.
  std::string_view Text() {
    const size_t start = m_pos;
    while (m_pos < m_size && m_data[m_pos] != 0) ++m_pos;
    const std::string_view text(reinterpret_cast<const char*>(m_data) + start, m_pos - start);
    if (m_pos < m_size) ++m_pos;
    return text;
  }

 private:
  const uint8_t* m_data;
  size_t m_size;
  size_t m_pos = 0;
};

}  // namespace quorvel::fuzz
