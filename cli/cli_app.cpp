// The command line: options (CLI11), then one of the three commands over the portable core.
#include "cli/cli_app.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "catalogs/catalogs.h"
#include "cli/cli_version.h"
#include "cli/console_device.h"
#include "cli/exit_status.h"
#include "cli/fix_output.h"
#include "cli/form_arguments.h"
#include "cli/line_reader.h"
#include "cli/mission_record.h"
#include "cli/output_stream.h"
#include "cli/record_writer.h"
#include "cli/rows_listing.h"
#include "cli/shell_support.h"
#include "cli/suggestions.h"
#include "codec/password_scan.h"
#include "cli/usage_error.h"
#include "cli/utf8_literal.h"
#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "form/form_fields.h"
#include "repair/pasted_password.h"

namespace quorvel {
namespace {

constexpr const char* kProgram = "quorvel-cli";

struct Settings {
  bool json = false;
  std::string encoding;        // both text sides at once; empty: not given
  std::string inputEncoding;   // empty: --encoding's, else utf-8
  std::string outputEncoding;  // empty: --encoding's, else utf-8
  bool form = false;
  bool suggest = false;
  bool quiet = false;
  bool asTyped = false;
  bool fix = false;  // create and judge of a form: the fix step's fixes follow the record
  std::vector<std::string> passwords;
  std::vector<std::string> files;  // read and judge: files of passwords, one a line; "-" standard input
  std::string list;  // rows: the one list asked for, or empty for every list
};

// Each form option is added to both create and judge; after parsing, the one that ran holds it.
struct FormOptionSet {
  // Indexed by field id and owned by the CLI::App. Collect follows these pointers without a null
  // check, so AddFormOptions must have filled the slot of each field in kFormFields first.
  CLI::Option* options[kFormFieldCount] = {};

