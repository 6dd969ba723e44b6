// Reads NIST CAVP response files (.rsp): records of "Key = Value" lines separated by blank lines;
// comment lines (#) and section headers ([L = 32]) are passed over.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace quorvel::testing {

using CavpRecord = std::map<std::string, std::string>;

// False when the file cannot be read.
bool ReadCavpFile(const std::string& path, std::vector<CavpRecord>& records);

// The bytes of a hexadecimal text ("" gives none).
std::string BytesFromHex(const std::string& hex);

// Lowercase hexadecimal of bytes.
std::string HexFromBytes(const unsigned char* bytes, std::size_t length);

}  // namespace quorvel::testing
