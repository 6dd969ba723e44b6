// The rows of the form's lists, as the rows command writes them: each row's number and text, and
// the mark of a row that the game refuses in its place whatever the other fields hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/output_stream.h"
#include "form/mail_form.h"

namespace quorvel {

// The list that a name gives: its option without the dashes ("client", "reward-item") or the
// record's own spelling ("rewardItem"). nullopt for anything else, a number field included.
std::optional<FormField> ListOfName(std::string_view name);

// The lists' names, in the form's order: "objective", "client", ... "dungeon".
std::vector<std::string> ListNames();

// Why a name is no list, in one line: a number field says so, anything else gets the nearest names.
std::string NotAListMessage(std::string_view name);

// Every list in the form's order, or the one given. Text: "ROW<TAB>TEXT", followed by "<TAB>MARK"
// on a refused row, and with every list each line begins with "LIST<TAB>". JSON: one object a row,
// {"list","field","row","text","refusal","mark"}.
void WriteRows(COutputStream& out, std::optional<FormField> list, bool json);

}  // namespace quorvel
