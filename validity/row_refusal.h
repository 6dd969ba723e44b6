// The rows of the form's lists that the game refuses in their place whatever the other fields hold,
// so that a list can mark them before the player picks one.
//
// Only refusals that no other field can lift are told here: a species that never asks for help is
// refused as client under every objective, but an item that cannot be found in one dungeon may be
// found in another, and a dungeon that lets no items in refuses "deliver" only. A row that is
// refused only together with other rows is the verdict's to tell (mission_verdict.h).
#pragma once

#include <cstdint>
#include <string>

#include "form/mail_form.h"

namespace quorvel {

enum class RowRefusal : uint8_t {
  None,          // the row may be taken in this place
  Placeholder,   // a row that stands for nothing (client row 0)
  NeverClient,   // a species that never asks for help
  NeverRescued,  // a species that is never rescued
  NoMissions,    // a dungeon that takes no missions
  NeverAsked,    // an item that no mission may ask for
  NeverPaid,     // an item that no mission may pay
  NotPaid,       // a reward type or friend area that the game never pays
};

// Whether the game refuses row of list in that place regardless of the other fields. list is one
// of the form's eight lists; a field that is no list, or a number that is no row of the list,
// answers None: this tells about the rows a list offers.
RowRefusal RowRefusalOf(FormField list, int32_t row);

// The short mark that a list puts after the row's text, for example 「（依頼不可）」, or "" for None.
// Shift-JIS, as the form's texts; RowRefusalMarkUtf8 gives the same mark in UTF-8.
const char* RowRefusalMark(RowRefusal refusal);
const char* RowRefusalMarkUtf8(RowRefusal refusal);

// What a list puts after a row that would read like another row of it (two dungeons of one name,
// both refused): its number, for example 「（64番）」. Shift-JIS; RowNumberMarkUtf8 in UTF-8.
std::string RowNumberMark(int32_t row);
std::string RowNumberMarkUtf8(int32_t row);

}  // namespace quorvel
