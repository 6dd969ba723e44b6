// Reading NIST CAVP response files for the SHA-256 tests.
#include "cavp_file.h"

#include <fstream>

namespace quorvel::testing {
namespace {

// Turns a response file into one map of trimmed names and values per block of lines, and converts
// between bytes and hexadecimal. ReadCavpFile opens the file in binary mode, so Trimmed must also
// strip the carriage return that would keep a blank line from ending a record.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ReadCavpFile(const std::string& path, std::vector<CavpRecord>& records) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  records.clear();
  CavpRecord current;
  std::string line;
  while (std::getline(file, line)) {
    line = Trimmed(line);
    if (line.empty()) {
      if (!current.empty()) records.push_back(std::move(current));
      // A moved-from map has no guaranteed content, so it is emptied before the next record.
      current.clear();
      continue;
    }
    if (line[0] == '#' || line[0] == '[') continue;
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    current[Trimmed(line.substr(0, equals))] = Trimmed(line.substr(equals + 1));
  }
  // The last record may have no blank line after it.
  if (!current.empty()) records.push_back(std::move(current));
  return true;
}

std::string BytesFromHex(const std::string& hex) {
  std::string bytes;
  // Two digits make one byte: "5e" gives 80 | 14 = 94. An odd last digit is left out.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<char>(HexValue(hex[i]) << 4 | HexValue(hex[i + 1])));
  }
  return bytes;
}

std::string HexFromBytes(const unsigned char* bytes, std::size_t length) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::size_t i = 0; i < length; ++i) {
    hex.push_back(kDigits[bytes[i] >> 4]);
    hex.push_back(kDigits[bytes[i] & 0xF]);
  }
  return hex;
}

}  // namespace quorvel::testing
