// Runs one codec operation a given number of times, each in a function of its own, so that
// callgrind can count the instructions of exactly that operation (--toggle-collect) and nothing of
// the program around it. tests/bench/callgrind_codec.sh drives it.
//
//   codec_callgrind_probe decode|encode COUNT
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "tests/support/shift_jis_text.h"

namespace {

// A 19-character password as creation shows it, and the mission it carries.
const std::string kPassword = quorvel::Sjis(u8"１んひ６キ　０ムモＮＶミん　Ｄ０キん（");
const quorvel::MailFields kMission{3, 0, 423, 423, 239, 7, 239, 0, 255, 65535, 97, 99, 0};

// Each returns its result, so that the result is released by the caller, outside the count: the
// count is that of the call, as a caller pays for it before using the result.
__attribute__((noinline)) std::optional<quorvel::DecodedMail> CountedDecodeMail() {
  return quorvel::DecodeMail(kPassword);
}

__attribute__((noinline)) quorvel::PasswordText CountedEncodeAndRender() {
  return quorvel::RenderPassword(quorvel::EncodeMail(kMission));
}

// Keeps a result alive without costing an instruction.
template <typename T>
void Keep(T&& value) {
  asm volatile("" : : "r"(&value) : "memory");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "decode") != 0 && std::strcmp(argv[1], "encode") != 0)) {
    std::fprintf(stderr, "usage: %s decode|encode COUNT\n", argv[0]);
    return 2;
  }
  const bool decode = std::strcmp(argv[1], "decode") == 0;
  const long count = std::atol(argv[2]);
  for (long i = 0; i < count; ++i) {
    if (decode) {
      Keep(CountedDecodeMail());
    } else {
      Keep(CountedEncodeAndRender());
    }
  }
  return 0;
}
