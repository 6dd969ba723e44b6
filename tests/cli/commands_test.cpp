// quorvel-cli's commands through the real binary: what each prints, on which stream, with which
// exit status, for good input and for every kind of bad input.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "form/form_fields.h"
#include "form/typed_number.h"
#include "tests/cli/cli_expected.h"
#include "tests/cli/cli_process.h"
#include "tests/support/shift_jis_text.h"
#include "text/shift_jis.h"
#include "tests/support/typed_numbers.h"

namespace quorvel::cli_test {
namespace {

// Starts from a default form and lets change set just the fields that differ, so an expectation
// follows the form's own start values. The parameter is a plain function pointer: a lambda that
// captures something does not convert to it.
MailFormState Form(void (*change)(MailFormState&)) {
  MailFormState form;
  change(form);
  return form;
}

// Password text as typed on an ASCII keyboard but for its one kana; read and judge answer it with
// status 0. Where a test needs the expected report, it converts the same literal with Sjis, so the
// two spellings must be changed together.
const std::string kTypedStart = Utf8(u8"00F0け 0#X1T00 >0100");

// One row of a table of runs, shared by two kinds of test. The first test compares out and leaves
// errContains alone; ExpectUsageErrors looks for errContains and demands an empty standard output
// whatever out holds.
struct Case {
  const char* what;
  std::vector<std::string> arguments;
  int status;
  std::string out;           // exactly
  // A part of the message, not the whole. An empty string is found in every text, so a row for
  // ExpectUsageErrors needs words here to check the message at all.
  std::string errContains;
};

// Each case prints nothing on standard output and its message on standard error, with its status.
template <std::size_t N>
void ExpectUsageErrors(const Case (&cases)[N]) {
  for (const Case& c : cases) {
    // EXPECT failures do not end the loop, so the trace is what tells which row a failure belongs
    // to.
    SCOPED_TRACE(c.what);
    const CliResult result = RunCli(c.arguments);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(c.errContains), std::string::npos) << result.err;
  }
}

// Expected passwords, verdicts and most statuses are worked out from a form by the helpers, and
// the program must reach the same from its options. The row for two passwords joins a status of 0
// and one of 1 and expects 1.
TEST(CliCommands, PrintWhatTheWindowShowsWithTheStatusOfTheVerdict) {
  const MailFormState start;
  // Both escort rows below, one giving row numbers and one giving row texts, are held to this
  // single form, so the two ways of naming a row must lead to the same password.
  const MailFormState escort = Form([](MailFormState& f) {
    f.m_nObjective = 2, f.m_nClient = 25, f.m_nTarget = 6, f.m_nDungeon = 3, f.m_nFloor = 5;
  });
  // Client 25 on floor 4 is a mission that the game refuses. It serves as a form for judge and,
  // through its password, as an argument for read and judge, each time with status 1.
  const MailFormState tooDeep = Form([](MailFormState& f) { f.m_nClient = 25, f.m_nFloor = 4; });
  // No option sets the hidden mode in the matching row: giving --mail-text and --mail-id is enough
  // to turn it on, so the expected form has to set the flag itself.
  const MailFormState hidden = Form([](MailFormState& f) { f.m_bHiddenMode = 1, f.m_nMailText = 12, f.m_nMailId = 4000; });
  const MailFormState friendArea = Form([](MailFormState& f) { f.m_nRewardType = 4, f.m_nRewardArea = 3; });
  const std::string refusedPassword = FormPassword(tooDeep);

  const Case cases[] = {
      {"create with nothing given: the form's start", {"create"}, 0, FormPassword(start) + "\n", ""},
      {"create by row numbers",
       {"create", "--objective", "2", "--client", "25", "--target", "6", "--dungeon", "3", "--floor", "5"},
       FormStatus(escort), FormPassword(escort) + "\n", ""},
      {"create by exact row texts",
       {"create", "--objective", Utf8(u8"○○○まで連れてって"), "--client", Utf8(u8"ピカチュウ"), "--target", Utf8(u8"リザードン"),
        "--dungeon", Utf8(u8"あやしいもり"), "--floor", "5"},
       FormStatus(escort), FormPassword(escort) + "\n", ""},
      {"create in hidden mode", {"create", "--mail-text", "12", "--mail-id", "4000"}, FormStatus(hidden),
       FormPassword(hidden) + "\n", ""},
      {"create with a friend area", {"create", "--reward-type", "4", "--reward-area", Utf8(u8"岩石の洞窟")},
       FormStatus(friendArea), FormPassword(friendArea) + "\n", ""},
      {"read, ASCII typed", {"read", kTypedStart}, 0, ReadOutput(Sjis(u8"00F0け 0#X1T00 >0100")), ""},
      {"read of a refused password", {"read", refusedPassword}, 1,
       ReadOutput(ShiftJisFromUtf8(refusedPassword).text), ""},
      {"judge of a form", {"judge", "--client", Utf8(u8"ピカチュウ"), "--floor", "4"}, 1, FormVerdictLine(tooDeep) + "\n", ""},
      {"judge of the start form", {"judge", "--form"}, FormStatus(start), FormVerdictLine(start) + "\n", ""},
      {"judge of two passwords: a line each, and the worse status",
       {"judge", kTypedStart, refusedPassword}, 1,
       VerdictOutput(Sjis(u8"00F0け 0#X1T00 >0100")) + VerdictOutput(ShiftJisFromUtf8(refusedPassword).text), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CliResult result = RunCli(c.arguments);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, c.out);
    // create alone says why the game refuses: its output, a password, does not.
    if (c.arguments[0] == "create" && c.status == 1) {
      // rfind with position 0 can match at index 0 alone, so a result of 0 means that standard
      // error begins with these words. The verdict that follows them is left open here.
      EXPECT_EQ(result.err.rfind("quorvel-cli: the game refuses this mission: ", 0), 0u) << result.err;
    } else {
      // read and judge stay silent here even with status 1, because the refusal is already part of
      // their standard output. A create with status 0 has nothing to explain either.
      EXPECT_EQ(result.err, "");
    }
  }
}

TEST(CliCommands, BadArgumentsAreNamedOnStandardErrorWithStatus64) {
  const std::vector<std::string> tooMany{"judge", "--client", "3", kTypedStart};
  // Several values stand one step past an edge: row 424 where the last is 423, row -1 before the
  // first, and 2147483648, which is 2^31 and so one more than a signed 32-bit number holds. The
  // byte 0xFF occurs in no valid UTF-8 text.
  const Case cases[] = {
      {"an unknown option", {"create", "--bogus"}, 64, "", "--bogus"},
      {"no command", {}, 64, "", "no command given"},
      {"an unknown command", {"make"}, 64, "", "make"},
      {"a row number beyond the list", {"create", "--client", "424"}, 64, "", "--client: row 424 is out of range 0..423"},
      {"a negative row", {"create", "--reward-type", "-1"}, 64, "", "--reward-type: row -1 is out of range 0..4"},
      {"a text that no row reads, with the closest rows", {"create", "--client", Utf8(u8"ピカチュ")}, 64, "",
       Utf8(u8"--client: no row reads \"ピカチュ\"") },
      {"a floor that is no number", {"create", "--floor", "3F"}, 64, "", "--floor: \"3F\" is not a whole number"},
      {"a floor beyond 32 bits", {"create", "--floor", "2147483648"}, 64, "", "--floor: 2147483648 is out of range"},
      {"an option value that is not UTF-8", {"create", "--dungeon", "\xff"}, 64, "", "--dungeon: the value is not valid UTF-8"},
      {"an unknown encoding", {"read", "--encoding", "latin1", kTypedStart}, 64, "", "--encoding"},
      {"a form and passwords at once", tooMany, 64, "", "judge takes a form or passwords, not both"},
      {"a missing value", {"create", "--floor"}, 64, "", "--floor"},
  };
  ExpectUsageErrors(cases);
}

TEST(CliCommands, TheClosestRowsAreNamedWithTheirNumbers) {
  // The typed text is row 25's without its last character. It must still be refused, as a near
  // match is offered and never taken.
  const CliResult result = RunCli({"create", "--client", Utf8(u8"ピカチュ")});
  EXPECT_NE(result.err.find(Utf8(u8"closest: 25 \"ピカチュウ\"")), std::string::npos) << result.err;
}

TEST(CliCommands, APasswordArgumentThatIsNoPasswordIsNamedWithStatus2) {
  const CliResult result = RunCli({"read", kTypedStart, "ABC"});
  // One bad argument decides the status although the first was read well. Arguments are counted
  // after the command, from 1, which makes \"ABC\" number 2.
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("argument 2 (\"ABC\"): not a valid password: 3 password characters"), std::string::npos)
      << result.err;
  // The good one is reported; the bad one gets the window's answer, as its own record.
  EXPECT_EQ(result.out, ReadOutput(Sjis(u8"00F0け 0#X1T00 >0100")) + "\n" +
                            Utf8(u8"無効なパスワード。\n誤字脱字がないか確認してください。\n"));
}

