// The core's answers for the sharing and history features (web/binding/web_share_exports.cpp): a
// password's short link token and back, and a password's mission in one line. Their texts are short,
// so they go in and come back through the one buffer that the module lends for them.
const encoder = new TextEncoder();
const decoder = new TextDecoder();

export function bindFeatureCore(module) {
  const buffer = module._quorvel_share_buffer();
  const room = module._quorvel_share_buffer_bytes();
  // `call` with the text in the buffer; its answer. A text too long for the buffer is none of the
  // texts these calls take (a password or a token), and is answered "".
  const ask = (call, text) => {
    const { read, written } = encoder.encodeInto(text, module.HEAPU8.subarray(buffer, buffer + room));
    if (read < text.length) return "";
    const bytes = call(written);
    return decoder.decode(module.HEAPU8.subarray(buffer, buffer + bytes));
  };
  return {
    // The 20-character token of a password (as typed or as shown), or "" when it has not 17 symbols.
    tokenOf: (password) => ask(module._quorvel_share_token, password),
    // The 19-character password a token carries, or "" when the text is no token.
    passwordOf: (token) => ask(module._quorvel_share_password, token),
    // A valid password's mission in one line, or "".
    missionLineOf: (password) => ask(module._quorvel_mission_line, password),
  };
}
