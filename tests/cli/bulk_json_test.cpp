// Bulk runs over standard input and the JSON records: one record a line whatever the line holds,
// every record parsed back and checked field by field against the core, and create's passwords read
// back to the same fields.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "catalogs/catalogs.h"
#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "codec/mail_report.h"
#include "tests/cli/cli_expected.h"
#include "tests/cli/cli_process.h"
#include "tests/support/shift_jis_text.h"
#include "text/shift_jis.h"
#include "validity/verdict_line.h"

namespace quorvel::cli_test {
namespace {

using Json = nlohmann::json;

// Only the converted text is kept; whatever else the conversion reports is dropped, so callers
// pass text known to convert.
std::string ShiftJis(std::string_view utf8) { return ShiftJisFromUtf8(utf8).text; }

// Encodes the fields as they are, without judging them, so a test can get a password for a mission
// that is refused or cannot even be decoded.
std::string PasswordOf(const MailFields& fields) { return Utf8OfCore(RenderPassword(EncodeMail(fields))); }

// A password whose objective names no row: it scans, but the decoder refuses it.
std::string ObjectiveFivePassword() {
  // Objectives run from 0 to 4, so 5 is the first value that the decoder turns down.
  MailFields fields;
  fields.objective = 5;
  return PasswordOf(fields);
}

// Unlike the password above, this one decodes; it is the verdict that goes against it, for its
// floor, so its status is 1 and not 2.
std::string RefusedPassword() {
  MailFormState form;
  form.m_nFloor = 4;
  form.m_nClient = 25;
  return FormPassword(form);
}

// Seventeen password characters in groups of 5, 7 and 5; the two spaces between them do not count.
// Written twice, as in one of the lines below, it has 34 and is too long.
const std::string kTypedStart = Utf8(u8"00F0け 0#X1T00 >0100");

// Every kind of line, the last without its "\n".
struct BulkLine {
  std::string bytes;
  int status;
  std::string error;  // what the error record says, in part; empty for a mission
  std::string errorCode = {};
};
std::vector<BulkLine> BulkLines() {
  return {
      {kTypedStart, 0, ""},
      {"ABC", 2, "not a valid password: 3 password characters, where a password has 17", "tooFewSymbols"},
      {"\xff\xfe", 2, "not valid UTF-8", "notUtf8"},
      {"", 2, "not a valid password: the text is empty", "empty"},
      // Characters that Shift-JIS lacks are dropped, which leaves nothing, but something was given.
      {Utf8(u8"\U0001F600\U0001F600"), 2, "not a valid password: 0 password characters, where a password has 17", "tooFewSymbols"},
      {RefusedPassword() + "\r", 1, ""},  // a CR LF line end
      {ObjectiveFivePassword(), 2, "not a valid password: objective 5 is beyond 0..4", "fieldOutOfRange"},
      // Symbols enough for several passwords, no 17 of them in a row a whole one.
      {std::string(25, '0'), 2, "20 or more password characters", "tooManySymbols"},
      {kTypedStart, 0, ""},
      // The password as shown, and a character that the code page lacks: its Shift-JIS is the
      // password's, its text is not, so the record's password is not the input.
      {RefusedPassword() + Utf8(u8"\U0001F600"), 1, ""},
  };
}

// The last line goes without its line end to show that it is still read. It must not be empty,
// since an empty last line would add no bytes and so could not be told from no line at all.
std::string Joined(const std::vector<BulkLine>& lines) {
  std::string input;
  for (std::size_t i = 0; i < lines.size(); ++i) input += lines[i].bytes + (i + 1 < lines.size() ? "\n" : "");
  return input;
}

// Decodes the password again through the core and holds each part of the record against that
// result, so the expected values are not taken from the program's own output. The text must be
// Shift-JIS, as DecodeMail reads it. A failed ASSERT here returns from this helper alone; the
// calling test runs on.
void ExpectMissionMatchesCore(const Json& record, std::string_view typedShiftJis) {
  const auto decoded = DecodeMail(typedShiftJis);
  ASSERT_TRUE(decoded.has_value());
  const MailFields& f = decoded->fields;
  EXPECT_EQ(record.at("password"), Utf8OfCore(decoded->echoLine));
  const Json& fields = record.at("fields");
  // The count catches a field added to the record without a check below.
  EXPECT_EQ(fields.size(), 13u);
  EXPECT_EQ(fields.at("objective"), f.objective);
  EXPECT_EQ(fields.at("specialFlag"), f.specialFlag);
  EXPECT_EQ(fields.at("client"), f.client);
  EXPECT_EQ(fields.at("target"), f.target);
  EXPECT_EQ(fields.at("item"), f.item);
  EXPECT_EQ(fields.at("rewardCode"), f.rewardCode);
  EXPECT_EQ(fields.at("rewardItem"), f.rewardItem);
  EXPECT_EQ(fields.at("rewardArea"), f.rewardArea);
  EXPECT_EQ(fields.at("mailText"), f.mailText);
  EXPECT_EQ(fields.at("mailId"), f.mailId);
  EXPECT_EQ(fields.at("dungeon"), f.dungeon);
  EXPECT_EQ(fields.at("floor"), f.floor);
  EXPECT_EQ(fields.at("checksum"), f.checksum);
  const Json& texts = record.at("texts");
  EXPECT_EQ(texts.at("objective"), Utf8OfCore(ObjectiveCatalog[f.objective]));
  EXPECT_EQ(texts.at("client"), Utf8OfCore(SpeciesCatalog[f.client]));
  EXPECT_EQ(texts.at("target"), Utf8OfCore(SpeciesCatalog[f.target]));
  EXPECT_EQ(texts.at("item"), Utf8OfCore(ItemCatalog[f.item]));
  EXPECT_EQ(texts.at("rewardCode"), Utf8OfCore(PaymentName(f.rewardCode)));
  EXPECT_EQ(texts.at("rewardItem"), Utf8OfCore(ItemCatalog[f.rewardItem]));
  EXPECT_EQ(texts.at("rewardArea"), Utf8OfCore(RewardAreaName(f.rewardArea)));
  EXPECT_EQ(texts.at("dungeon"), Utf8OfCore(DungeonCatalog[f.dungeon]));
  // The symbols go along with the fields, so the verdict covers the password as typed and not just
  // the values it decodes to.
  const MissionVerdict verdict = JudgeMission(f, &decoded->symbols);
  const Json& v = record.at("verdict");
  EXPECT_EQ(v.at("accepted"), verdict.Accepted());
  // The refusal is null exactly when the mission is accepted; the key itself must be there either
  // way, because at() throws without it.
  EXPECT_EQ(v.at("refusal").is_null(), verdict.Accepted());
  EXPECT_EQ(v.at("text"), ConsoleVerdict(verdict, f, true));
  EXPECT_EQ(record.at("status"), verdict.Accepted() ? 0 : 1);
}

TEST(CliBulk, JsonHasOneRecordPerLineAndGoesOnPastBadLines) {
  const std::vector<BulkLine> lines = BulkLines();
  const CliResult result = RunCli({"read", "--json"}, Joined(lines));
  EXPECT_EQ(result.status, 2) << "the worst line's";
  const std::vector<std::string> records = Lines(result.out);
  ASSERT_EQ(records.size(), lines.size());
  const std::vector<std::string> errors = Lines(result.err);
  std::size_t errorIndex = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    const Json record = Json::parse(records[i]);
    EXPECT_EQ(record.at("line"), i + 1);
    EXPECT_EQ(record.at("status"), lines[i].status);
    if (lines[i].error.empty()) {
      EXPECT_FALSE(record.contains("error") || record.contains("errorCode"));
      std::string typed = lines[i].bytes;
      if (!typed.empty() && typed.back() == '\r') typed.pop_back();
      EXPECT_EQ(record.at("input"), typed);
      ExpectMissionMatchesCore(record, ShiftJis(typed));
    } else {
      EXPECT_NE(record.at("error").get<std::string>().find(lines[i].error), std::string::npos) << record;
      EXPECT_EQ(record.at("errorCode"), lines[i].errorCode);
      EXPECT_FALSE(record.contains("password"));
      // Standard error names the line and says the same.
      ASSERT_LT(errorIndex, errors.size());
      EXPECT_EQ(errors[errorIndex++], "quorvel-cli: line " + std::to_string(i + 1) + ": " +
                                          record.at("error").get<std::string>());
    }
  }
  EXPECT_EQ(errorIndex, errors.size());
  // The bytes that are not UTF-8 are shown as replacement characters, not dropped.
  EXPECT_EQ(Json::parse(records[2]).at("input"), Utf8(u8"\uFFFD\uFFFD"));
}

TEST(CliBulk, TextHasOneRecordPerLineApartByAnEmptyLine) {
  const std::vector<BulkLine> lines = BulkLines();
  const std::string invalid = Utf8(u8"無効なパスワード。\n誤字脱字がないか確認してください。\n");
  std::string expected;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The empty line stands between records, not after the last. Each record already ends with its
    // own line end, so one more makes the gap.
    if (i > 0) expected += "\n";
    std::string typed = lines[i].bytes;
    if (!typed.empty() && typed.back() == '\r') typed.pop_back();
    // A bad line gives the same fixed text whatever was wrong with it; the reason is left to
    // standard error.
    expected += lines[i].error.empty() ? ReadOutput(ShiftJis(typed)) : invalid;
  }
  const CliResult result = RunCli({"read"}, Joined(lines));
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, expected);
}

