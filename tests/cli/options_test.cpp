// The command line's own errors in the program's words, the nearest option or command for a
// mistyped one, and the short forms of the options that filters use.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/cli/cli_process.h"

namespace quorvel::cli_test {
namespace {

// The message's line is closed by the leading newline and the hint takes the next one, so a usage
// error is two lines on standard error.
const std::string kHint = "\nRun with --help for the options and examples.\n";

// A nearest name is offered only where one is close: "--flor" gets --floor, while "-z" and
// "--zzzzzz" get none. Once the command is known, its name leads the message; "--verison" stands
// before any command and has no such lead.
TEST(CliOptions, UsageErrorsNameWhatIsWrongInTheProgramsWords) {
  const struct {
    std::vector<std::string> arguments;
    // The part between the program's name and kHint; the loop adds both. An escape byte typed in
    // an option is expected as the visible text \x1B, not as the raw byte.
    std::string message;
  } cases[] = {
      {{}, "no command given (create, read, judge or rows)"},
      {{"judeg"}, "unknown command \"judeg\"; did you mean judge? (create, read, judge or rows)"},
      {{"create", "--flor", "3"}, "create: unknown option \"--flor\"; did you mean --floor?"},
      {{"create", "-floor", "3"}, "create: unknown option \"-floor\"; did you mean --floor?"},
      {{"read", "--jsn"}, "read: unknown option \"--jsn\"; did you mean --json?"},
      {{"judge", "--sugest=1"}, "judge: unknown option \"--sugest=1\"; did you mean --suggest?"},
      {{"read", "-z"}, "read: unknown option \"-z\""},
      {{"--verison"}, "unknown option \"--verison\"; did you mean --version?"},
      {{"create", "--zzzzzz"}, "create: unknown option \"--zzzzzz\""},
      {{"create", "--floor", "3", "--floor", "4"}, "create: --floor is given more than once"},
      {{"create", "--floor"}, "create: --floor needs a value"},
      {{"create", "extra"}, "create: unexpected argument \"extra\""},
      {{"rows", "client", "dungeon"}, "rows: unexpected argument \"dungeon\""},
      {{"read", "--encoding", "latin1"}, "read: --encoding: \"latin1\" is not one of utf-8, cp932"},
      {{"create", "--fl\x1b[31m"}, "create: unknown option \"--fl\\x1B[31m\""},
  };
  for (const auto& c : cases) {
    const CliResult result = RunCli(c.arguments);
    SCOPED_TRACE(c.message);
    EXPECT_EQ(result.status, 64);
    EXPECT_EQ(result.out, "");
    // The whole of standard error is compared, so a second message or a missing hint fails the
    // case as well.
    EXPECT_EQ(result.err, "quorvel-cli: " + c.message + kHint);
  }
}

// Each pair runs on the same input and must agree in status and both streams. "-js" checks that
// short options may share one dash.
TEST(CliOptions, ShortFormsDoWhatTheLongOnesDo) {
  const std::string input = "abc\n";
  for (const auto& [shortForm, longForm] : std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>{
           {{"judge", "-j"}, {"judge", "--json"}},
           {{"read", "-js"}, {"read", "--json", "--suggest"}},
           {{"judge", "-q"}, {"judge", "--quiet"}},
       }) {
    const CliResult a = RunCli(shortForm, input);
    const CliResult b = RunCli(longForm, input);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.err, b.err);
  }
  // The pairs show only that two forms agree, so this reads the record itself: at() throws if -s
  // left "candidates" out, and "abc" must give an empty array.
  EXPECT_EQ(nlohmann::json::parse(RunCli({"judge", "-j", "-s"}, input).out).at("candidates"), nlohmann::json::array());
}

TEST(CliOptions, QuietLeavesOutOnlyWhatTheRecordsSay) {
  // Two bad lines and a good one: without --quiet each bad one is said on standard error too.
  const std::string input = "abc\n\xff\n" "00F0\xe3\x81\x91 0#X1T00 >0100\n";
  const CliResult loud = RunCli({"judge", "--json"}, input);
  const CliResult quiet = RunCli({"judge", "--json", "--quiet"}, input);
  // One line for each bad input line and none for the good one.
  EXPECT_EQ(Lines(loud.err).size(), 2u);
  EXPECT_EQ(quiet.err, "");
  EXPECT_EQ(quiet.out, loud.out);
  // The good last line does not bring the status back to 0.
  EXPECT_EQ(quiet.status, 2);
  // What no record says is still said: standard input that holds nothing.
  const CliResult empty = RunCli({"judge", "-q"}, "");
  EXPECT_EQ(empty.status, 66);
  EXPECT_NE(empty.err.find("no input"), std::string::npos);
}

}  // namespace
}  // namespace quorvel::cli_test