TEST(CliCommands, APasswordInAPastedTextOrAShareLinkIsReadAndSaidSo) {
  const std::string rescue = Utf8(u8"００Ｆ０け　０ＳＸ６チ６０　Ｐ０１０＞");
  const std::string token = "AAEACAAVsA04MAUAAIAw";  // the same password as the page's links carry it
  const std::string link = "https://example.org/varizuv/quorvel.html#";
  // The bare password is the baseline for the pasted texts below. ASSERT stops the test if this
  // run fails, since comparing the others with its output would then prove nothing.
  const CliResult plain = RunCli({"read", rescue});
  ASSERT_EQ(plain.status, 0) << plain.err;
  struct Pasted {
    const char* what;
    std::string text;
    const char* said;
  };
  // Every row must give the very output of the bare password. In the last row two passwords touch
  // with nothing between them, and rescue, being first, has to win over kTypedStart.
  const Pasted found[] = {
      {"a chat line", Utf8(u8"救助お願いします！「") + rescue + Utf8(u8"」よろしく"), "read the password found in the text"},
      {"a share link", link + token, "read the password of the share link"},
      {"a link in a chat line", Utf8(u8"開いてね→") + link + token + Utf8(u8"　よろしく"), "read the password of the share link"},
      {"two passwords on one line: the first", rescue + kTypedStart, "read the password found in the text"},
  };
  for (const Pasted& p : found) {
    SCOPED_TRACE(p.what);
    const CliResult result = RunCli({"read", p.text});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, plain.out);
    EXPECT_NE(result.err.find(p.said), std::string::npos) << result.err;
    // The text around a found password must not be reported as skipped characters. That message is
    // kept for a stray character within the typed password, as ACharacterPassedOverIsNamed shows.
    EXPECT_EQ(result.err.find("読み飛ばしました"), std::string::npos) << "the text around it is no slip: " << result.err;
    // The same text goes in once more, now as a line of standard input. The record has to keep the
    // whole line under input while password holds only what was found in it, in its full-width
    // spelling.
    const nlohmann::json record = nlohmann::json::parse(RunCli({"read", "--json", "--quiet"}, p.text + "\n").out);
    EXPECT_EQ(record.at("input"), p.text);
    EXPECT_EQ(record.at("password"), rescue);
  }
  // A link cut short is said to be damaged, not mistyped.
  const CliResult cut = RunCli({"judge", "--json"}, link + token.substr(0, 19) + "\n");
  // The token has 20 characters and the link above carries 19 of them. A damaged link counts as an
  // invalid password, status 2, but with an error code of its own.
  EXPECT_EQ(cut.status, 2);
  EXPECT_EQ(nlohmann::json::parse(cut.out).at("errorCode"), "damagedLink");
  EXPECT_NE(cut.err.find("the share link is cut short or damaged"), std::string::npos) << cut.err;
}