TEST(CliBulk, TheStatusIsTheWorstLines) {
  const std::string accepted = kTypedStart + "\n";
  const std::string refused = RefusedPassword() + "\n";
  EXPECT_EQ(RunCli({"judge"}, accepted + accepted).status, 0);
  EXPECT_EQ(RunCli({"judge"}, accepted + refused + accepted).status, 1);
  // The bad line stands in the middle, with a refused one before it and an accepted one after, so
  // the highest status has to be remembered.
  EXPECT_EQ(RunCli({"judge"}, refused + "x\n" + accepted).status, 2);
  EXPECT_EQ(RunCli({"judge"}, "").status, 66) << "no line: no input, not a success";
}

TEST(CliBulk, JudgeJsonHoldsTheVerdictAlone) {
  const CliResult result = RunCli({"judge", "--json"}, RefusedPassword() + "\n");
  // Parsing the whole output as one value also shows that there is a single record, since anything
  // but white space after it makes parse throw.
  const Json record = Json::parse(result.out);
  EXPECT_FALSE(record.contains("fields"));
  EXPECT_FALSE(record.contains("texts"));
  EXPECT_EQ(record.at("password"), RefusedPassword());
  EXPECT_EQ(record.at("verdict").at("refusal"), "floorBeyondLast");
  EXPECT_EQ(record.at("verdict").at("note"), nullptr);
  EXPECT_EQ(record.at("verdict").at("accepted"), false);
}

