// quorvel-cli's --suggest through the real binary: the candidates under "もしかして：" or in the JSON
// record's "candidates", only for texts that need them, and the status of the text as typed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/cli/cli_process.h"
#include "tests/support/shift_jis_text.h"

namespace quorvel::cli_test {
namespace {

// Written in full width with wide spaces, the form in which candidates are printed. The two texts
// below are this password with one mistake each.
const std::string kIntended = Utf8(u8"００Ｆ０け　０ＳＸ６チ６０　Ｐ０１０＞");
// ケ for け: the checksum is refused.
const std::string kLookAlike = Utf8(u8"00F0ケ 0SX6チ60 P010>");
// The last ０ left out: no password.
const std::string kMissing = Utf8(u8"00F0け 0SX6チ60 P01>");

TEST(CliSuggest, ListsTheCandidatesUnderTheRecord) {
  const CliResult judged = RunCli({"judge", "--suggest", kLookAlike});
  EXPECT_EQ(judged.status, 1);  // the checksum refused, as without --suggest
  const std::vector<std::string> lines = Lines(judged.out);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0] + "\n", RunCli({"judge", kLookAlike}).out);
  EXPECT_EQ(lines[1], Utf8(u8"もしかして："));
  EXPECT_EQ(lines[2], Utf8(u8"  ○　") + kIntended + Utf8(u8"　（5文字目 ケ→け）"));
  EXPECT_EQ(lines[3], Utf8(u8"    ピカチュウ「リザードンを助けて」　あやしいもり 5F　お礼：ポケ"));
  EXPECT_EQ(lines[4], Utf8(u8"    判定：○　解析したメール：ゲームはこの依頼を受け付けます。"));

  const CliResult read = RunCli({"read", "--suggest", kMissing});
  EXPECT_EQ(read.status, 2);
  EXPECT_EQ(read.out.find(RunCli({"read", kMissing}).out), 0u);
  EXPECT_NE(read.out.find(Utf8(u8"もしかして：\n  ○　") + kIntended + Utf8(u8"　（18文字目 ＋０）")), std::string::npos);
}

TEST(CliSuggest, GivesTheJsonRecordItsCandidates) {
  const CliResult result = RunCli({"read", "--suggest", "--json", kLookAlike, kMissing, "0000"});
  EXPECT_EQ(result.status, 2);
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 3u);
  for (const std::string& line : lines) {
    const nlohmann::json record = nlohmann::json::parse(line);
    ASSERT_TRUE(record.contains("candidates")) << line;
    ASSERT_TRUE(record["candidates"].is_array());
  }
  const nlohmann::json lookAlike = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(lookAlike["status"], 1);
  EXPECT_EQ(lookAlike["verdict"]["refusal"], "checksum");
  const nlohmann::json& best = lookAlike["candidates"][0];
  EXPECT_EQ(best["password"], kIntended);
  EXPECT_EQ(best["edits"], nlohmann::json::parse(Utf8(
                               u8R"([{"kind":"lookAlike","symbol":4,"position":4,"positionFrom1":5,"typed":"ケ","held":"け","span":1}])")));
  EXPECT_EQ(best["verdict"]["accepted"], true);
  EXPECT_EQ(best["summary"], Utf8(u8"ピカチュウ「リザードンを助けて」　あやしいもり 5F　お礼：ポケ"));
  EXPECT_LE(lookAlike["candidates"].size(), 20u);

  const nlohmann::json missing = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(missing["status"], 2);
  EXPECT_EQ(missing["candidates"][0]["password"], kIntended);
  EXPECT_EQ(missing["candidates"][0]["edits"][0]["kind"], "missing");

  const nlohmann::json far = nlohmann::json::parse(lines[2]);
  EXPECT_TRUE(far["candidates"].empty());  // nothing within reach of 4 symbols
}

// A password the game refuses for another reason than its checksum, and one it takes with a special
// flag that a look-alike may have set, are followed by their candidates too, each under its heading.
TEST(CliSuggest, HelpsEveryRefusalAndASpecialFlagInDoubt) {
  const CliResult refused = RunCli({"judge", "--suggest", Utf8(u8"１０Ｄ０こ　０Ｒたや％エ０　ろ０エ０）")});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.out.find(Utf8(u8"もしかして：\n  ○　１０００こ　０Ｒたや％エ０　ろ０エ０）　（3文字目 Ｄ→０）")),
            std::string::npos) << refused.out;
  const CliResult doubt = RunCli({"judge", "--suggest", Utf8(u8"００７０い　０！Ｘ８ひＨ０　せ０８０え")});
  EXPECT_EQ(doubt.status, 0);
  EXPECT_NE(doubt.out.find(Utf8(u8"もしかして（特殊任務フラグの読み違い？）：\n  ○　００１０い　０！Ｘ８ひＨ０　せ０８０え　（3文字目 ７→１）")),
            std::string::npos) << doubt.out;
}

TEST(CliSuggest, LeavesPasswordsThatNeedNoRepairAlone) {
  const CliResult whole = RunCli({"judge", "--suggest", kIntended});
  EXPECT_EQ(whole.status, 0);
  EXPECT_EQ(whole.out, RunCli({"judge", kIntended}).out);
  const CliResult json = RunCli({"read", "--suggest", "--json", kIntended});
  // A good password has no "candidates" at all, and neither has a refused one read without
  // --suggest.
  EXPECT_FALSE(nlohmann::json::parse(json.out).contains("candidates"));
  EXPECT_FALSE(nlohmann::json::parse(RunCli({"read", "--json", kLookAlike}).out).contains("candidates"));

  const CliResult far = RunCli({"judge", "--suggest", "0000"});
  EXPECT_EQ(far.status, 2);
  // The text output says in words what the JSON record shows by an empty array.
  EXPECT_NE(far.out.find(Utf8(u8"もしかして：近いパスワードは見つかりません。\n")), std::string::npos);

  // A form holds rows and no typed password to repair, so the two options together are wrong
  // usage.
  EXPECT_EQ(RunCli({"judge", "--form", "--suggest"}).status, 64);
}

}  // namespace
}  // namespace quorvel::cli_test