  // An option that was not given leaves its entry in arguments empty. BuildForm then keeps the
  // form's start value, and FormArguments::Any can tell whether the form was asked for at all.
  // Values stay raw text here, because BuildForm does the checks on encoding, rows and numbers.
  void Collect(FormArguments& arguments) const {
    for (const FormFieldInfo& field : kFormFields) {
      const CLI::Option* option = options[static_cast<int32_t>(field.id)];
      if (option->count() > 0) arguments[field.id] = option->as<std::string>();
    }
  }
};

// How --help tells of each field, all from the form's table: its label and name, its rows or its
// range, its start value, and when it counts.
std::string FieldHelpText(const FormFieldInfo& field, const MailFormState& start) {
  const int32_t startValue = start.*field.member;
  std::string text = Utf8FromCore(field.label) + " (" + field.name;
  text += field.kind == FieldKind::kHiddenModeNumber ? ", hidden mode)" : ")";
  const std::string range = std::to_string(field.range.min) + ".." + std::to_string(field.range.max);
  if (field.kind == FieldKind::kList) {
    // The start row as the example, or the first row after it where the list starts at its first.
    const int32_t example = startValue > field.range.min ? startValue : field.range.min + 1;
    text += ": row " + range + " or its exact text, e.g. " + std::to_string(example) + " or \"" +
            Utf8FromCore(field.rows[example]) + "\"";
  } else {
    text += ": a whole number, -2147483648..2147483647, read as the form reads it typed (its arrows give " + range +
            ")";
  }
  text += "; start " + std::to_string(startValue);
  const std::string usedWhen = UsedWhen(field.id);
  if (!usedWhen.empty()) text += "; " + usedWhen;
  return text;
}

FormOptionSet AddFormOptions(CLI::App& command) {
  const MailFormState start;
  FormOptionSet set;
  for (const FormFieldInfo& field : kFormFields) {
    const std::string help = FieldHelpText(field, start);
    set.options[static_cast<int32_t>(field.id)] =
        command.add_option(OptionName(field.id), help)
            ->type_name(field.kind == FieldKind::kList ? "ROW" : "N")
            ->group("Form");
  }
  return set;
}

void AddSuggestOption(CLI::App& command, Settings& settings) {
  command.add_flag("-s,--suggest", settings.suggest,
                   Utf8(u8"for a text that is no password, or one the game refuses, or takes with a special flag (then only flag 0, under \"もしかして（特殊任務フラグの読み違い？）：\"): up to ") +
                       std::to_string(kMaxRepairCandidates) +
                       Utf8(u8" valid passwords a few edits away, best first, under \"もしかして：\"; with --json the "
                            u8"record's \"candidates\" (an empty array when none is near); the status stays the text's"));
}

void AddFixOption(CLI::App& command, Settings& settings) {
  command.add_flag("--fix", settings.fix,
                   Utf8(u8"for a form whose mission the game refuses: up to ") + std::to_string(kMaxMissionFixes) +
                       Utf8(u8" missions it takes one or two form changes away, best first, under "
                            u8"\"受け付けられるようにするには：\"; with --json the record's \"fixes\" (an empty array "
                            u8"when the game takes the mission); the status stays the form's"));
}

void AddFileOption(CLI::App& command, Settings& settings) {
  command.add_option("-f,--file", settings.files,
                     "read the passwords of FILE, one a line, after any given as arguments; may be given again; \"-\" "
                     "is standard input. Messages then say FILE:LINE, and JSON records carry \"file\"")
      ->type_name("FILE")
      ->allow_extra_args(false);
}

// An encoding's name, in any case, with its usual aliases (InputEncodingOfName).
CLI::Validator EncodingName(bool forOutput) {
  return CLI::Validator(
      [forOutput](const std::string& name) -> std::string {
        const std::optional<InputEncoding> encoding = InputEncodingOfName(name);
        const std::string wrong = "\"" + name + "\" is not one of utf-8, cp932";
        if (!encoding) return wrong + (forOutput ? "" : ", utf-16");
        if (forOutput && encoding != InputEncoding::Utf8 && encoding != InputEncoding::Cp932) {
          return wrong + " (utf-16 is for --input-encoding)";
        }
        return {};
      },
      "NAME");
}

void AddInputEncodingOption(CLI::App& command, Settings& settings) {
  command.add_option("--input-encoding", settings.inputEncoding,
                     "utf-8 (default), cp932 or utf-16: the bytes of the passwords read, and of option values; a "
                     "byte-order mark decides where there is one. Names in any case: UTF-8, utf8, Shift_JIS, SJIS, "
                     "CP932, Windows-31J, UTF-16LE, UTF-16BE")
      ->check(EncodingName(false));
}

// What read and judge take beside their passwords.
void AddPasswordOptions(CLI::App& command, Settings& settings) {
  AddFileOption(command, settings);
  AddSuggestOption(command, settings);
  AddInputEncodingOption(command, settings);
  command.add_flag("-q,--quiet", settings.quiet,
                   "no message on standard error for a line or argument that is no password: its record says so "
                   "(with --json, the same words in its \"error\")");
}

void AddOutputOptions(CLI::App& command, Settings& settings) {
  command.add_flag("-j,--json", settings.json, "one JSON object a line: fields, row texts, password, verdict");
  command.add_option("--output-encoding", settings.outputEncoding,
                     "utf-8 (default) or cp932: the bytes of text output and messages to a file or pipe; JSON is "
                     "always UTF-8")
      ->check(EncodingName(true));
  command.add_option("--encoding", settings.encoding,
                     "utf-8 (default) or cp932 for both sides at once, unless --input-encoding or --output-encoding "
                     "says otherwise; a Windows console window always speaks Unicode, and so do arguments on Windows")
      ->check(EncodingName(true));
}

std::string Footer() {
  return "\nExit status: 0 the game takes the mission, 1 the game refuses it, 2 not a valid password (a line of\n"
         "more than " + std::to_string(kLongestLine) + " bytes is one), 64 a usage error, 66 no input (standard input "
         "or a file held nothing,\nor a file could not be opened), 74 reading or writing failed (said on standard error; output stops at the first failed "
         "write);\nwith several passwords, the worst of them. A password \"-\" stands for the lines of standard input.\n"
         "\nTyped numbers (N) are stricter here than in the form: an optional \"-\" and ASCII digits, nothing\n"
         "else, where the form also reads white space before them, a \"+\" and anything after the digits.\n";
}

std::string Examples() {
  return Utf8(u8"\nExamples:\n"
              u8"  quorvel-cli create --objective 1 --client 25 --target 6 --dungeon 3 --floor 5\n"
              u8"  quorvel-cli read '00F0け 0#X1T00 >0100'\n"
              u8"  quorvel-cli judge --client ピカチュウ --floor 4\n"
              u8"  quorvel-cli read --json -f passwords.txt > missions.jsonl\n"
              u8"  quorvel-cli judge --suggest '00F0ケ 0SX6チ60 P010>'\n"
              u8"  quorvel-cli judge --fix --dungeon 2 --floor 12\n");
}

// The lists' names as a sentence lists them: "objective, client, ... or dungeon".
std::string ListNamesInWords() {
  const std::vector<std::string> names = ListNames();
  std::string words;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) words += i + 1 < names.size() ? ", " : " or ";
    words += names[i];
  }
  return words;
}

