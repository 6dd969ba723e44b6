// The sharing and history features' functions for the page (page/features/feature_core.js): a small
// C interface over web_share.h. Their texts are short (a password, a token, a mission's line), so one buffer
// serves both ways: the page writes the text in as UTF-8, the call writes its answer over it and
// returns the answer's length in bytes.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "web/binding/web_share.h"

namespace {

constexpr int32_t kBufferBytes = 1024;
char g_buffer[kBufferBytes];

std::string_view In(int32_t bytes) { return {g_buffer, static_cast<std::size_t>(std::clamp(bytes, 0, kBufferBytes))}; }

int32_t Out(const std::string& text) {
  const std::size_t bytes = std::min(text.size(), static_cast<std::size_t>(kBufferBytes));
  std::memcpy(g_buffer, text.data(), bytes);
  return static_cast<int32_t>(bytes);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* quorvel_share_buffer() { return g_buffer; }
EMSCRIPTEN_KEEPALIVE int32_t quorvel_share_buffer_bytes() { return kBufferBytes; }

EMSCRIPTEN_KEEPALIVE int32_t quorvel_share_token(int32_t bytes) { return Out(quorvel::ShareTokenOf(In(bytes))); }

EMSCRIPTEN_KEEPALIVE int32_t quorvel_share_password(int32_t bytes) {
  return Out(quorvel::PasswordOfShareToken(In(bytes)));
}

EMSCRIPTEN_KEEPALIVE int32_t quorvel_mission_line(int32_t bytes) { return Out(quorvel::MissionLineOf(In(bytes))); }

}  // extern "C"
