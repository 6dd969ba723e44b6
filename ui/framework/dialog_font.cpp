// Choosing a dialog's font and naming it in a copy of the template; see dialog_font.h.
#include "ui/framework/dialog_font.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

namespace quorvel {
namespace {

// Fonts that cover Japanese, in the order they are preferred where the template's face is missing:
// the proportional Gothic faces first, whose widths are closest to the template's font, then their
// fixed-pitch kin. After them, any installed font of SHIFTJIS_CHARSET (proportional first), and
// if there is none, the template's own face, to the system's own mapping.
constexpr const wchar_t* kJapaneseDialogFaces[] = {
    L"MS PGothic", L"MS UI Gothic", L"Meiryo UI", L"Yu Gothic UI", L"IPAPGothic", L"IPA Pゴシック",
    L"VL PGothic", L"TakaoPGothic", L"Noto Sans CJK JP", L"Source Han Sans JP", L"MS Gothic",
    L"IPAGothic", L"IPAゴシック"};

// Where in a template its font's face name starts and where its first control starts.
struct FontPlace {
  std::size_t faceOffset;   // bytes from the start
  std::size_t faceLength;   // characters, without the terminating zero
  std::size_t itemsOffset;  // the first control's template, DWORD-aligned
};

class TemplateReader {
 public:
  TemplateReader(const void* data, std::size_t size) : m_data(static_cast<const unsigned char*>(data)), m_size(size) {}

  bool Skip(std::size_t bytes) {
    if (m_at + bytes > m_size) return false;
    m_at += bytes;
    return true;
  }
  std::optional<WORD> Word() { return Read<WORD>(); }
  std::optional<DWORD> Dword() { return Read<DWORD>(); }
  // A zero-terminated UTF-16 string; its length in characters.
  std::optional<std::size_t> String() {
    std::size_t length = 0;
    for (;;) {
      const std::optional<WORD> c = Word();
      if (!c) return std::nullopt;
      if (*c == 0) return length;
      ++length;
    }
  }
  // A menu or class field: none (0x0000), an ordinal (0xFFFF and a WORD) or a string.
  bool NameOrOrdinal() {
    const std::size_t start = m_at;
    const std::optional<WORD> first = Word();
    if (!first) return false;
    if (*first == 0) return true;
    if (*first == 0xFFFF) return Word().has_value();
    m_at = start;
    return String().has_value();
  }
  std::size_t At() const { return m_at; }

 private:
  template <class T>
  std::optional<T> Read() {
    if (m_at + sizeof(T) > m_size) return std::nullopt;
    T value;
    std::memcpy(&value, m_data + m_at, sizeof value);
    m_at += sizeof value;
    return value;
  }

