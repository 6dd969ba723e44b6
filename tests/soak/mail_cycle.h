// One cycle of a user's work with quorvel.exe, as the soak repeats it: some lists and the floor
// changed, "メール作成" clicked and its password box read and answered, "メール解析" clicked with that
// password typed, the report box read and answered Yes, and the report found on the clipboard.
#pragma once

#include <windows.h>

#include <cstdint>
#include <random>
#include <string>

#include "tests/e2e/support/quorvel_app.h"

namespace quorvel::soak {

class MailCycle {
 public:
  // The form of cycle n is the (n mod distinctForms)-th of a sequence drawn from `seed`: a failing
  // run can be repeated, and after the first distinctForms cycles every text has been shown once.
  MailCycle(e2e::QuorvelApp& app, uint32_t seed, int distinctForms);

  // Runs the cycle numbered `cycle`; throws std::runtime_error naming the step and what was seen
  // when a box does not show, shows the wrong text, does not close, or the clipboard is wrong.
  void Run(int cycle);

 private:
  struct FormView;  // what the form shows once changed

  FormView ChangeForm(int cycle);
  std::wstring CreatePassword();
  std::wstring AnalyseAndCopy(const std::wstring& password, const FormView& form, int cycle);
  void ExpectClipboard(const std::wstring& report);
  void ExpectNoDialogOpen(const char* after);

  e2e::QuorvelApp& app_;
  uint32_t seed_;
  int distinctForms_;
  std::mt19937 random_;
};

}  // namespace quorvel::soak
