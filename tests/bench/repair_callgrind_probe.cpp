// Repairs texts of the seeded random set of repair_mistakes.h, each in a function of its own, so that
// callgrind can count the instructions of the repairs alone (--toggle-collect) and not the making of
// the texts. tests/bench/callgrind_repair.sh drives it.
//
//   repair_callgrind_probe sixteen|seventeen|eighteen COUNT
//
// The texts are those of repair_bench: 256 of one number of symbols, missions the game takes and
// random ones in turn; COUNT repairs take them in order, round again after the 256th.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "repair/password_repair.h"
#include "tests/bench/repair_mistakes.h"

namespace {

using quorvel::bench::MistakeKind;

__attribute__((noinline)) quorvel::PasswordRepair CountedRepair(const std::string& text) {
  return quorvel::RepairPassword(text);
}

template <typename T>
void Keep(T&& value) {
  asm volatile("" : : "r"(&value) : "memory");
}

}  // namespace

int main(int argc, char** argv) {
  const struct {
    const char* name;
    MistakeKind mistake;
  } kinds[] = {{"sixteen", MistakeKind::kMissing}, {"seventeen", MistakeKind::kSubstitution}, {"eighteen", MistakeKind::kExtra}};
  const auto* kind = argc == 3 ? std::find_if(std::begin(kinds), std::end(kinds),
                                              [&](const auto& k) { return std::strcmp(k.name, argv[1]) == 0; })
                               : std::end(kinds);
  if (kind == std::end(kinds)) {
    std::fprintf(stderr, "usage: %s sixteen|seventeen|eighteen COUNT\n", argv[0]);
    return 2;
  }
  const std::vector<std::string> texts = quorvel::bench::SeededTexts(kind->mistake);
  const long count = std::atol(argv[2]);
  for (long i = 0; i < count; ++i) Keep(CountedRepair(texts[static_cast<std::size_t>(i) % texts.size()]));
  return 0;
}