// The encoding of one side: its own option, else --encoding, else UTF-8. Both were checked.
InputEncoding EncodingOf(const std::string& side, const std::string& both) {
  const std::string& name = !side.empty() ? side : both;
  return name.empty() ? InputEncoding::Utf8 : InputEncodingOfName(name).value_or(InputEncoding::Utf8);
}

// The text that lines in an encoding are handed out as: the reader turns UTF-16 into UTF-8.
TextEncoding TextOf(InputEncoding encoding) {
  return encoding == InputEncoding::Cp932 ? TextEncoding::Cp932 : TextEncoding::Utf8;
}

class CRun {
 public:
  // argumentEncoding: Utf8 where the system hands the arguments over as UTF-8 (Windows), else Cp932
  // for arguments in the input's encoding.
  CRun(const Settings& settings, TextEncoding argumentEncoding, const CliStreams& streams)
      : m_inputEncoding(EncodingOf(settings.inputEncoding, settings.encoding)),
        m_argumentEncoding(argumentEncoding == TextEncoding::Utf8 ? TextEncoding::Utf8 : TextOf(m_inputEncoding)),
        m_pIn(streams.in),
        m_out(streams.out, settings.json ? TextEncoding::Utf8 : TextOf(EncodingOf(settings.outputEncoding, settings.encoding))),
        m_err(streams.err, TextOf(EncodingOf(settings.outputEncoding, settings.encoding))),
        m_settings(settings) {}

  ExitStatus Form(Command command, const FormArguments& arguments) {
    const FormFromArguments form = BuildForm(arguments, m_argumentEncoding);
    if (!form.errors.empty()) {
      for (const std::string& error : form.errors) Error(error);
      return ExitStatus::Usage;
    }
    for (const std::string& note : form.notes) Error(note);
    const MailCreation creation = CreateMail(form.state);
    // A password that cannot hold a typed number is another mission than the one asked for.
    if (command == Command::Create && creation.verdict.unfitNumbers != 0 && !m_settings.asTyped) {
      Error(NotHeld(creation) + "; --as-typed makes this password all the same");
      return ExitStatus::Usage;
    }
    CRecordWriter writer(m_out, command, m_settings.json);
    const MissionRecord record = RecordOfCreation(creation);
    std::optional<FormFixes> fixes;
    if (m_settings.fix) fixes = FormFixes{form.state, FixMission(form.state)};
    writer.Mission({}, record, nullptr, fixes ? &*fixes : nullptr);
    // create prints a password, which says nothing of the verdict: say why the game refuses it, or
    // what it is worth knowing of a mission the game takes.
    if (command == Command::Create && record.status == ExitStatus::Refused) {
      Error("the game refuses this mission: " + RefusalInWords(record));
    } else if (command == Command::Create && record.verdict.note != Note::None) {
      Error("note: " + RefusalInWords(record));
    }
    return Finish(record.status);
  }

