// Drop-down lists whose rows are wider than the closed box: the open list as wide as its widest row,
// and a tooltip with the whole text of a chosen row that the closed box cuts off.
//
// Some dungeon names differ only near their end ("ひょうせいつのれいほう　おくち" beside
// "ひょうせつのれいほう　おくち"); cut off, they read alike. The closed boxes keep their size, which
// the form's layout needs.
#pragma once

#include <span>

#include "ui/framework/controls.h"

namespace quorvel {

// Opens the list at least as wide as the widest of its rows (Shift-JIS, as added) in its own font
// (CB_SETDROPPEDWIDTH); never narrower than the closed box. The rows are measured from the caller's
// texts: reading 1,440 rows back from the lists costs about 180 ms under Wine, measuring them 1 ms.
void OpenAsWideAsWidestRow(CComboBox& list, std::span<const char* const> rows);

// One tooltip for the form's lists. Each list's tip is the text of its chosen row while the closed
// box cuts that text off, and there is none while the text fits.
class CListTips {
 public:
  CListTips() = default;
  CListTips(const CListTips&) = delete;
  CListTips& operator=(const CListTips&) = delete;

  // Makes the tooltip, owned by the dialog (it ends with it). False when it could not be made.
  bool Create(HWND dialog);
  void Add(CComboBox& list);
  // Call after the list's selection changed.
  void Update(CComboBox& list);

 private:
  HWND m_hTips = nullptr;
};

}  // namespace quorvel
