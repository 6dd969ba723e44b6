// What the console program writes, caught in memory, for the fuzz targets that run it whole.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_app.h"
#include "tests/fuzz/fuzz_property.h"

namespace quorvel::fuzz {

// A stream in memory that collects what the program writes.
class CCapture {
 public:
  CCapture() : m_pStream(open_memstream(&m_pText, &m_nSize)) { Require(m_pStream != nullptr, "open_memstream"); }
  ~CCapture() {
    if (m_pStream != nullptr) std::fclose(m_pStream);
    std::free(m_pText);
  }
  std::FILE* Stream() const { return m_pStream; }
  std::string Text() {
    std::fclose(m_pStream);
    m_pStream = nullptr;
    return std::string(m_pText, m_nSize);
  }

 private:
  char* m_pText = nullptr;
  std::size_t m_nSize = 0;
  std::FILE* m_pStream;
};

// A stream that reads the text (which must outlive it); the caller closes it.
inline std::FILE* OpenInput(std::string_view text) {
  // fmemopen takes no empty buffer; an empty text is a stream at its end.
  static char nothing = 0;
  std::FILE* in = text.empty() ? fmemopen(&nothing, 1, "r") : fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  Require(in != nullptr, "fmemopen");
  if (text.empty()) std::fgetc(in);
  return in;
}

struct CliRun {
  int status = 0;
  std::string out;
  std::string err;
};

// The program run on the arguments (taken in the input's encoding, as on Linux) with the text as its
// standard input.
inline CliRun RunCliOn(const std::vector<std::string>& arguments, std::string_view input) {
  std::FILE* in = OpenInput(input);
  CCapture out, err;
  CliRun run;
  run.status = RunCli(arguments, false, {in, out.Stream(), err.Stream()});
  std::fclose(in);
  run.out = out.Text();
  run.err = err.Text();
  return run;
}

// The records of a --json run's output, each a JSON object on its line.
inline std::vector<nlohmann::json> JsonRecords(const std::string& out) {
  std::vector<nlohmann::json> records;
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t end = out.find('\n', at);
    Require(end != std::string::npos, "every record ends its line");
    records.push_back(nlohmann::json::parse(out.substr(at, end - at), nullptr, false));
    Require(!records.back().is_discarded() && records.back().is_object(), "every record is a JSON object");
    at = end + 1;
  }
  return records;
}

// A record's string, or "" where the key is absent or null (a verdict's "note", "refusal").
inline std::string StringOf(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The passwords (UTF-8) read back as arguments of read --json: a record each, of that password.
inline std::vector<nlohmann::json> ReadBack(const std::vector<std::string>& passwords) {
  std::vector<std::string> arguments{"read", "--json"};
  arguments.insert(arguments.end(), passwords.begin(), passwords.end());
  const std::vector<nlohmann::json> records = JsonRecords(RunCliOn(arguments, {}).out);
  Require(records.size() == passwords.size(), "one record a password read back");
  for (std::size_t i = 0; i < records.size(); ++i) {
    Require(records[i].value("password", std::string()) == passwords[i], "a password reads back as itself");
  }
  return records;
}

}  // namespace quorvel::fuzz