TEST(CliCommands, AListThatTheFormSwitchesOffGivesWhatTheFormGives) {
  // Objective 0 names no target and no item; reward type 0 pays no item and gives no area.
  const CliResult plain = RunCli({"create"});
  // Four options whose lists are all off in the start form. Their values are valid rows, so the
  // run must succeed and print the plain password, with one note for each option on standard
  // error.
  const CliResult ignored =
      RunCli({"create", "--target", "6", "--item", "3", "--reward-item", "9", "--reward-area", "2"});
  EXPECT_EQ(ignored.status, plain.status);
  EXPECT_EQ(ignored.out, plain.out);
  for (const char* option : {"--target", "--item", "--reward-item", "--reward-area"}) {
    EXPECT_NE(ignored.err.find(std::string(option) + " is not used"), std::string::npos) << option;
  }
  // Switched on, the same rows count.
  const MailFormState used = Form([](MailFormState& f) { f.m_nObjective = 1, f.m_nTarget = 6, f.m_nRewardType = 2, f.m_nRewardItem = 9; });
  // Objective 1 turns the target list on and reward type 2 the reward item list, so both rows now
  // go into the password. No option is left unused, hence the empty standard error checked below.
  const CliResult result = RunCli({"create", "--objective", "1", "--target", "6", "--reward-type", "2", "--reward-item", "9"});
  EXPECT_EQ(result.out, FormPassword(used) + "\n");
  EXPECT_EQ(result.err, "");
}