  // The passwords given as arguments, in order, "-" standing for the lines of standard input, then
  // the lines of each file given; with neither given, standard input alone.
  ExitStatus Passwords(Command command) {
    CRecordWriter writer(m_out, command, m_settings.json);
    ExitStatus worst = ExitStatus::Accepted;
    if (m_settings.passwords.empty() && m_settings.files.empty()) return Finish(Lines(writer, m_pIn, {}));
    for (std::size_t i = 0; i < m_settings.passwords.size() && !m_out.Failed(); ++i) {
      const std::string& text = m_settings.passwords[i];
      worst = Worse(worst, text == "-" ? Lines(writer, m_pIn, {})
                                       : OnePassword(writer, {0, {}, text}, m_argumentEncoding, i + 1));
    }
    for (std::size_t i = 0; i < m_settings.files.size() && !m_out.Failed(); ++i) {
      worst = Worse(worst, File(writer, m_settings.files[i]));
    }
    return Finish(worst);
  }

  ExitStatus File(CRecordWriter& writer, const std::string& name) {
    if (name == "-") return Lines(writer, m_pIn, {});
    std::FILE* const file = OpenForReading(name);
    if (file == nullptr) {
      Error(EscapedForMessage(name, m_argumentEncoding), "cannot open: " + Reason(errno));
      return ExitStatus::NoInput;
    }
    const ExitStatus status = Lines(writer, file, name);
    std::fclose(file);
    return status;
  }

  // The lines of standard input (file empty) or of a file, a record a line: each record is out
  // before the program waits for the next line.
  ExitStatus Lines(CRecordWriter& writer, std::FILE* stream, std::string_view file) {
    if (file.empty()) {
      if (m_bInputRead) return ExitStatus::Accepted;  // a second "-": standard input is at its end
      m_bInputRead = true;
    }
    CLineReader reader(stream, [this] { m_out.Flush(); }, m_inputEncoding);
    ExitStatus worst = ExitStatus::Accepted;
    std::string_view line;
    LineKind kind = LineKind::Text;
    const std::string source = file.empty() ? "standard input" : EscapedForMessage(file, m_argumentEncoding);
    for (std::size_t number = 1; !m_out.Failed() && reader.Next(line, kind); ++number) {
      RecordOrigin origin{number, file, line};
      origin.fileEncoding = m_argumentEncoding;
      if (kind == LineKind::TooLong) {
        worst = Worse(worst, LineTooLong(writer, origin));
        continue;
      }
      // Known once the first line is read: a byte-order mark may have decided it.
      worst = Worse(worst, OnePassword(writer, origin, TextOf(reader.LinesEncoding()), 0));
    }
    if (reader.Failed()) {
      Error("cannot read " + source + ": " + Reason(reader.Error()));
      return ExitStatus::IoError;
    }
    if (!reader.AnyInput() && !m_out.Failed()) {
      Error("no input: " + source + " held no password");
      return Worse(worst, ExitStatus::NoInput);
    }
    return worst;
  }

  // Every list's rows, or one list's, named as its option.
  ExitStatus Rows(const std::string& name) {
    std::optional<FormField> list;
    if (!name.empty()) {
      list = ListOfName(name);
      if (!list) {
        Error(NotAListMessage(name));
        return Finish(ExitStatus::Usage);
      }
    }
    WriteRows(m_out, list, m_settings.json);
    return Finish(ExitStatus::Accepted);
  }

  void Error(std::string_view message) { Error({}, message); }

  // "quorvel-cli: WHERE: MESSAGE", out at once: after the records before it, so that both keep
  // their order where they go to one file, and before the program waits or could be ended.
  void Error(std::string_view where, std::string_view message) {
    m_out.Flush();
    m_err.Write(kProgram);
    m_err.Write(": ");
    if (!where.empty()) {
      m_err.Write(where);
      m_err.Write(": ");
    }
    m_err.Write(message);
    m_err.Write("\n");
    m_err.Flush();
  }
  COutputStream& Out() { return m_out; }

