// Reads the project's copies of the game's tables straight from validity/data/*.tsv, so that tests
// can hold the generated tables and the verdicts against the files themselves.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvel {

using TsvRow = std::vector<std::string>;

// The rows after the header, each split at its tabs. QUORVEL_VALIDITY_DATA_DIR is set by the build.
inline std::vector<TsvRow> ReadTsv(const std::string& name) {
  const std::string path = std::string(QUORVEL_VALIDITY_DATA_DIR) + "/" + name + ".tsv";
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::vector<TsvRow> rows;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (header) {
      header = false;
      continue;
    }
    TsvRow cells;
    std::string cell;
    std::istringstream split(line);
    while (std::getline(split, cell, '\t')) cells.push_back(cell);
    if (!line.empty() && line.back() == '\t') cells.emplace_back();
    rows.push_back(cells);
  }
  return rows;
}

// "yes" or "yes (remark)".
inline bool Yes(const std::string& cell) { return cell == "yes" || cell.rfind("yes ", 0) == 0; }

}  // namespace quorvel
