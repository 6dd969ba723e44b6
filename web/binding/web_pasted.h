// What the page asks of the core when text is typed or pasted into its password box: the password
// found in it (repair/pasted_password.h), with where it came from.
// Texts are UTF-8 at this edge, as in web_form.h; plain C++, built natively too.
#pragma once

#include <string>
#include <string_view>

#include "repair/pasted_password.h"

namespace quorvel {

struct WebPasted {
  PastedSource source = PastedSource::kNone;
  std::string password;  // the 19 characters, for kInText and kLink; "" otherwise
};

WebPasted FindPastedPasswordUtf8(std::string_view textUtf8);

// The sources are numbered 0 to kPastedSourceCount - 1.
inline constexpr int kPastedSourceCount = static_cast<int>(PastedSource::kDamagedLink) + 1;

// The name the page knows a source by: "none", "whole", "text", "link", "damagedLink".
const char* PastedSourceName(PastedSource source);

}  // namespace quorvel