 private:
  // Where a bad password came from: FILE:LINE, its line of standard input, or its place among the
  // arguments, quoted.
  std::string Where(const RecordOrigin& origin, std::size_t argument) const {
    if (!origin.file.empty()) return EscapedForMessage(origin.file, m_argumentEncoding) + ":" + std::to_string(origin.line);
    if (argument == 0) return "line " + std::to_string(origin.line);
    return "argument " + std::to_string(argument) + " (" + QuotedForMessage(origin.input, m_argumentEncoding) + ")";
  }

  // The message of a line or argument that gets an error record of its own, unless --quiet: the
  // record says it already (a JSON record in its "error", a text one as the window's error).
  void LineError(const RecordOrigin& origin, std::size_t argument, std::string_view reason) {
    if (!m_settings.quiet) Error(Where(origin, argument), reason);
  }

  // The end of a run: what is still buffered is written, and a failed write turns the status.
  ExitStatus Finish(ExitStatus status) {
    // Buffered output may fail as late as here, so this flush has to come before the status is
    // final. IoError then replaces even a verdict of Accepted.
    if (!m_out.Flush()) {
      Error("cannot write to standard output: " + Reason(m_out.Error()));
      status = ExitStatus::IoError;
    }
    // No message is tried here, since it would have to go to the very stream that failed.
    if (!m_err.Flush()) status = ExitStatus::IoError;
    return status;
  }

  // strerror(0) would describe success, which makes no sense after a failure.
  static std::string Reason(int error) { return error != 0 ? std::strerror(error) : "the system gave no reason"; }

  ExitStatus LineTooLong(CRecordWriter& writer, RecordOrigin origin) {
    origin.input = {};
    origin.inputKept = false;
    const std::string reason =
        "not a valid password: the line is longer than " + std::to_string(kLongestLine) + " bytes";
    LineError(origin, 0, reason);
    writer.Failure(origin, ExitStatus::InvalidPassword, FailureCode::LineTooLong, reason);
    return ExitStatus::InvalidPassword;
  }

  // The typed numbers that the password cannot hold, and what the game reads in their place.
  static std::string NotHeld(const MailCreation& creation) {
    std::string text;
    for (const FormFieldInfo& field : kFormFields) {
      if (field.typed == nullptr || !creation.verdict.DoesNotFit(field.typed->number)) continue;
      if (!text.empty()) text += "; ";
      text += OptionName(field.id) + " " + std::to_string(creation.record.*field.record) +
              " does not fit in the password (0.." + std::to_string((int64_t{1} << field.typed->bits) - 1) + ")";
    }
    // What the game reads otherwise: the numbers themselves, and where one spills, its neighbour,
    // which may be a row beyond its list.
    std::string read;
    for (const FormField field : FieldsReadOtherwise(creation)) {
      const FormFieldInfo& info = FieldInfo(field);
      const int32_t value = creation.read.*info.record;
      read += read.empty() ? "" : ", ";
      read += Utf8FromCore(info.label) + " " + std::to_string(value);
      if (info.kind == FieldKind::kList && value >= 0 && value < info.rowCount) {
        read += " \"" + Utf8FromCore(info.rows[value]) + "\"";
      }
    }
    return text + ": the game would read " + read;
  }

  // The verdict's reason, on one line.
  static std::string RefusalInWords(const MissionRecord& record) {
    std::string words;
    AppendVerdictText(words, record);
    return words;
  }