TEST(CliCommands, ARowThatSharesItsTextWithAnotherIsReachedByItsNumber) {
  // Rows 412 and 423 both read "レックウザ" (which is refused, naming them).
  const MailFormState first = Form([](MailFormState& f) { f.m_nClient = 412; });
  const MailFormState last = Form([](MailFormState& f) { f.m_nClient = 423; });
  EXPECT_EQ(RunCli({"create", "--client", "412"}).out, FormPassword(first) + "\n");
  EXPECT_EQ(RunCli({"create", "--client", "423"}).out, FormPassword(last) + "\n");
  // Guards the two checks above: if both rows led to the same password, those checks could not
  // tell whether the program had taken row 412 or row 423.
  EXPECT_NE(FormPassword(first), FormPassword(last));
}

TEST(CliCommands, TypedNumbersAreTheFormsReadingOfWhatTheProgramTakes) {
  // Taken: the form reads each as the number it shows.
  struct Taken {
    std::vector<std::string> options;
    // The texts as they would be typed into the form's three number fields. An empty mail text and
    // mail ID together mean that the hidden mode is off; a row that leaves out --floor gives 3
    // here.
    std::string floor, mailText, mailId;
  };
  // -2147483648 and -1 do not fit in the password's fields, so those rows need --as-typed; without
  // it create refuses them. 007, -0 and 0065535 fit once read as 7, 0 and 65535, the last being
  // the largest ID that fits.
  const Taken taken[] = {
      {{"--floor", "007"}, "007", "", ""},
      {{"--floor", "-0"}, "-0", "", ""},
      {{"--floor", "-2147483648", "--as-typed"}, "-2147483648", "", ""},
      {{"--mail-id", "0065535"}, "3", "", "0065535"},
      {{"--mail-text", "-1", "--floor", "9", "--as-typed"}, "9", "-1", ""},
  };
  for (const Taken& t : taken) {
    SCOPED_TRACE(t.options[1]);
    MailFormState form;
    // Either mail number switches the hidden mode on, as the program does for --mail-text or
    // --mail-id. The flag must be set before WithTypedNumbers builds the expected form from it.
    form.m_bHiddenMode = t.mailText.empty() && t.mailId.empty() ? 0 : 1;
    std::vector<std::string> arguments{"create"};
    arguments.insert(arguments.end(), t.options.begin(), t.options.end());
    EXPECT_EQ(RunCli(arguments).out, FormPassword(WithTypedNumbers(form, test::TypedNumbers(t.floor, t.mailText, t.mailId))) + "\n");
  }
  // Refused, though the form would read a number from each.
  const Case refused[] = {
      {"white space first", {"create", "--floor", " 5"}, 64, "", "--floor: \" 5\" is not a whole number"},
      {"a plus sign", {"create", "--mail-id", "+5"}, 64, "", "--mail-id: \"+5\" is not a whole number"},
      {"more than the form reads", {"create", "--floor", "00000000000000000005"}, 64, "",
       "--floor: 00000000000000000005 is longer than the 19 characters that the form reads"},
      {"below 32 bits", {"create", "--mail-text", "-2147483649"}, 64, "",
       "--mail-text: -2147483649 is out of range -2147483648..2147483647"},
  };
  // The long run of zeros ends in 5, a value well in range, and is refused for its length alone.
  // -2147483649 is one below the smallest signed 32-bit number.
  ExpectUsageErrors(refused);
}