  const unsigned char* m_data;
  std::size_t m_size;
  std::size_t m_at = 0;
};

std::optional<FontPlace> FindFont(const void* dialogTemplate, std::size_t size) {
  if (dialogTemplate == nullptr) return std::nullopt;
  TemplateReader reader(dialogTemplate, size);
  const std::optional<WORD> version = reader.Word();
  const std::optional<WORD> signature = reader.Word();
  if (!version || !signature) return std::nullopt;
  const bool extended = *version == 1 && *signature == 0xFFFF;
  DWORD style = 0;
  if (extended) {
    // helpID, exStyle, style
    if (!reader.Skip(2 * sizeof(DWORD))) return std::nullopt;
    const std::optional<DWORD> s = reader.Dword();
    if (!s) return std::nullopt;
    style = *s;
  } else {
    // The two WORDs read are the style's; then the extended style.
    style = MAKELONG(*version, *signature);
    if (!reader.Skip(sizeof(DWORD))) return std::nullopt;
  }
  // The control count and the position and size.
  if (!reader.Skip(5 * sizeof(WORD))) return std::nullopt;
  if (!reader.NameOrOrdinal() || !reader.NameOrOrdinal() || !reader.String()) return std::nullopt;
  if ((style & DS_SETFONT) == 0) return std::nullopt;
  // The point size; for DIALOGEX also the weight, the italic flag and the character set.
  if (!reader.Skip(extended ? sizeof(WORD) * 2 + 2 : sizeof(WORD))) return std::nullopt;
  FontPlace place{reader.At(), 0, 0};
  const std::optional<std::size_t> length = reader.String();
  if (!length) return std::nullopt;
  place.faceLength = *length;
  place.itemsOffset = std::min((reader.At() + 3) & ~std::size_t{3}, size);
  return place;
}

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// True when an installed font answers to the name (its own, or one the system maps to it).
bool FontIsInstalled(std::wstring_view face) {
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  if (face.empty() || face.size() >= LF_FACESIZE) return false;
  std::copy(face.begin(), face.end(), query.lfFaceName);
  bool found = false;
  if (HDC dc = ::GetDC(nullptr)) {
    ::EnumFontFamiliesExW(dc, &query, &NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    ::ReleaseDC(nullptr, dc);
  }
  return found;
}

// The first proportional and the first fixed-pitch face of SHIFTJIS_CHARSET that the system lists.
struct Candidates {
  wchar_t proportional[LF_FACESIZE] = {};
  wchar_t fixed[LF_FACESIZE] = {};
};

int CALLBACK NoteJapaneseFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM list) {
  auto& candidates = *reinterpret_cast<Candidates*>(list);
  // "@" faces are the vertical forms of their fonts: not for a dialog.
  if (font->lfFaceName[0] == L'@') return 1;
  wchar_t* into = (font->lfPitchAndFamily & 0x3) == VARIABLE_PITCH ? candidates.proportional : candidates.fixed;
  if (into[0] == L'\0') std::copy(std::begin(font->lfFaceName), std::end(font->lfFaceName), into);
  return candidates.proportional[0] == L'\0' ? 1 : 0;
}

std::wstring ChooseDialogFace(std::wstring_view face) {
  if (FontIsInstalled(face)) return std::wstring(face);
  for (const wchar_t* preferred : kJapaneseDialogFaces) {
    if (FontIsInstalled(preferred)) return preferred;
  }
  Candidates candidates;
  LOGFONTW query{};
  query.lfCharSet = SHIFTJIS_CHARSET;
  if (HDC dc = ::GetDC(nullptr)) {
    ::EnumFontFamiliesExW(dc, &query, &NoteJapaneseFace, reinterpret_cast<LPARAM>(&candidates), 0);
    ::ReleaseDC(nullptr, dc);
  }
  if (candidates.proportional[0] != L'\0') return candidates.proportional;
  if (candidates.fixed[0] != L'\0') return candidates.fixed;
  return std::wstring(face);
}

}  // namespace

std::wstring DialogFaceFor(std::wstring_view face) {
  // Every template of the program names one face: the last answer is kept. The program runs on one
  // thread.
  static std::wstring asked, chosen;
  if (chosen.empty() || face != asked) {
    asked = face;
    chosen = ChooseDialogFace(face);
  }
  return chosen;
}

std::wstring TemplateFace(const void* dialogTemplate, std::size_t size) {
  const std::optional<FontPlace> place = FindFont(dialogTemplate, size);
  if (!place) return {};
  std::wstring face(place->faceLength, L'\0');
  std::memcpy(face.data(), static_cast<const unsigned char*>(dialogTemplate) + place->faceOffset,
              place->faceLength * sizeof(wchar_t));
  return face;
}

std::vector<DWORD> TemplateWithFace(const void* dialogTemplate, std::size_t size, std::wstring_view face) {
  const std::optional<FontPlace> place = FindFont(dialogTemplate, size);
  if (!place) return {};
  const auto* bytes = static_cast<const unsigned char*>(dialogTemplate);
  std::vector<unsigned char> copy(bytes, bytes + place->faceOffset);
  const auto* faceBytes = reinterpret_cast<const unsigned char*>(face.data());
  copy.insert(copy.end(), faceBytes, faceBytes + face.size() * sizeof(wchar_t));
  copy.insert(copy.end(), sizeof(wchar_t), 0);
  // The controls start on a DWORD boundary, and each of them is aligned within the template: the
  // same padding before them keeps every one of them aligned.
  copy.resize((copy.size() + 3) & ~std::size_t{3}, 0);
  copy.insert(copy.end(), bytes + place->itemsOffset, bytes + size);
  std::vector<DWORD> aligned((copy.size() + 3) / 4, 0);
  std::memcpy(aligned.data(), copy.data(), copy.size());
  return aligned;
}

}  // namespace quorvel