  // argument: the password's place among the arguments (from 1), or 0 for a line of input.
  ExitStatus OnePassword(CRecordWriter& writer, RecordOrigin origin, TextEncoding encoding, std::size_t argument) {
    origin.inputEncoding = encoding;
    // A password as shown is read without the general conversion, and has nothing to pass over.
    const bool shown = encoding == TextEncoding::Utf8 && ShownPasswordFromUtf8(origin.input, m_text.shiftJis);
    if (shown) {
      m_text.invalid = m_text.lost = false;
    } else {
      CoreTextFromConsole(origin.input, encoding, m_text);
    }
    const CoreText& text = m_text;
    if (text.invalid) {
      origin.inputIsText = false;
      const std::string reason = "not valid UTF-8";
      // Notepad's "ANSI" and PowerShell 5's redirection write code page 932: say what would read it.
      LineError(origin, argument, ReadsAsCodePage932(origin.input)
                                      ? reason + " (it reads as code page 932: give --input-encoding cp932)"
                                      : reason);
      writer.Failure(origin, ExitStatus::InvalidPassword, FailureCode::NotUtf8, reason);
      return ExitStatus::InvalidPassword;
    }
    // No unlock: the console program has no hidden mode to open.
    MissionAnalysis analysis = AnalyseMission(false, {text.shiftJis, !text.lost}, false);
    // A text that is no password may hold one: a chat line around it, quotes, a share link. It is
    // found and read as the page reads a paste, and said so.
    std::string_view read = text.shiftJis;
    PastedSource pasted = PastedSource::kNone;
    bool foundInside = false;  // the password read is one found in the text, not the text itself
    if (analysis.outcome != AnalysisOutcome::kReport) {
      const PastedPassword found = FindPastedPassword(text.shiftJis);
      pasted = found.source;
      foundInside = pasted == PastedSource::kInText || pasted == PastedSource::kLink;
      if (foundInside) {
        m_found = RenderPassword(found.symbols);
        read = m_found.View();
        analysis = AnalyseMission(false, {read, true}, false);
        LineError(origin, argument, pasted == PastedSource::kLink ? "read the password of the share link"
                                                                  : "read the password found in the text");
      }
    }
    // A character the reading passes over is named, on standard error and in the record, so that a
    // slip such as a lower-case letter is not dropped without a word; the text around a password
    // found in it is not.
    m_skipped.clear();
    if (!shown && !foundInside) {
      for (const std::string& c : SkippedCharacters(text.shiftJis)) m_skipped.push_back(Utf8FromCore(c));
    }
    origin.skipped = &m_skipped;
    if (!m_skipped.empty()) LineError(origin, argument, Utf8FromCore(SkippedCharactersNote(text.shiftJis)));
    // With --suggest, a text that is no password, or one the game refuses or whose special flag is
    // in doubt, is followed by its candidates; the status stays the text's own.
    std::optional<PasswordRepair> repair;
    const auto suggestions = [&] {
      repair = RepairPassword(read);
      return &*repair;
    };
    if (pasted == PastedSource::kDamagedLink) {
      const std::string reason = "not a valid password: the share link is cut short or damaged";
      LineError(origin, argument, reason);
      writer.Failure(origin, ExitStatus::InvalidPassword, FailureCode::DamagedLink, reason, nullptr);
      return ExitStatus::InvalidPassword;
    }
    if (analysis.outcome != AnalysisOutcome::kReport) {
      // A text of characters that Shift-JIS lacks is not empty, though none of them is left.
      const bool emptyText = text.shiftJis.empty() && !text.lost;
      const std::string reason = "not a valid password: " + WhyNotAPassword(emptyText, analysis.refusal);
      LineError(origin, argument, reason);
      writer.Failure(origin, ExitStatus::InvalidPassword, FailureCodeOf(emptyText, analysis.refusal), reason,
                     m_settings.suggest ? suggestions() : nullptr);
      return ExitStatus::InvalidPassword;
    }
    const MissionRecord record = RecordOfAnalysis(analysis);
    // Every character of a password has one UTF-8 form (the code page is read as the inverse of its
    // decoding), so where nothing was dropped, the same bytes in Shift-JIS are the same text.
    origin.inputIsPassword = origin.inputIsText && !text.lost && record.password == std::string_view(text.shiftJis);
    const bool suggest = m_settings.suggest && CallsForRepair(record.verdict, record.fields);
    writer.Mission(origin, record, suggest ? suggestions() : nullptr);
    return record.status;
  }

