// Text as the driver compares it: UTF-16, as the windows hand it over, and code page 932 bytes,
// as the program puts its text on the clipboard.
#pragma once

#include <string>
#include <string_view>

namespace quorvel::e2e {

// Exact conversions; a character that code page 932 lacks is a fault of the test's own text and
// makes the conversion throw.
std::string ToCodePage932(std::wstring_view text);
std::wstring FromCodePage932(std::string_view bytes);

// The text for test output: UTF-8, so that a failure message reads as Japanese in the CI log.
std::string ToUtf8(std::wstring_view text);

// The text with CR LF line ends, as the program puts a report on the clipboard.
std::wstring WithCrLf(std::wstring_view text);

}  // namespace quorvel::e2e
