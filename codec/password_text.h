// The text of one password, held in place: 19 double-byte characters, 38 bytes of Shift-JIS and a
// terminating zero, with no heap allocation. Decoding and rendering hand it back on every call, and
// a bulk reader makes a million of them.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel {

inline constexpr std::size_t kPasswordBytes = 38;

struct PasswordText {
  std::array<char, kPasswordBytes + 1> bytes{};  // the last one stays zero

  const char* data() const { return bytes.data(); }
  const char* c_str() const { return bytes.data(); }
  static constexpr std::size_t size() { return kPasswordBytes; }
  std::string_view View() const { return {bytes.data(), kPasswordBytes}; }

  // Where a text is wanted, the password is one.
  operator std::string_view() const { return View(); }
  operator std::string() const { return std::string(View()); }

  friend bool operator==(const PasswordText&, const PasswordText&) = default;
  friend bool operator==(const PasswordText& a, std::string_view b) { return a.View() == b; }
};

}  // namespace quorvel
