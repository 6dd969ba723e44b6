// Coverage for AFL++ from GCC's own instrumentation.
//
// For the GCC build of the fuzz targets (a Clang build runs them on libFuzzer instead, see
// CMakeLists.txt). AFL++'s GCC plugin (afl-g++-fast) would do, but Debian's
// build of it refuses a GCC whose package revision differs from the one it was built against
// ("GCC and plugin have incompatible versions"). GCC itself can call __sanitizer_cov_trace_pc at the
// start of every basic block (-fsanitize-coverage=trace-pc); this turns each call into an AFL edge,
// the way AFL's own instrumentation does: the block's address hashed to a map slot, combined with
// the slot of the block before it. The map, the fork server and persistent mode are AFL++'s runtime
// (afl-compiler-rt.o, libAFLDriver.a), unchanged.
#include <cstdint>

extern "C" uint8_t* __afl_area_ptr;  // AFL++'s coverage map, 64 KiB unless told otherwise

namespace {
constexpr int kMapBits = 16;
thread_local uint32_t previousBlock = 0;
}  // namespace

// This file is built without coverage and kept out of the sanitizers: it runs at every block.
extern "C" __attribute__((no_sanitize("address", "undefined"))) void __sanitizer_cov_trace_pc() {
  const auto returnAddress = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
  // Fibonacci hashing spreads nearby addresses over the whole map.
  const auto block = static_cast<uint32_t>((uint64_t{returnAddress} * 0x9E3779B97F4A7C15ull) >> (64 - kMapBits));
  ++__afl_area_ptr[block ^ previousBlock];
  previousBlock = block >> 1;
}
