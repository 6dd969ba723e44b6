// The core's answers for the sharing and history features (web/binding/web_exports.cpp): a
// password's short link token and back, and a password's mission in one line. They go in and come
// back as every other request does: `send` puts a text into the module's input buffer, `text` reads
// a call's answer (core_loader.js). A text too long for the buffer is none of the texts these calls
// take (a password or a token), and is answered "".
export function bindFeatureCore(module, send, text, TextTooLong) {
  const ask = (call, input) => {
    try {
      return text(call(send(input)));
    } catch (error) {
      if (error instanceof TextTooLong) return "";
      throw error;
    }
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