TEST(CliEncoding, Cp932ReadsAndWritesShiftJisBytes) {
  const std::string typed = ShiftJis(kTypedStart);
  const CliResult text = RunCli({"read", "--encoding", "cp932"}, typed + "\n");
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.out, ShiftJis(ReadOutput(typed)));

  // JSON is UTF-8 whatever the text sides' encoding.
  const CliResult json = RunCli({"read", "--json", "--encoding", "cp932"}, typed + "\n");
  const Json record = Json::parse(json.out);
  EXPECT_EQ(record.at("input"), kTypedStart);
  ExpectMissionMatchesCore(record, typed);

  // Row texts in options, in Shift-JIS.
  const CliResult byName = RunCli({"create", "--encoding", "cp932", "--client", Sjis(u8"ピカチュウ")});
  EXPECT_EQ(byName.out, RunCli({"create", "--encoding", "cp932", "--client", "25"}).out);
  EXPECT_EQ(Utf8OfCore(byName.out), RunCli({"create", "--client", "25"}).out);
}

// What a JSON string must escape is found wherever it stands in a long text: the plain runs are
// looked through many bytes at a time.
TEST(CliBulk, InputKeepsWhatNeedsEscapingAtEveryPlace) {
  std::vector<std::string> lines;
  for (const char special : {'"', '\\', '\t', '\x01', '\x1f'}) {
    for (const std::size_t at : {0, 7, 8, 15, 16, 17, 31, 39}) {
      std::string line(40, '=');
      line[at] = special;
      lines.push_back(line);
    }
  }
  std::string input;
  for (const std::string& line : lines) input += line + "\n";
  const CliResult result = RunCli({"read", "--json"}, input);
  std::istringstream records(result.out);
  std::string record;
  std::size_t i = 0;
  while (std::getline(records, record)) {
    ASSERT_LT(i, lines.size());
    EXPECT_EQ(Json::parse(record).at("input"), lines[i]) << record;
    ++i;
  }
  EXPECT_EQ(i, lines.size());
}

// A password as shown is read by a shortcut past the general conversion from UTF-8; the same lines
// given in code page 932, which the shortcut never takes, must give the same records byte for byte,
// for the shown form and for texts that only nearly have it.
TEST(CliEncoding, ShownPasswordsReadAsTheirCodePage932Bytes) {
  const std::string shown = PasswordOf(MailFields{});
  const std::string groups = Utf8(u8"　");
  const std::size_t firstSpace = shown.find(groups);
  const std::string lines[] = {
      shown,
      RefusedPassword(),
      shown.substr(0, firstSpace) + shown.substr(firstSpace + groups.size()) + groups,  // a space elsewhere
      shown.substr(0, firstSpace) + " " + shown.substr(firstSpace + groups.size()),      // a half-width space
      shown + groups,                                                                    // one character more
      Utf8(u8"ｙ") + shown.substr(3),                                                    // a letter it passes over
  };
  std::string utf8, cp932;
  for (const std::string& line : lines) {
    utf8 += line + "\n";
    cp932 += ShiftJis(line) + "\n";
  }
  for (const char* command : {"read", "judge"}) {
    const CliResult direct = RunCli({command, "--json"}, utf8);
    const CliResult converted = RunCli({command, "--json", "--input-encoding", "cp932"}, cp932);
    EXPECT_EQ(direct.status, converted.status) << command;
    EXPECT_EQ(direct.out, converted.out) << command;
    EXPECT_EQ(direct.err, converted.err) << command;
  }
}