TEST(CliCommands, HelpListsEveryOptionWithItsRangeAndAnExample) {
  const CliResult result = RunCli({"--help"});
  EXPECT_EQ(result.status, 0);
  // Each text is looked for on its own, so the help may be reordered freely. The ranges are
  // written out by hand, though: a list that gains or loses a row needs its range changed here
  // too.
  for (const char* expected : {"--objective ROW", "row 0..4", "--client ROW", "row 0..423", "--target", "--item",
                               "row 0..239", "--reward-type", "--reward-item", "--reward-area", "row 0..3",
                               "--dungeon", "row 0..97", "--floor N", "--mail-text N", "0..255", "--mail-id N",
                               "0..65535", "--json", "--encoding", "--form", "Examples:", "quorvel-cli read",
                               "stricter here than in the form", "66 no input", "74 reading or writing failed"}) {
    EXPECT_NE(result.out.find(expected), std::string::npos) << expected;
  }
}

// The readings follow from the bits that fit. 70000 is 65536 + 4464, so the ID becomes 4464 and
// the extra 1 lands in the dungeon; 300 is 256 + 44, leaving 44 and an ID of 1; -1 in seven bits
// is 127. With ID -1, dungeon 96 gets its four low bits set and becomes 111, past the last row,
// 97, so it has no name to quote.
TEST(CliCommands, CreateMakesNoOtherMissionThanTheOneAskedForWithoutAWord) {
  // A typed number beyond what the password holds: refused, naming what the game would read.
  const Case refused[] = {
      {"an ID beyond 16 bits", {"create", "--mail-id", "70000"}, 64, "",
       Utf8(u8"--mail-id 70000 does not fit in the password (0..65535): the game would read ID 4464, ダンジョン 1 "
            u8"\"でんじはのどうくつ\"; --as-typed makes this password all the same")},
      {"a 文面 beyond 8 bits", {"create", "--mail-text", "300"}, 64, "",
       Utf8(u8"--mail-text 300 does not fit in the password (0..255): the game would read 文面 44, ID 1")},
      {"a negative floor", {"create", "--floor", "-1"}, 64, "",
       Utf8(u8"--floor -1 does not fit in the password (0..127): the game would read フロア 127")},
      {"two at once", {"create", "--floor", "200", "--mail-id", "-1"}, 64, "",
       "--floor 200 does not fit in the password (0..127); --mail-id -1 does not fit in the password (0..65535)"},
      {"a spill to a dungeon beyond the list, named by its number alone",
       {"create", "--mail-id", "-1", "--dungeon", "96"}, 64, "",
       Utf8(u8"the game would read ID 65535, ダンジョン 111; --as-typed makes this password all the same")},
  };
  ExpectUsageErrors(refused);
  // Asked for as typed: the password, and the verdict's note on standard error; the status the verdict's.
  const MailFormState spilled = Form([](MailFormState& f) { f.m_bHiddenMode = 1, f.m_nMailId = 70000; });
  const CliResult asTyped = RunCli({"create", "--mail-id", "70000", "--as-typed"});
  // --as-typed lifts the refusal and nothing more. The status still comes from the verdict, which
  // accepts this mission, so the changed reading shows only in the note on standard error.
  EXPECT_EQ(asTyped.status, 0);
  EXPECT_EQ(asTyped.out, FormPassword(spilled) + "\n");
  EXPECT_EQ(asTyped.err, Utf8(u8"quorvel-cli: note: 判定：○　受け付けますが、ID７００００はID４４６４・ダンジョン"
                              u8"「でんじはのどうくつ」として読まれます。\n"));
  // A note of a mission the game takes is said too, with status 0.
  const CliResult floorZero = RunCli({"create", "--floor", "0"});
  // Floor 0 lies within 0..127 and needs no --as-typed. The game takes the mission, so the remark
  // about floors starting at 1 must not turn into a failing status.
  EXPECT_EQ(floorZero.status, 0);
  EXPECT_EQ(floorZero.out, FormPassword(Form([](MailFormState& f) { f.m_nFloor = 0; })) + "\n");
  EXPECT_EQ(floorZero.err, Utf8(u8"quorvel-cli: note: 判定：○　受け付けますが、ダンジョンは１階からです（指定：０階）。\n"));
}

