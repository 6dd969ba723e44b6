// The decision of the analysis, shared by its Shift-JIS and UTF-8 forms: the unlock, or the decoder
// with its reason. The texts are left to the caller.
#pragma once

#include "form/mail_analysis.h"

namespace quorvel {

MailAnalysis UnlockOrDecode(bool hiddenMode, TypedText text, bool offerUnlock);

}  // namespace quorvel
