// Unpacks an LZ4 frame (the format of the `lz4` command), as the page does with its core: the page
// carries the core's wasm packed this way and unpacks it with this code, compiled to a wasm module
// of its own of about two kilobytes, which runs at once where a script would first have to warm up.
// Only frames with the content size given, no dictionary and no block checksums are read (the page's
// build writes such frames, without a content checksum). The header's checksum is checked, and the
// content's where the frame has one: a frame that fails either, or any other damaged frame, is
// refused without reading or writing out of bounds. Damage to the blocks of a frame without a
// content checksum is found only where it breaks their structure.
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
