// The rows command against the repo's own data files, read here: the catalogs' texts one row a line,
// and the rule tables that say which rows the game refuses whatever the other fields hold.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/cli/cli_process.h"
#include "tests/support/shift_jis_text.h"

namespace quorvel::cli_test {
namespace {

using Json = nlohmann::json;

std::vector<std::string> FileLines(const std::string& path) {
  std::ifstream file(std::string(QUORVEL_SOURCE_DIR) + "/" + path);
  EXPECT_TRUE(file) << path;
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// A rule table: its rows by their first column, each row's columns by the header's names.
std::map<int, std::map<std::string, std::string>> Table(const std::string& name) {
  const std::vector<std::string> lines = FileLines("validity/data/" + name + ".tsv");
  // getline yields no cell after a final tab, so "5\tyes\t" splits into two cells. A row may
  // therefore lack its last columns, and lookups have to allow for that.
  const auto split = [](const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream stream(line);
    for (std::string cell; std::getline(stream, cell, '\t');) cells.push_back(cell);
    return cells;
  };
  // at() throws on an empty file, which ends the test here instead of letting it go on with an
  // empty table.
  const std::vector<std::string> header = split(lines.at(0));
  std::map<int, std::map<std::string, std::string>> table;
  // Starts at 1 to pass over the header. The first cell must be a number, as stoi throws
  // otherwise; a blank line has no cells and adds no row.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> cells = split(lines[i]);
    for (std::size_t c = 0; c < cells.size(); ++c) table[std::stoi(cells[0])][header[c]] = cells[c];
  }
  return table;
}

// False for a missing row or column as well as for another value. The choice of value thus decides
// what a gap means: asking for "no" leaves an absent item unmarked, while asking for "yes" marks
// an absent dungeon as refused.
bool Says(const std::map<int, std::map<std::string, std::string>>& table, int row, const std::string& column,
          const std::string& value) {
  const auto found = table.find(row);
  return found != table.end() && found->second.count(column) > 0 && found->second.at(column) == value;
}

struct ExpectedRow {
  std::string text;
  std::string mark;  // "" where the game may take the row
};

// A row's index in the vector is its number in the program's output.
struct ExpectedList {
  std::string name;
  std::vector<ExpectedRow> rows;
};

// What a reward-type row and a friend-area row put in the password, as the game's tables give them.
const int kRewardCodes[] = {0, 1, 7, 8, 9};
// The index is the row in the list and the value the key in the rule table: row 2 of reward-area
// is looked up as 35 in friend_areas. Both arrays must keep the order of their text files and
// cover every line, since the row indexes them unchecked.
const int kAreaCodes[] = {10, 14, 35, 36};

// The order of the lists matters: a bare "rows" must print them in this order, and the JSON test
// takes the client list by its index, 1.
std::vector<ExpectedList> ExpectedLists() {
  const auto species = Table("species_refused");
  const auto items = Table("items");
  const auto rewards = Table("reward_codes");
  const auto areas = Table("friend_areas");
  const auto dungeons = Table("dungeons");
  // Pairs each line of a catalog with the mark its callback gives for that row number. The
  // callbacks hold the tables by reference, which works because they are all called before
  // ExpectedLists returns.
  const auto list = [](const std::string& name, const std::string& file, auto mark) {
    ExpectedList expected{name, {}};
    const std::vector<std::string> texts = FileLines("catalogs/data/" + file);
    for (std::size_t row = 0; row < texts.size(); ++row) {
      expected.rows.push_back({texts[row], mark(static_cast<int>(row))});
    }
    return expected;
  };
  const std::string none;
  return {
      list("objective", "objectives.txt", [&](int) { return none; }),
      list("client", "species.txt",
           [&](int row) {
             // Row 0 has a mark of its own, decided before the table is asked; the JSON test
             // expects the refusal "placeholder" for it. The target list makes no such exception.
             if (row == 0) return Utf8(u8"（空き番）");
             return Says(species, row, "excluded_as_client", "yes") ? Utf8(u8"（依頼不可）") : none;
           }),
      list("target", "species.txt",
           [&](int row) { return Says(species, row, "excluded_as_target", "yes") ? Utf8(u8"（救助不可）") : none; }),
      list("item", "items.txt",
           [&](int row) { return Says(items, row, "mission_item_ok", "no") ? Utf8(u8"（指定不可）") : none; }),
      list("reward-type", "reward_types.txt",
           [&](int row) {
             // "yes (only with ...)": taken where the other fields allow it.
             const auto reward = rewards.find(kRewardCodes[row]);
             // rfind with position 0 tests the start of the text only, so "yes" and "yes (only
             // with ...)" both count as taken. A code absent from the table counts as refused.
             const bool taken = reward != rewards.end() && reward->second.at("accepted").rfind("yes", 0) == 0;
             return taken ? none : Utf8(u8"（報酬不可）");
           }),
      list("reward-item", "items.txt",
           [&](int row) { return Says(items, row, "reward_item_ok", "no") ? Utf8(u8"（報酬不可）") : none; }),
      list("reward-area", "reward_areas.txt",
           [&](int row) {
             const int code = kAreaCodes[row];
             // Both columns must say yes; a no or a gap in either marks the area.
             const bool paid = Says(areas, code, "accepted_in_field", "yes") &&
                               Says(areas, code, "allowed_with_reward_code_9", "yes");
             return paid ? none : Utf8(u8"（報酬不可）");
           }),
      list("dungeon", "dungeons.txt",
           [&](int row) { return Says(dungeons, row, "missions_allowed", "yes") ? none : Utf8(u8"（依頼不可）"); }),
  };
}

// With prefix "client\t", row 0 becomes "client", "0", the text and the mark, parted by tabs. An
// unmarked row ends after its text, with no trailing tab.
std::string TextLine(const std::string& prefix, std::size_t row, const ExpectedRow& expected) {
  return prefix + std::to_string(row) + "\t" + expected.text + (expected.mark.empty() ? "" : "\t" + expected.mark);
}

// Builds two expectations in one pass: `one` for a list asked for by name, and `all` for the bare
// command, whose lines carry the list's name as an extra first column.
TEST(CliRows, EveryListsRowsWithTheirNumbersAndTheMarksOfTheRefusedOnes) {
  const std::vector<ExpectedList> lists = ExpectedLists();
  std::vector<std::string> all;
  std::size_t marked = 0;
  for (const ExpectedList& list : lists) {
    std::vector<std::string> one;
    for (std::size_t row = 0; row < list.rows.size(); ++row) {
      all.push_back(TextLine(list.name + "\t", row, list.rows[row]));
      one.push_back(TextLine("", row, list.rows[row]));
      // Counts the marked rows over all lists for the check after the loop.
      marked += list.rows[row].mark.empty() ? 0 : 1;
    }
    const CliResult result = RunCli({"rows", list.name});
    EXPECT_EQ(result.status, 0) << list.name;
    EXPECT_EQ(Lines(result.out), one) << list.name;
    EXPECT_EQ(result.err, "") << list.name;
  }
  EXPECT_GT(marked, 40u);  // the data marks rows in most lists; an oracle that marks none tells nothing

  const CliResult result = RunCli({"rows"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(Lines(result.out), all);
}

TEST(CliRows, JsonGivesARecordARowWithTheRefusalsName) {
  const std::vector<ExpectedList> lists = ExpectedLists();
  const ExpectedList& client = lists[1];
  const CliResult result = RunCli({"rows", "--json", "client"});
  ASSERT_EQ(result.status, 0);
  const std::vector<std::string> lines = Lines(result.out);
  // Has to stop the test on a mismatch, because the loop uses the index of an output line to read
  // client.rows.
  ASSERT_EQ(lines.size(), client.rows.size());
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const Json record = Json::parse(lines[row]);
    EXPECT_EQ(record.at("list"), "client");
    EXPECT_EQ(record.at("field"), "client");
    EXPECT_EQ(record.at("row"), row);
    EXPECT_EQ(record.at("text"), client.rows[row].text);
    if (client.rows[row].mark.empty()) {
      // Both keys must be present and null on an unmarked row; at() throws if one is left out.
      EXPECT_TRUE(record.at("refusal").is_null() && record.at("mark").is_null()) << lines[row];
    } else {
      EXPECT_EQ(record.at("mark"), client.rows[row].mark);
      EXPECT_EQ(record.at("refusal"), row == 0 ? "placeholder" : "neverClient");
    }
  }
  // The record's own spelling names the list as well as the option does.
  const CliResult area = RunCli({"rows", "--json", "rewardArea"});
  // The name is accepted as "rewardArea", but the record still writes the option's spelling.
  EXPECT_EQ(Json::parse(Lines(area.out).at(0)).at("list"), "reward-area");
}

TEST(CliRows, WritesCodePage932WhenAsked) {
  const CliResult result = RunCli({"rows", "objective", "--encoding", "cp932"});
  EXPECT_EQ(result.status, 0);
  // Compares bytes: the row number and tab are the same in both encodings, so only the text shows
  // the conversion.
  EXPECT_EQ(Lines(result.out).at(0), "0\t" + Sjis(u8"私を助けて"));
}

TEST(CliRows, ANameThatIsNoListIsAUsageError) {
  const struct {
    std::string name;
    // Only a part of the message, so the wording around it may change. The cases cover a near
    // miss, a field that has no list, and a name close to nothing, which gets the full choice of
    // lists.
    std::string errContains;
  } cases[] = {
      {"clinet", "did you mean client?"},
      {"reward_item", "did you mean reward-item?"},
      {"floor", "floor is a typed number, not a list"},
      {"mail-id", "mail-id is a typed number, not a list"},
      {"zzzzzzzz", "no list is named \"zzzzzzzz\" (lists: objective, client, target, item, reward-type, reward-item, "
                   "reward-area, dungeon)"},
  };
  for (const auto& c : cases) {
    const CliResult result = RunCli({"rows", c.name});
    EXPECT_EQ(result.status, 64) << c.name;
    EXPECT_EQ(result.out, "") << c.name;
    EXPECT_NE(result.err.find(c.errContains), std::string::npos) << c.name << ": " << result.err;
  }
}

}  // namespace
}  // namespace quorvel::cli_test
