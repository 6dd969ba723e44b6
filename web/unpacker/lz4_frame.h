// Unpacks an LZ4 frame (the format of the `lz4` command), as the page does with its core: the page
// carries the core's wasm packed this way and unpacks it with this code, compiled to a wasm module
// of its own of about a kilobyte, which runs at once where a script would first have to warm up.
// Only frames of the kind the page's build writes are read: the content size given, no dictionary,
// no checksums. Anything else, and any damaged frame, is refused without reading or writing out of
// bounds.
#pragma once

#include <cstdint>

extern "C" {

// The size that the frame's header gives for what it holds, or -1 when this is no frame that
// lz4_unpack_frame reads.
int32_t lz4_frame_size(const uint8_t* frame, int32_t length);

// The frame unpacked into `out` (room for `room` bytes): the number of bytes written, which is the
// size its header gives, or -1 when the frame is damaged, is of another kind, or does not fit.
int32_t lz4_unpack_frame(const uint8_t* frame, int32_t length, uint8_t* out, int32_t room);

}
