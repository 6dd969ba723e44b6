// Runs the web binding's answer to the keystrokes of typing a password, a given number of times, in
// a function of its own, so that callgrind counts exactly that (--toggle-collect).
// tests/bench/web/keystroke_callgrind.sh drives it.
//
//   web_keystroke_probe keystroke|keystroke-and-verdict COUNT
//
// keystroke: the start form's password typed one character at a time, each text so far analysed as
// the page does on every keystroke (WebForm::Analyse into the answer that the module holds).
// keystroke-and-verdict: the same with the form's verdict built again on every keystroke, as the
// page once did: the yardstick of what building it only when the form changes saves.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "web/binding/web_form.h"

namespace {

// Every prefix of the text that ends where a UTF-8 character ends, the whole text last.
std::vector<std::string> Keystrokes(const std::string& text) {
  std::vector<std::string> prefixes;
  for (std::size_t at = 1; at <= text.size(); ++at) {
    if (at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) prefixes.push_back(text.substr(0, at));
  }
  return prefixes;
}

__attribute__((noinline)) void CountedKeystrokes(quorvel::WebForm& form, const std::vector<std::string>& typed,
                                                 quorvel::WebAnalysis& held) {
  for (const std::string& text : typed) held = form.Analyse(text, false);
}

__attribute__((noinline)) void CountedKeystrokesAndVerdicts(quorvel::WebForm& form, const std::vector<std::string>& typed,
                                                            quorvel::WebAnalysis& held, std::string& verdict) {
  for (const std::string& text : typed) {
    held = form.Analyse(text, false);
    verdict = form.Verdict();
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool plain = argc == 3 && std::strcmp(argv[1], "keystroke") == 0;
  const bool withVerdict = argc == 3 && std::strcmp(argv[1], "keystroke-and-verdict") == 0;
  if (!plain && !withVerdict) {
    std::fprintf(stderr, "usage: %s keystroke|keystroke-and-verdict COUNT\n", argv[0]);
    return 2;
  }
  quorvel::WebForm form;
  const std::vector<std::string> typed = Keystrokes(form.CreatedPassword());
  quorvel::WebAnalysis held;
  std::string verdict;
  const long count = std::atol(argv[2]);
  for (long i = 0; i < count; ++i) {
    if (plain) CountedKeystrokes(form, typed, held);
    else CountedKeystrokesAndVerdicts(form, typed, held, verdict);
  }
  std::printf("%zu\n", typed.size());  // the keystrokes of one round
  return held.report.empty() ? 1 : 0;
}