  InputEncoding m_inputEncoding;
  TextEncoding m_argumentEncoding;
  std::FILE* m_pIn;
  COutputStream m_out;
  COutputStream m_err;
  const Settings& m_settings;
  bool m_bInputRead = false;
  CoreText m_text;  // the line in Shift-JIS, its memory kept from one line to the next
  PasswordText m_found;  // a password found in the line (a chat line, a share link)
  std::vector<std::string> m_skipped;  // the characters of it that the reading passed over, in UTF-8
};

// The answer to --help or --version on standard output; a failed write is said, as for a record.
int PrintAnswer(const std::string& text, const CliStreams& streams) {
  // UTF-8 is fixed here because help and version end the parsing early, before --encoding is acted
  // on.
  COutputStream out(streams.out, TextEncoding::Utf8);
  out.Write(text);
  if (out.Flush()) return 0;
  COutputStream err(streams.err, TextEncoding::Utf8);
  err.Write(std::string(kProgram) + ": cannot write to standard output: " + std::strerror(out.Error()) + "\n");
  return static_cast<int>(ExitStatus::IoError);
}


// The options and commands, made once a process and cleared before each run: a program runs once,
// but a test or a fuzzer runs it thousands of times, and making the parser (its options' help texts
// among them) took most of a short run.
struct CCommandLine {
  CCommandLine() {
    app.require_subcommand(1);
    app.footer(Footer() + Examples());
    app.set_version_flag("--version", std::string(kProgram) + " " + kCliVersion, "the program's version");

    create = app.add_subcommand("create", "print the password of a mission given as the form's inputs");
    createForm = AddFormOptions(*create);
    create->add_flag("--as-typed", settings.asTyped,
                     "make the password even where it cannot hold a typed number as typed (the game then reads "
                     "another number, or another field); what it reads is said on standard error");
    AddFixOption(*create, settings);
    AddInputEncodingOption(*create, settings);
    AddOutputOptions(*create, settings);

    read = app.add_subcommand(
        "read", "the report (the report box's 14 lines) and the verdict of each password; with none, one a line from "
                "standard input");
    read->add_option("passwords", settings.passwords, "passwords, each one argument (quote it: it may hold spaces)")
        ->type_name("PASSWORD");
    AddPasswordOptions(*read, settings);
    AddOutputOptions(*read, settings);

    judge = app.add_subcommand(
        "judge", "the verdict alone: of a form (the options of create, or --form for its start values), or of each "
                 "password; with neither, one password a line from standard input");
    judgeForm = AddFormOptions(*judge);
    judge->add_flag("--form", settings.form, "judge the form even with no form option (its start values)");
    judge->add_option("passwords", settings.passwords, "passwords, each one argument")->type_name("PASSWORD");
    AddPasswordOptions(*judge, settings);
    AddFixOption(*judge, settings);
    AddOutputOptions(*judge, settings);

    rows = app.add_subcommand(
        "rows", "the rows of the form's lists, or of the one LIST (named as its option: client, reward-item...), with "
                "their numbers; a row the game refuses in its place, whatever the other fields hold, bears its mark");
    rows->add_option("list", settings.list, ListNamesInWords())->type_name("LIST");
    AddOutputOptions(*rows, settings);
  }
  CCommandLine(const CCommandLine&) = delete;
  CCommandLine& operator=(const CCommandLine&) = delete;

  // As made: no option given, every setting its default. The options write into `settings`, so it
  // is assigned afresh, never replaced.
  void Clear() {
    app.clear();
    settings = Settings{};
  }

  CLI::App app{"Makes, reads and judges rescue-mail passwords, with the same bytes as quorvel's window.", kProgram};
  Settings settings;
  CLI::App* create = nullptr;
  CLI::App* read = nullptr;
  CLI::App* judge = nullptr;
  CLI::App* rows = nullptr;
  FormOptionSet createForm, judgeForm;
};

}  // namespace

