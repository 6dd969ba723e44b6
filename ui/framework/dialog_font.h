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

// Fonts that cover Japanese, in the order they are preferred where the template's face is missing:
// the proportional Gothic faces first, whose widths are closest to the template's font, then their
// fixed-pitch kin. After them, any installed font of SHIFTJIS_CHARSET (proportional first), and
// if there is none, the template's own face, to the system's own mapping.
inline constexpr const wchar_t* kJapaneseDialogFaces[] = {
    L"MS PGothic", L"MS UI Gothic", L"Meiryo UI", L"Yu Gothic UI", L"IPAPGothic", L"IPA Pゴシック",
    L"VL PGothic", L"TakaoPGothic", L"Noto Sans CJK JP", L"Source Han Sans JP", L"MS Gothic",
    L"IPAGothic", L"IPAゴシック"};

// The face a dialog whose template names `face` is made with: `face` itself when an installed font
// answers to that name, else the first of kJapaneseDialogFaces that is installed, else the first
// installed font of SHIFTJIS_CHARSET, else `face`. Asked of the system once per face.
std::wstring DialogFaceFor(std::wstring_view face);

// True when an installed font answers to the name (its own, or one the system maps to it).
bool FontIsInstalled(std::wstring_view face);

// The face that a dialog template names (DIALOG or DIALOGEX, with DS_SETFONT); empty when it sets
// no font or cannot be read.
std::wstring TemplateFace(const void* dialogTemplate, std::size_t size);

// A copy of the template that names `face` for its font, every other byte as it was; empty when the
// template sets no font or cannot be read. The copy is DWORD-aligned, as templates must be.
std::vector<DWORD> TemplateWithFace(const void* dialogTemplate, std::size_t size, std::wstring_view face);

}  // namespace quorvel
