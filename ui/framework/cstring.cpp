// CString's character-aware replacement and resource loading; see cstring.h.
#include "ui/framework/cstring.h"

#include "text/shift_jis_char.h"
#include "ui/framework/app.h"
#include "ui/framework/code_page.h"

int CString::Replace(std::string_view oldText, std::string_view newText) {
  if (oldText.empty()) return 0;
  std::string result;
  int count = 0;
  std::size_t p = 0;
  while (p < m_bytes.size()) {
    if (m_bytes.compare(p, oldText.size(), oldText) == 0) {
      result += newText;
      p += oldText.size();
      ++count;
      continue;
    }
    // Step over one whole character, so that the next comparison starts at a character.
    const std::size_t width = quorvel::ShiftJisCharLength(m_bytes, p);
    result.append(m_bytes, p, width);
    p += width;
  }
  if (count > 0) m_bytes = std::move(result);
  return count;
}

BOOL CString::LoadString(UINT id) {
  // With a buffer size of 0, LoadStringW hands out a read-only pointer into the resource itself and
  // returns its length, so no buffer size has to be guessed (LoadStringW, "cchBufferMax").
  const wchar_t* resource = nullptr;
  const int length = LoadStringW(AfxGetResourceHandle(), id, reinterpret_cast<LPWSTR>(&resource), 0);
  if (length <= 0 || resource == nullptr) {
    m_bytes.clear();
    return FALSE;
  }
  m_bytes = quorvel::ShiftJisFromWide(std::wstring_view(resource, static_cast<std::size_t>(length)),
                                      quorvel::Unmappable::kDrop);
  return TRUE;
}
