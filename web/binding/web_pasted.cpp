// See web_pasted.h.
#include "web/binding/web_pasted.h"

#include "codec/mail_codec.h"
#include "text/shift_jis.h"

namespace quorvel {

WebPasted FindPastedPasswordUtf8(std::string_view textUtf8) {
  // Only the converted text is used: the conversion's flags for lost characters or invalid input
  // are not looked at here.
  const PastedPassword found = FindPastedPassword(ShiftJisFromUtf8(textUtf8).text);
  WebPasted web{found.source, {}};
  if (found.source == PastedSource::kInText || found.source == PastedSource::kLink) {
    // Rendered anew from the symbols found, so the spelling in the pasted text does not carry
    // over.
    web.password = Utf8FromShiftJis(RenderPassword(found.symbols).View());
  }
  return web;
}

const char* PastedSourceName(PastedSource source) {
  switch (source) {
    case PastedSource::kWholeText: return "whole";
    case PastedSource::kInText: return "text";
    case PastedSource::kLink: return "link";
    case PastedSource::kDamagedLink: return "damagedLink";
    // Shares the final return with values outside the enumeration, so the result is never null.
    case PastedSource::kNone: break;
  }
  return "none";
}

}  // namespace quorvel
