// The shipped quorvel.exe, read as bytes: the unlock confirmation must not stand in it as plain
// text, neither as the Shift-JIS that the program holds nor as the UTF-16 of a resource or a wide
// literal. Anyone who reads the file would otherwise find the hidden mode's text without the phrase.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "hidden/unlock.h"
#include "ui/framework/code_page.h"

namespace quorvel {
namespace {

std::string FileBytes(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Three characters of the text in a row are enough to give it away, so no three neighbours may
// appear. (Two are too common: pairs such as "した" stand in the catalogs' own rows.) The text is
// the one the program shows, so the check cannot drift from it.
TEST(ShippedExecutable, HoldsNoPlainConfirmationText) {
  const std::string exe = FileBytes(QUORVEL_EXECUTABLE_FILE);
  ASSERT_GT(exe.size(), 100000u) << "cannot read " << QUORVEL_EXECUTABLE_FILE;

  const std::string shiftJis = UnlockConfirmation().Reveal();
  const std::wstring wide = WideFromShiftJis(shiftJis);
  ASSERT_GE(wide.size(), 3u);
  ASSERT_EQ(shiftJis.size(), 2 * wide.size()) << "every character of the confirmation is double-byte";
  const std::string_view utf16(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
  // In both encodings a character is two bytes, so three characters are six bytes at an even offset.
  for (const std::string_view text : {std::string_view(shiftJis), utf16}) {
    for (std::size_t start = 0; start + 6 <= text.size(); start += 2) {
      EXPECT_EQ(exe.find(text.substr(start, 6)), std::string::npos)
          << (text.data() == shiftJis.data() ? "Shift-JIS" : "UTF-16") << " characters " << start / 2 << " to "
          << start / 2 + 2;
    }
  }
}

}  // namespace
}  // namespace quorvel
