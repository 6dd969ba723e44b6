// The one name of Emscripten's header that the page's C interface uses, for building that interface
// natively in its fuzz target: there the functions are plain ones.
#pragma once

#define EMSCRIPTEN_KEEPALIVE
