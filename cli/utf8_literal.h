// UTF-8 text written in the source. Narrow literals follow the compiler's execution character set,
// which need not be UTF-8; u8 literals always are.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

inline std::string Utf8(std::u8string_view text) { return {reinterpret_cast<const char*>(text.data()), text.size()}; }

}  // namespace quorvel
