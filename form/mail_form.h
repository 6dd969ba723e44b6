// The mission form's state: the rows chosen in its lists, its three typed numbers and the hidden
// mode, and the names of its fields.
#pragma once

#include <cstdint>

namespace quorvel {

// The values here are the form's start state. The main window keeps one of these as its own
// members; the page and the console program start from it too. Outside hidden mode the 文面 and ID
// numbers are 0 (WithTypedNumbers, typed_number.h, keeps them so).
struct MailFormState {
  int32_t m_bHiddenMode = 0;
  int32_t m_nObjective = 0;
  int32_t m_nClient = 1;
  int32_t m_nTarget = 1;
  int32_t m_nItem = 55;
  int32_t m_nRewardType = 0;
  int32_t m_nRewardItem = 67;
  int32_t m_nRewardArea = 0;
  int32_t m_nMailText = 0;
  int32_t m_nMailId = 0;
  int32_t m_nDungeon = 0;
  int32_t m_nFloor = 3;
};

// The form's fields in the order the form shows them: eight lists, then the three typed numbers.
enum class FormField : int32_t {
  kObjective,
  kClient,
  kTarget,
  kItem,
  kRewardType,
  kRewardItem,
  kRewardArea,
  kDungeon,
  kFloor,
  kMailText,
  kMailId,
};
inline constexpr int32_t kFormFieldCount = 11;
inline constexpr int32_t kFormListCount = 8;

}  // namespace quorvel