int RunCli(const std::vector<std::string>& arguments, bool argumentsAreUtf8, const CliStreams& streams) {
  UseBinaryStandardStreams();
  static CCommandLine commandLine;
  commandLine.Clear();
  CLI::App& app = commandLine.app;
  const Settings& settings = commandLine.settings;
  CLI::App* const create = commandLine.create;
  CLI::App* const rows = commandLine.rows;
  CLI::App* const read = commandLine.read;
  const FormOptionSet& createForm = commandLine.createForm;
  const FormOptionSet& judgeForm = commandLine.judgeForm;

  // The build's own request, left out of --help: the completion scripts and the manual page.
  if (arguments.size() == 2 && arguments[0] == "--generate") {
    const std::vector<std::string> outputEncodings = {"utf-8", "cp932"};
    const CompletionWords words = {{"rows", ListNames()},
                                   {"--input-encoding", {"utf-8", "cp932", "utf-16"}},
                                   {"--output-encoding", outputEncodings},
                                   {"--encoding", outputEncodings}};
    const std::optional<std::string> made = ShellSupport(app, arguments[1], words, kCliVersion);
    if (made) return PrintAnswer(*made, streams);
  }

  // CLI11 would only say that a command is missing; name the word that was taken for one.
  const auto isCommand = [&](const std::string& word) {
    const std::vector<CLI::App*> commands = app.get_subcommands({});
    return std::any_of(commands.begin(), commands.end(), [&word](CLI::App* c) { return c->check_name(word); });
  };
  if (!arguments.empty() && !arguments[0].empty() && arguments[0][0] != '-' && !isCommand(arguments[0])) {
    COutputStream err(streams.err, TextEncoding::Utf8);
    err.Write(std::string(kProgram) + ": " +
              UnknownCommandMessage(app, arguments[0], argumentsAreUtf8 ? TextEncoding::Utf8 : TextEncoding::Cp932) +
              "\nRun with --help for the options and examples.\n");
    return static_cast<int>(ExitStatus::Usage);
  }

  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return PrintAnswer(app.get_subcommands().empty() ? app.help("", CLI::AppFormatMode::All) : app.help(), streams);
  } catch (const CLI::CallForVersion& e) {
    return PrintAnswer(std::string(e.what()) + "\n", streams);
  } catch (const CLI::ParseError& e) {
    COutputStream err(streams.err, TextEncoding::Utf8);
    err.Write(std::string(kProgram) + ": " +
              UsageErrorMessage(app, e, argumentsAreUtf8 ? TextEncoding::Utf8 : TextEncoding::Cp932) +
              "\nRun with --help for the options and examples.\n");
    return static_cast<int>(ExitStatus::Usage);
  }

  CRun run(settings, argumentsAreUtf8 ? TextEncoding::Utf8 : TextEncoding::Cp932, streams);
  FormArguments form;
  ExitStatus status = ExitStatus::Accepted;
  if (create->parsed()) {
    createForm.Collect(form);
    status = run.Form(Command::Create, form);
  } else if (rows->parsed()) {
    status = run.Rows(settings.list);
  } else if (read->parsed()) {
    status = run.Passwords(Command::Read);
  } else {
    judgeForm.Collect(form);
    if ((form.Any() || settings.form) && (!settings.passwords.empty() || !settings.files.empty())) {
      run.Error("judge takes a form or passwords, not both");
      return static_cast<int>(ExitStatus::Usage);
    }
    if (!(form.Any() || settings.form) && settings.fix) {
      run.Error("--fix is for a form: give its options, or --form for its start values");
      return static_cast<int>(ExitStatus::Usage);
    }
    if ((form.Any() || settings.form) && settings.suggest) {
      run.Error("--suggest is for passwords: a form's mission is always a password");
      return static_cast<int>(ExitStatus::Usage);
    }
    status = form.Any() || settings.form ? run.Form(Command::Judge, form) : run.Passwords(Command::Judge);
  }
  return static_cast<int>(status);
}

}  // namespace quorvel
