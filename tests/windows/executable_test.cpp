// The shipped quorvel.exe, read as bytes: the unlock confirmation must not stand in it as plain
// text, neither as the Shift-JIS that the program holds nor as the UTF-16 of a resource or a wide
// literal. Anyone who reads the file would otherwise find the hidden mode's text without the phrase.
// And its version information carries the project's version.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "hidden/unlock.h"
#include "ui/framework/code_page.h"
#include "version.h"  // generated from the project's version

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

// The version resource holds the project's version, in numbers and as text, like the About box.
TEST(ShippedExecutable, CarriesTheProjectsVersion) {
  const std::wstring path = WideFromShiftJis(QUORVEL_EXECUTABLE_FILE);
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  ASSERT_GT(size, 0u) << "no version information in " << QUORVEL_EXECUTABLE_FILE;
  std::string info(size, '\0');
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  const DWORD numbers[] = {QUORVEL_VERSION_NUMBERS};
  const DWORD high = numbers[0] << 16 | numbers[1], low = numbers[2] << 16 | numbers[3];
  EXPECT_EQ(fixed->dwFileVersionMS, high);
  EXPECT_EQ(fixed->dwFileVersionLS, low);
  EXPECT_EQ(fixed->dwProductVersionMS, high);
  EXPECT_EQ(fixed->dwProductVersionLS, low);

  for (const wchar_t* name : {L"\\StringFileInfo\\041104B0\\FileVersion", L"\\StringFileInfo\\041104B0\\ProductVersion"}) {
    wchar_t* text = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), name, reinterpret_cast<void**>(&text), &length)) << name;
    EXPECT_EQ(std::wstring(text), L"" QUORVEL_VERSION_TEXT) << name;
  }
}

}  // namespace
}  // namespace quorvel