// The shortcut tells a character of the shown form by its last two bytes and then its first: a text
// that differs from a password in one character's first byte, its other bytes the same, is read as
// the general conversion reads it. A space after it sends the same text that way (the reading passes
// over spaces), so each pair of records agrees but for its line and input.
TEST(CliEncoding, ATextOneLeadByteFromAShownPasswordReadsAsItIs) {
  const std::string shown = PasswordOf(MailFields{});
  std::string input;
  std::size_t pairs = 0;
  for (std::size_t at = 0; at < shown.size(); at += 3) {
    for (const char lead : {'\xE2', '\xE3', '\xEF', '\xC3', '\0'}) {
      if (shown[at] == lead) continue;
      std::string line = shown;
      line[at] = lead;
      input += line + "\n" + line + " \n";
      ++pairs;
    }
  }
  const CliResult result = RunCli({"read", "--json"}, input);
  std::istringstream records(result.out);
  std::string shortcut, general;
  std::size_t read = 0;
  while (std::getline(records, shortcut) && std::getline(records, general)) {
    Json a = Json::parse(shortcut), b = Json::parse(general);
    for (const char* key : {"line", "input"}) {
      a.erase(key);
      b.erase(key);
    }
    EXPECT_EQ(a, b) << shortcut;
    ++read;
  }
  EXPECT_EQ(read, pairs);
}

// The fields that create reports are those that read finds in its password, row texts included.
TEST(CliRoundTrip, CreatedPasswordsReadBackToTheSameFields) {
  const std::vector<std::vector<std::string>> forms = {
      {},
      {"--objective", "1", "--client", "25", "--target", "6", "--dungeon", "3", "--floor", "5"},
      {"--objective", "3", "--item", "55", "--reward-type", "2", "--reward-item", "239", "--dungeon", "97", "--floor", "99"},
      {"--objective", "4", "--client", "423", "--reward-type", "4", "--reward-area", "2"},
      {"--mail-text", "255", "--mail-id", "65535", "--floor", "127"},
      {"--floor", "200", "--as-typed"},  // beyond its bits: read back as the game reads it
      {"--objective", Utf8(u8"アイテムを届けて"), "--item", Utf8(u8"オレンの実"), "--reward-type", Utf8(u8"アイテムその他")},
  };
  for (const std::vector<std::string>& options : forms) {
    std::vector<std::string> create{"create", "--json"};
    create.insert(create.end(), options.begin(), options.end());
    const CliResult made = RunCli(create);
    ASSERT_NE(made.status, 2);
    const Json createdRecord = Json::parse(made.out);
    SCOPED_TRACE(createdRecord.dump());
    const CliResult read = RunCli({"read", "--json", createdRecord.at("password")});
    const Json readRecord = Json::parse(read.out);
    EXPECT_EQ(readRecord.at("fields"), createdRecord.at("fields"));
    EXPECT_EQ(readRecord.at("texts"), createdRecord.at("texts"));
    ExpectMissionMatchesCore(readRecord, ShiftJis(createdRecord.at("password").get<std::string>()));
  }
}

TEST(CliRoundTrip, CreateJsonIsTheFormsMissionAsThePasswordCarriesIt) {
  MailFormState form;
  form.m_nFloor = 200;
  const CliResult made = RunCli({"create", "--json", "--floor", "200", "--as-typed"});
  const Json record = Json::parse(made.out);
  const MailFields carried = ReadByTheGame(MailFieldsFromForm(form));
  EXPECT_EQ(record.at("fields").at("floor"), carried.floor);
  EXPECT_EQ(record.at("fields").at("checksum"), carried.checksum);
  EXPECT_EQ(record.at("verdict").at("text"), FormVerdictLine(form));
  EXPECT_EQ(record.at("status"), FormStatus(form));
  EXPECT_FALSE(record.contains("input"));
  EXPECT_FALSE(record.contains("line"));
}

}  // namespace
}  // namespace quorvel::cli_test
