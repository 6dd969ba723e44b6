// Texts are u8 literals, compiled as their code page 932 bytes (cmake/QuorvelText.cmake); a second
// copy, compiled with QUORVEL_TEXT_UTF8, gives the same marks in UTF-8.
#include "validity/row_refusal.h"

namespace quorvel {
namespace {

const char* MarkOf(RowRefusal refusal) {
  switch (refusal) {
    case RowRefusal::None: return "";
    case RowRefusal::Placeholder: return u8"（空き番）";
    case RowRefusal::NeverClient: return u8"（依頼不可）";
    case RowRefusal::NeverRescued: return u8"（救助不可）";
    case RowRefusal::NoMissions: return u8"（依頼不可）";
    case RowRefusal::NeverAsked: return u8"（指定不可）";
    case RowRefusal::NeverPaid: return u8"（報酬不可）";
    case RowRefusal::NotPaid: return u8"（報酬不可）";
  }
  return "";
}

std::string NumberMarkOf(int32_t row) { return u8"（" + std::to_string(row) + u8"番）"; }

}  // namespace

#ifdef QUORVEL_TEXT_UTF8
const char* RowRefusalMarkUtf8(RowRefusal refusal) { return MarkOf(refusal); }
std::string RowNumberMarkUtf8(int32_t row) { return NumberMarkOf(row); }
#else
const char* RowRefusalMark(RowRefusal refusal) { return MarkOf(refusal); }
std::string RowNumberMark(int32_t row) { return NumberMarkOf(row); }
#endif

}  // namespace quorvel
