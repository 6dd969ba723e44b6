// quorvel-cli at the edges of its input and output: failed reads and writes, no input, lines too
// long to keep, a record as soon as its line arrives, "-" and --version, and option texts that must
// match a row exactly or not at all.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/cli/cli_expected.h"
#include "tests/cli/cli_process.h"
#include "tests/support/shift_jis_text.h"

namespace quorvel::cli_test {
namespace {

using Json = nlohmann::json;

const std::string kTypedStart = Utf8(u8"00F0け 0#X1T00 >0100");

struct Case {
  std::vector<std::string> arguments;
  std::string quoted;
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string Repeated(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

TEST(CliEdges, FailedReadsAndWritesAreSaidWithStatus74) {
  // in and out are shell redirections handed to RunCliRedirected as they stand; an empty one means
  // the usual file.
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::string in, out;
    std::string errContains;
  };
  // On Linux every write to /dev/full fails for lack of space, ">&-" and "<&-" start the program
  // with that stream closed, and "</" opens a folder, which can be opened but not read. Apart from
  // the stream, the writing cases are good runs that would end with 0, so 74 has to replace the
  // status of the verdict.
  const Case cases[] = {
      {"create to a full disk", {"create"}, "", ">/dev/full", "cannot write to standard output"},
      {"help to a full disk", {"--help"}, "", ">/dev/full", "cannot write to standard output"},
      {"records to a closed standard output", {"judge", kTypedStart}, "", ">&-", "cannot write to standard output"},
      {"standard input closed", {"read"}, "<&-", "", "cannot read standard input"},
      {"a folder as standard input", {"judge", "--json"}, "</", "", "cannot read standard input"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CliResult result = RunCliRedirected(c.arguments, c.in, c.out);
    EXPECT_EQ(result.status, 74);
    EXPECT_TRUE(Contains(result.err, c.errContains)) << result.err;
  }
}

TEST(CliEdges, OutputStopsAtTheFirstFailedWrite) {
  // Far more records than one write holds, then a bad line: were the run to go on after the
  // failed write, standard error would name that line.
  const std::string input = Repeated(kTypedStart + "\n", 20000) + "ABC\n";
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("quorvel-cli-edges-input-" + std::to_string(getpid()));
  std::ofstream(file, std::ios::binary) << input;
  const CliResult result = RunCliRedirected({"read", "--json"}, "<" + file.string(), ">/dev/full");
  std::filesystem::remove(file);
  EXPECT_EQ(result.status, 74);
  EXPECT_EQ(result.err, "quorvel-cli: cannot write to standard output: No space left on device\n");
}

TEST(CliEdges, NoInputAtAllIsStatus66AndAnEmptyLineIsALine) {
  // Zero bytes are no line at all, while a single "\n" is one empty line. That line counts as an
  // unreadable password with status 2, not as missing input.
  const CliResult none = RunCli({"judge"}, "");
  EXPECT_EQ(none.status, 66);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "quorvel-cli: no input: standard input held no password\n");
  const CliResult empty = RunCli({"judge", "--json"}, "\n");
  EXPECT_EQ(empty.status, 2);
  EXPECT_TRUE(Contains(empty.out, "the text is empty")) << empty.out;
}

TEST(CliEdges, ALineTooLongToKeepGetsARecordOfItsOwnAndNothingElseIsLost) {
  const std::string longest(65536, '-');  // hyphens: no password characters, but the line is kept
  const std::vector<std::string> lines = {kTypedStart, std::string(65537, '-'), longest,
                                          std::string(300000, 'A') + kTypedStart, kTypedStart,
                                          std::string(200000, '0')};  // the last without its "\n"
  std::string input;
  for (const std::string& line : lines) input += line + "\n";
  input.pop_back();
  const CliResult result = RunCli({"judge", "--json"}, input);
  EXPECT_EQ(result.status, 2);
  const std::vector<std::string> records = Lines(result.out);
  ASSERT_EQ(records.size(), lines.size());
  const bool tooLong[] = {false, true, false, true, false, true};
  for (std::size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    const Json record = Json::parse(records[i]);
    EXPECT_EQ(record.at("line"), i + 1);
    EXPECT_EQ(record.contains("input"), !tooLong[i]);
    if (tooLong[i]) {
      EXPECT_EQ(record.at("error"), "not a valid password: the line is longer than 65536 bytes");
      EXPECT_EQ(record.at("errorCode"), "lineTooLong");
      EXPECT_EQ(record.at("status"), 2);
    }
  }
  EXPECT_EQ(Json::parse(records[2]).at("error"), "not a valid password: 0 password characters, where a password has 17");
  EXPECT_EQ(Json::parse(records[4]).at("status"), 0);
}

TEST(CliEdges, LongInputsAndFileNamesAreQuotedWhole) {
  // Lines of every length around the few kilobytes that a record's short pieces are laid out in,
  // read from a file whose name is itself a few kilobytes long: each record must still hold them.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("quorvel-cli-long-" + std::to_string(getpid()));
  const std::filesystem::path top = folder;
  while (folder.string().size() < 3000) folder /= std::string(200, 'd');
  std::filesystem::create_directories(folder);
  const std::string file = (folder / "passwords.txt").string();
  std::vector<std::string> lines;
  for (std::size_t size = 3800; size <= 4200; size += 7) lines.push_back(std::string(size, '-'));
  {
    std::ofstream out(file, std::ios::binary);
    for (const std::string& line : lines) out << line << '\n';
  }
  for (const char* command : {"read", "judge"}) {
    SCOPED_TRACE(command);
    for (const bool named : {false, true}) {
      const CliResult result = named ? RunCli({command, "--json", "-f", file}) : RunCliRedirected({command, "--json"}, "<" + file, "");
      EXPECT_EQ(result.status, 2);
      const std::vector<std::string> records = Lines(result.out);
      ASSERT_EQ(records.size(), lines.size()) << result.err;
      for (std::size_t i = 0; i < records.size(); ++i) {
        const Json record = Json::parse(records[i]);
        EXPECT_EQ(record.at("input"), lines[i]);
        EXPECT_EQ(record.contains("file"), named);
        if (named) {
          EXPECT_EQ(record.at("file"), file);
        }
      }
    }
  }
  std::filesystem::remove_all(top);
}

TEST(CliEdges, AnEndlessLineHoldsNoMemory) {
  // 64 MB without a line end. Were the line kept, the program would grow past it.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("quorvel-cli-edges-endless-" + std::to_string(getpid()));
  {
    std::ofstream out(file, std::ios::binary);
    const std::string block(1 << 20, '\0');
    for (int i = 0; i < 64; ++i) out << block;
  }
  const CliResult result = RunCliRedirected({"judge", "--json"}, "<" + file.string(), "");
  std::filesystem::remove(file);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(Lines(result.out).size(), 1u);
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  EXPECT_LT(usage.ru_maxrss, 48 * 1024) << "kilobytes at most, of every program this test ran";
}

TEST(CliEdges, ARecordIsOutAsSoonAsItsLineArrives) {
  // The input stays open: a program that waited for a full block, or for the end, would not answer.
  CCliConversation cli({"judge", "--json"});
  cli.Send(kTypedStart + "\n");
  // ReceiveLine blocks until a whole line is there, so a program that held its answer back would
  // hang here and not fail a check.
  EXPECT_EQ(Json::parse(cli.ReceiveLine()).at("line"), 1);
  cli.Send("ABC\n");
  EXPECT_EQ(Json::parse(cli.ReceiveLine()).at("status"), 2);
  // The worst status of the conversation: 0 for the first line, 2 for ABC.
  EXPECT_EQ(cli.Finish(), 2);
}

TEST(CliEdges, MessagesAndRecordsKeepTheirOrderInOneFile) {
  // ">all 2>&1": each line's message stands beside its record, not after every record.
  const std::string invalid = Utf8(u8"無効なパスワード。誤字脱字がないか確認してください。");
  const CliResult text = RunCliMerged({"judge"}, "a\n" + kTypedStart + "\nb\n" + kTypedStart + "\n");
  const std::vector<std::string> lines = Lines(text.out);
  ASSERT_EQ(lines.size(), 6u) << text.out;
  EXPECT_EQ(lines[0].rfind("quorvel-cli: line 1: not a valid password", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1], invalid);
  EXPECT_EQ(lines[2].rfind(Utf8(u8"判定：○"), 0), 0u) << lines[2];
  EXPECT_EQ(lines[3].rfind("quorvel-cli: line 3: not a valid password", 0), 0u) << lines[3];
  EXPECT_EQ(lines[4], invalid);
  EXPECT_EQ(lines[5], lines[2]);
  const std::vector<std::string> json = Lines(RunCliMerged({"read", "--json"}, kTypedStart + "\nb\n").out);
  ASSERT_EQ(json.size(), 3u);
  EXPECT_EQ(Json::parse(json[0]).at("line"), 1);
  EXPECT_EQ(json[1].rfind("quorvel-cli: line 2: ", 0), 0u) << json[1];
  EXPECT_EQ(Json::parse(json[2]).at("line"), 2);
}

TEST(CliEdges, AQuotedArgumentCannotMoveTheCursorOrChangeColours) {
  // Control characters (C0, DEL, C1) and bytes that are no character are escaped; a quote and a
  // backslash get a backslash; every other character stands as typed.
  const Case cases[] = {
      {{"read", "ab\x1b[31mRED"}, "argument 1 (\"ab\\x1B[31mRED\")"},
      {{"read", "a\tb\x7f\r"}, "argument 1 (\"a\\x09b\\x7F\\x0D\")"},
      {{"read", "\xff\xc3(" + Utf8(u8"あ\u0085")}, "argument 1 (\"\\xFF\\xC3(" + Utf8(u8"あ") + "\\u{0085}\")"},
      // Messages are in the console's encoding too: "あ" in code page 932.
      {{"read", "--encoding", "cp932", "\x82\xa0\x1b\xff"}, "argument 1 (\"\x82\xa0\\x1B\\xFF\")"},
      {{"create", "--client", "a\"\\\x1b"}, "--client: no row reads \"a\\\"\\\\\\x1B\""},
      {{"create", "--floor", "1\x1b"}, "--floor: \"1\\x1B\" is not a whole number"},
      {{"x\x1b]0;title\x07"}, "unknown command \"x\\x1B]0;title\\x07\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const CliResult result = RunCli(c.arguments);
    EXPECT_TRUE(Contains(result.err, c.quoted)) << result.err;
    for (const char raw : {'\x1b', '\x07', '\x7f', '\r', '\t'}) EXPECT_EQ(result.err.find(raw), std::string::npos);
  }
}

TEST(CliEdges, FilesAreReadAfterTheArgumentsAndNamedInMessagesAndRecords) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("quorvel-cli-files-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string first = (folder / "first.txt").string();
  const std::string empty = (folder / "empty.txt").string();
  std::ofstream(first, std::ios::binary) << "ABC\n" << kTypedStart << "\r\n";
  std::ofstream(empty, std::ios::binary);
  const std::string missing = (folder / "missing.txt").string();

  const CliResult result = RunCli({"judge", "--json", "-f", first, kTypedStart, "--file", "-", "-f", first}, "x\n");
  EXPECT_EQ(result.status, 2);
  const std::vector<std::string> records = Lines(result.out);
  ASSERT_EQ(records.size(), 6u) << result.out;
  EXPECT_FALSE(Json::parse(records[0]).contains("file"));  // the argument first
  for (const std::size_t i : {1u, 4u}) {
    EXPECT_EQ(Json::parse(records[i]).at("file"), first);
    EXPECT_EQ(Json::parse(records[i]).at("line"), 1);
    EXPECT_EQ(Json::parse(records[i]).at("status"), 2);
    EXPECT_EQ(Json::parse(records[i + 1]).at("line"), 2);
    EXPECT_EQ(Json::parse(records[i + 1]).at("status"), 0);
  }
  EXPECT_FALSE(Json::parse(records[3]).contains("file"));  // "-": standard input, as without --file
  EXPECT_EQ(Json::parse(records[3]).at("line"), 1);
  EXPECT_TRUE(Contains(result.err, "quorvel-cli: " + first + ":1: not a valid password")) << result.err;
  EXPECT_TRUE(Contains(result.err, "quorvel-cli: line 1: not a valid password")) << result.err;

  // A file that cannot be opened, or holds nothing, is no input (66); the others are still read.
  const CliResult none = RunCli({"judge", "-f", missing, "-f", empty, "-f", first});
  EXPECT_EQ(none.status, 66);
  EXPECT_EQ(Lines(none.out).size(), 2u) << none.out;
  EXPECT_TRUE(Contains(none.err, missing + ": cannot open: ")) << none.err;
  EXPECT_TRUE(Contains(none.err, "no input: " + empty + " held no password")) << none.err;
  // A file name is not a password, and --file is no form.
  EXPECT_EQ(RunCli({"judge", "--floor", "3", "-f", first}).status, 64);
  std::filesystem::remove_all(folder);
}

// UTF-16 bytes of a text, written out unit by unit, with its mark first where asked.
std::string Utf16(std::u16string_view text, bool bigEndian, bool mark) {
  std::string bytes;
  const auto put = [&](char16_t unit) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  };
  if (mark) put(u'\uFEFF');
  for (const char16_t unit : text) put(unit);
  return bytes;
}

TEST(CliEdges, InputInTheEncodingsThatScriptsHaveIsReadAlike) {
  // Two lines, the first with a character beyond the BMP before the password, which the reader
  // passes over; CR LF and LF line ends.
  const std::u16string lines = u"\U0001F600" u"00F0け 0#X1T00 >0100\r\n00F0け 0#X1T00 >0100\n";
  const std::string plain = Utf8(u8"😀00F0け 0#X1T00 >0100\r\n00F0け 0#X1T00 >0100\n");
  const std::string expected = Repeated(VerdictOutput(Sjis(u8"00F0け 0#X1T00 >0100")), 2);
  struct Case {
    const char* what;
    std::vector<std::string> options;
    std::string input;
  };
  const Case cases[] = {
      {"UTF-8", {}, plain},
      {"UTF-8 with its mark, asked for as cp932: the mark decides", {"--input-encoding", "cp932"}, "\xEF\xBB\xBF" + plain},
      {"code page 932", {"--input-encoding", "CP932"}, Sjis(u8"00F0け 0#X1T00 >0100\r\n00F0け 0#X1T00 >0100\n")},
      {"code page 932 by another name", {"--input-encoding", "Shift_JIS"}, Sjis(u8"00F0け 0#X1T00 >0100\n00F0け 0#X1T00 >0100")},
      {"code page 932 by --encoding, its output side given apart",
       {"--encoding", "Windows-31J", "--output-encoding", "utf-8"}, Sjis(u8"00F0け 0#X1T00 >0100\n00F0け 0#X1T00 >0100")},
      {"UTF-16 LE with its mark, asked for as nothing", {}, Utf16(lines, false, true)},
      {"UTF-16 BE with its mark", {}, Utf16(lines, true, true)},
      {"UTF-16 without a mark", {"--input-encoding", "UTF-16"}, Utf16(lines, false, false)},
      {"UTF-16 BE without a mark", {"--input-encoding", "utf16be"}, Utf16(lines, true, false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> arguments{"judge"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    const CliResult result = RunCli(arguments, c.input);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected);
  }
  // Many reads' worth, so that units and surrogate pairs fall across the reads' edges.
  std::u16string many;
  for (int i = 0; i < 6000; ++i) many += lines;
  const CliResult bulk = RunCli({"judge"}, Utf16(many, false, true));
  EXPECT_EQ(bulk.status, 0);
  EXPECT_EQ(bulk.out, Repeated(expected, 6000));
  // A line in UTF-16 is answered as it arrives, as any other.
  CCliConversation cli({"judge", "--json", "--input-encoding", "utf-16"});
  cli.Send(Utf16(u"00F0け 0#X1T00 >0100\n", false, false));
  EXPECT_EQ(Json::parse(cli.ReceiveLine()).at("status"), 0);
  EXPECT_EQ(cli.Finish(), 0);
  // A lone surrogate and an odd last byte are no characters: passed over as any foreign one is.
  const CliResult broken = RunCli({"judge", "--input-encoding", "utf-16"}, Utf16(u"00F0け 0#X1T00 >0100", false, false) +
                                                                               Utf16(u"\n", false, false).substr(0, 1) + "\xD8");
  EXPECT_EQ(broken.status, 0) << broken.err;
  // A mark with nothing after it is no input, as an empty file is.
  for (const char* mark : {"\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF"}) {
    EXPECT_EQ(RunCli({"judge"}, mark).status, 66) << std::strlen(mark) << " bytes of mark";
  }
}

TEST(CliEdges, TextOutputTakesItsEncodingAndJsonIsAlwaysUtf8) {
  const std::string shiftJisLine = Sjis(u8"00F0け 0#X1T00 >0100\n");
  const CliResult text = RunCli({"judge", "--input-encoding", "sjis", "--output-encoding", "SJIS"}, shiftJisLine);
  EXPECT_EQ(text.out, ShiftJisFromUtf8(VerdictOutput(Sjis(u8"00F0け 0#X1T00 >0100"))).text);
  const CliResult json = RunCli({"read", "--json", "--encoding", "cp932"}, shiftJisLine);
  EXPECT_EQ(Json::parse(json.out).at("input"), Utf8(u8"00F0け 0#X1T00 >0100"));
  EXPECT_EQ(Json::parse(json.out).at("password"), Utf8(u8"００Ｆ０け　０＃Ｘ１Ｔ００　＞０１００"));
  // A name in any case, with its aliases; none that is no encoding, and UTF-16 is not written.
  for (const char* name : {"UTF-8", "utf8", "Utf-8", "cp932", "Shift_JIS", "SJIS", "windows-31j"}) {
    EXPECT_EQ(RunCli({"judge", "--output-encoding", name, kTypedStart}).status, 0) << name;
  }
  EXPECT_EQ(RunCli({"judge", "--input-encoding", "latin1", kTypedStart}).status, 64);
  const CliResult utf16Out = RunCli({"judge", "--output-encoding", "utf-16", kTypedStart});
  EXPECT_EQ(utf16Out.status, 64);
  EXPECT_TRUE(Contains(utf16Out.err, "--output-encoding: \"utf-16\" is not one of utf-8, cp932 (utf-16 is for --input-encoding)"))
      << utf16Out.err;
}

TEST(CliEdges, ALineInCodePage932ReadAsUtf8SaysWhatWouldReadIt) {
  const CliResult result = RunCli({"judge"}, Sjis(u8"00F0け 0#X1T00 >0100\n") + "\xFF\n");
  EXPECT_EQ(result.status, 2);
  EXPECT_TRUE(Contains(result.err, "line 1: not valid UTF-8 (it reads as code page 932: give --input-encoding cp932)"))
      << result.err;
  // A line that code page 932 cannot read either gets no such hint.
  EXPECT_TRUE(Contains(result.err, "line 2: not valid UTF-8\n")) << result.err;
}

TEST(CliEdges, ADashStandsForTheLinesOfStandardInput) {
  // A mission that the game refuses, to give the last argument a status of its own.
  const std::string refused = FormPassword([] {
    MailFormState form;
    form.m_nClient = 25;
    form.m_nFloor = 4;
    return form;
  }());
  // The dash is replaced in place: first argument, two input lines, last argument, so four records
  // in that order.
  const CliResult result = RunCli({"judge", "--json", kTypedStart, "-", refused}, "ABC\n" + kTypedStart + "\n");
  EXPECT_EQ(result.status, 2);
  const std::vector<std::string> records = Lines(result.out);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_FALSE(Json::parse(records[0]).contains("line"));
  EXPECT_EQ(Json::parse(records[1]).at("line"), 1);
  EXPECT_EQ(Json::parse(records[2]).at("line"), 2);
  EXPECT_EQ(Json::parse(records[3]).at("status"), 1);
}

TEST(CliEdges, VersionIsTheProjects) {
  const CliResult result = RunCli({"--version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, std::string("quorvel-cli ") + QUORVEL_VERSION + "\n");
}

TEST(CliEdges, OptionTextsMatchARowExactlyOrNotAtAllAndAreQuotedAsTyped) {
  struct Case {
    const char* option;
    std::string typed;
  };
  // If characters without a Shift-JIS form were silently dropped, the first two would turn into
  // フシギダネ, the third into an empty text and the last into row 25. Each must fail instead, with the
  // typed text quoted unchanged.
  const Case cases[] = {
      {"--client", Utf8(u8"フシギダネ😀")},        // a character that Shift-JIS lacks after a row's text
      {"--client", Utf8(u8"フシギ\u200Bダネ")},    // a zero-width space inside it
      {"--dungeon", Utf8(u8"😀")},                // nothing but such characters
      {"--client", Utf8(u8"25\u200B")},            // a row number with one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const CliResult result = RunCli({"create", c.option, c.typed});
    EXPECT_EQ(result.status, 64);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(Contains(result.err, std::string(c.option) + ": no row reads \"" + c.typed + "\"")) << result.err;
  }
}

TEST(CliEdges, ATextThatSeveralRowsReadIsRefusedNamingThem) {
  struct Case {
    const char* option;
    std::string typed;
    std::string rows;
  };
  // Picking one of the rows silently could give a password for another mission than the one meant,
  // so the message lists both numbers. It is compared whole, including the advice to give a
  // number.
  const Case cases[] = {
      {"--client", Utf8(u8"レックウザ"), "rows 412 and 423"},
      {"--target", Utf8(u8"ジラーチ"), "rows 413 and 415"},
      {"--dungeon", Utf8(u8"とおぼえのもり"), "rows 53 and 68"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const CliResult result = RunCli({"create", c.option, c.typed});
    EXPECT_EQ(result.status, 64);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "quorvel-cli: " + std::string(c.option) + ": \"" + c.typed + "\" is the text of " + c.rows +
                              "; give the row's number\n");
  }
}

TEST(CliEdges, CreateSaysWhyTheGameRefusesTheMission) {
  MailFormState form;
  form.m_nClient = 25;
  form.m_nFloor = 4;
  const CliResult result = RunCli({"create", "--client", "25", "--floor", "4"});
  // A refusal does not hold the password back: it still goes to standard output, and the reason
  // goes to standard error, where it cannot mix with it.
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, FormPassword(form) + "\n");
  EXPECT_EQ(result.err, "quorvel-cli: the game refuses this mission: " + FormVerdictLine(form) + "\n");
}

}  // namespace
}  // namespace quorvel::cli_test
