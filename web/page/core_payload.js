// The core's wasm as the page carries it: an LZ4 frame (web/unpacker/lz4_frame.h unpacks it) in
// base64, in a comment in the element #core-payload. A comment, not a script's string, because the
// browser's parser passes over a comment's text quickly, where a script's text it reads slowly
// before the engine reads it again.
// Read once: the element goes with it.
export function corePayload() {
  const holder = document.getElementById("core-payload");
  const text = holder.firstChild.data;
  holder.remove();
  return text;
}