TEST(CliCommands, JudgeGivesEveryTextOneLine) {
  const std::string refused = FormPassword(Form([](MailFormState& f) { f.m_nClient = 25, f.m_nFloor = 4; }));
  // Four lines go in: an invalid one, a good one, an empty one and a refused one. Their statuses
  // would be 2, 0, 2 and 1, and the run ends with the worst. The empty line counts as an invalid
  // password and is not skipped.
  const CliResult result = RunCli({"judge"}, "a\n" + kTypedStart + "\n\n" + refused + "\n");
  EXPECT_EQ(result.status, 2);
  const std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 4u) << result.out;
  // judge joins the window's two-line answer into one line, so that the lines of its output stay
  // matched to the lines of the input. read prints the same answer with its line break.
  const std::string invalid = Utf8(u8"無効なパスワード。誤字脱字がないか確認してください。");
  EXPECT_EQ(lines[0], invalid);
  // Lines takes the \"\\n\" off each line while VerdictOutput ends with one, so it is put back for
  // the comparison.
  EXPECT_EQ(lines[1] + "\n", VerdictOutput(Sjis(u8"00F0け 0#X1T00 >0100")));
  EXPECT_EQ(lines[2], invalid);
  EXPECT_EQ(lines[3].rfind(Utf8(u8"判定：×"), 0), 0u) << lines[3];
  // read keeps its blocks: the report's lines and the verdict, apart by an empty line.
  EXPECT_EQ(Lines(RunCli({"read"}, kTypedStart + "\n" + kTypedStart + "\n").out).size(), 2 * 15 + 1u);
}

TEST(CliCommands, HelpTellsOfEveryFieldOfTheFormsTable) {
  // Each field's option line names its label and its start value, whatever the field; a field
  // added to the table is in the help without a word written for it.
  const std::vector<std::string> help = Lines(RunCli({"create", "--help"}).out);
  // A default form is the source of the expected start values, so a changed default has to show up
  // in the help as well.
  const MailFormState start;
  for (const FormFieldInfo& field : kFormFields) {
    // The table keeps its labels in Shift-JIS and the help is printed in UTF-8; without the
    // conversion no label would be found.
    const std::string label = Utf8FromShiftJis(field.label);
    const auto line = std::find_if(help.begin(), help.end(), [&](const std::string& l) {
      return l.find(label + " (" + field.name) != std::string::npos;
    });
    // ASSERT, because the checks below dereference line, which must not be end(). The first field
    // missing from the help therefore ends the test.
    ASSERT_NE(line, help.end()) << field.name;
    EXPECT_NE(line->find("; start " + std::to_string(start.*field.member)), std::string::npos) << *line;
    // The spaces on both sides make ROW or N stand as a word of its own; a bare N could match
    // inside other words.
    EXPECT_NE(line->find(field.kind == FieldKind::kList ? " ROW " : " N "), std::string::npos) << *line;
  }
}

TEST(CliCommands, TheNoteOfAListSwitchedOffNamesTheListThatSwitchesIt) {
  // Objective 3 is given and switches the target off. No reward type is given, so the area is off
  // because of the start value, row 0, and the note has to name that row although nobody typed it.
  const CliResult result = RunCli({"create", "--objective", "3", "--target", "6", "--reward-area", "2"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.err.find(Utf8(u8"--target is not used: the form switches 救助対象 off for 目的 3 \"アイテムを探して\"")),
            std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find(Utf8(u8"--reward-area is not used: the form switches 報酬エリア off for 報酬の種類 0 \"ポケ\"")),
            std::string::npos)
      << result.err;
}

// A character the reading passed over is named on standard error and in the JSON record; the text
// still reads as the password it holds.
TEST(CliCommands, ACharacterPassedOverIsNamed) {
  // The stray y stands between 6 and 0 of an otherwise good password. Messages and records show it
  // in full width, as the reading turns typed characters into that form.
  const std::string typed = Utf8(u8"00F0け 0SX6チ6y0 P010>");
  const CliResult text = RunCli({"judge", typed});
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.err, Utf8(u8"quorvel-cli: argument 1 (\"") + typed + Utf8(u8"\"): ｙは使えない文字なので読み飛ばしました\n"));
  const CliResult json = RunCli({"read", "--json", typed});
  EXPECT_EQ(nlohmann::json::parse(json.out).at("skipped"), nlohmann::json::array({Utf8(u8"ｙ")}));
  // The same password without the y: the key must be absent then, not present with an empty array,
  // so a script can test for the key alone.
  EXPECT_FALSE(nlohmann::json::parse(RunCli({"read", "--json", Utf8(u8"00F0け 0SX6チ60 P010>")}).out).contains("skipped"));
}

}  // namespace
}  // namespace quorvel::cli_test
