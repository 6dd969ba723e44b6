// The font a dialog is made with, where the system lacks the one its template names.
//
// The templates name "ＭＳ Ｐゴシック". A system that has it (any Japanese Windows, or a Wine prefix
// that maps the name to a font of its own) makes the dialogs with it, as the template says. A system
// without it would let the font mapper choose: on a Windows or Wine that is not set up for Japanese
// that is a font without Japanese glyphs (every character a box), and elsewhere often one whose
// glyphs are wider, which cuts the labels off. There the dialog is made from a copy of its template
// that names an installed Japanese font instead, so that its dialog units, and so its layout, are
// measured in the font it is drawn with.
#pragma once

#include "ui/framework/win32.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The face a dialog whose template names `face` is made with: `face` itself when an installed font
// answers to that name, else the first installed of a list of Japanese faces (dialog_font.cpp),
// else the first installed font of SHIFTJIS_CHARSET, else `face`. Asked of the system once per face.
std::wstring DialogFaceFor(std::wstring_view face);

// The face that a dialog template names (DIALOG or DIALOGEX, with DS_SETFONT); empty when it sets
// no font or cannot be read.
std::wstring TemplateFace(const void* dialogTemplate, std::size_t size);

// A copy of the template that names `face` for its font, every other byte as it was; empty when the
// template sets no font or cannot be read. The copy is DWORD-aligned, as templates must be.
std::vector<DWORD> TemplateWithFace(const void* dialogTemplate, std::size_t size, std::wstring_view face);

}  // namespace quorvel
