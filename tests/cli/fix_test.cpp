// quorvel-cli's --fix through the real binary: the fixes under 「受け付けられるようにするには：」 or in the
// JSON record's "fixes", each a password that the program itself then judges taken, and the status
// of the form as given.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/cli/cli_process.h"
#include "tests/support/shift_jis_text.h"

namespace quorvel::cli_test {
namespace {

// ハガネやま (row 2) ends at floor 9, a boss floor.
const std::vector<std::string> kTooDeep = {"--dungeon", "2", "--floor", "12"};

std::vector<std::string> With(std::vector<std::string> arguments, const std::vector<std::string>& more) {
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

TEST(CliFix, ListsTheFixesUnderTheVerdict) {
  const CliResult judged = RunCli(With({"judge", "--fix"}, kTooDeep));
  EXPECT_EQ(judged.status, 1);  // the form's mission is still refused
  const std::vector<std::string> lines = Lines(judged.out);
  ASSERT_EQ(lines.size(), 2u + 3 * 10);
  EXPECT_EQ(lines[0] + "\n", RunCli(With({"judge"}, kTooDeep)).out);
  EXPECT_EQ(lines[1], Utf8(u8"受け付けられるようにするには："));
  EXPECT_EQ(lines[2], Utf8(u8"  フロアを８階に"));
  // The fix's password is the one the form makes with floor 8, and the verdict the form's then.
  EXPECT_EQ(lines[3], "    " + Lines(RunCli({"create", "--dungeon", "2", "--floor", "8"}).out)[0]);
  EXPECT_EQ(lines[4], "    " + Lines(RunCli({"judge", "--dungeon", "2", "--floor", "8"}).out)[0]);

  const CliResult created = RunCli({"create", "--fix", "--dungeon", "68"});
  EXPECT_EQ(created.status, 1);
  const std::vector<std::string> createdLines = Lines(created.out);
  ASSERT_GE(createdLines.size(), 3u);
  EXPECT_EQ(createdLines[0] + "\n", RunCli({"create", "--dungeon", "68"}).out);
  EXPECT_EQ(createdLines[1], Utf8(u8"受け付けられるようにするには："));
  EXPECT_EQ(createdLines[2], Utf8(u8"  ダンジョンをとおぼえのもり（53）に"));
}

TEST(CliFix, GivesTheJsonRecordItsFixes) {
  const CliResult result = RunCli(With({"judge", "--fix", "--json"}, kTooDeep));
  EXPECT_EQ(result.status, 1);
  const nlohmann::json record = nlohmann::json::parse(result.out);
  ASSERT_TRUE(record["fixes"].is_array());
  ASSERT_EQ(record["fixes"].size(), 10u);
  const nlohmann::json& best = record["fixes"][0];
  EXPECT_EQ(best["changes"], nlohmann::json::parse(R"([{"field":"floor","from":12,"to":8}])"));
  EXPECT_EQ(best["verdict"]["accepted"], true);
  for (const nlohmann::json& fix : record["fixes"]) {
    // Each fix's password is a mission the program reads back as one the game takes.
    const CliResult read = RunCli({"judge", fix["password"].get<std::string>()});
    EXPECT_EQ(read.status, 0) << fix.dump();
    ASSERT_EQ(fix["changes"].size(), 1u);
    EXPECT_TRUE(fix["changes"][0]["field"] == "floor" || fix["changes"][0]["field"] == "dungeon") << fix.dump();
  }

  // An ID the password cannot hold: its fix names the field by its option, and fits it.
  const CliResult hidden = RunCli({"judge", "--fix", "--json", "--mail-id", "70000"});
  const nlohmann::json unfit = nlohmann::json::parse(hidden.out);
  EXPECT_EQ(hidden.status, 0);  // taken, with a note: the password cannot hold the ID
  EXPECT_EQ(unfit["fixes"][0]["changes"], nlohmann::json::parse(R"([{"field":"mail-id","from":70000,"to":65535}])"));
}

TEST(CliFix, NothingForAMissionTheGameTakes) {
  const CliResult taken = RunCli({"judge", "--form", "--fix"});
  EXPECT_EQ(taken.status, 0);
  EXPECT_EQ(taken.out, RunCli({"judge", "--form"}).out);
  EXPECT_TRUE(nlohmann::json::parse(RunCli({"create", "--fix", "--json"}).out)["fixes"].empty());
  EXPECT_FALSE(nlohmann::json::parse(RunCli({"create", "--json"}).out).contains("fixes"));

  EXPECT_EQ(RunCli({"judge", "--fix", Utf8(u8"００Ｆ０け　０＃Ｘ１Ｔ００　＞０１００")}).status, 64);
}

}  // namespace
}  // namespace quorvel::cli_test
