// Writes random passwords, one a line in UTF-8, as the window shows them: the input of the console
// program's throughput benchmark (cli_throughput.sh). The same seed gives the same file.
//
//   random_passwords symbols|missions COUNT [SEED]
//
// symbols: 17 random symbols each. Most of them name no catalog row and are no valid password, the
//   rest are missions with a checksum that does not fit: what a reader of unchecked input meets.
// missions: random missions of rows that the form offers (any objective, species, item, reward and
//   dungeon, floors 1..99, 文面 and ID in range) with their checksums, so that every line is read,
//   judged and named in full, as the passwords that players trade are.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "catalogs/catalogs.h"
#include "codec/mail_codec.h"
#include "text/shift_jis.h"

int main(int argc, char** argv) {
  const bool symbols = argc >= 2 && std::strcmp(argv[1], "symbols") == 0;
  if (argc < 3 || argc > 4 || (!symbols && std::strcmp(argv[1], "missions") != 0)) {
    std::fprintf(stderr, "usage: %s symbols|missions COUNT [SEED]\n", argv[0]);
    return 2;
  }
  const long count = std::atol(argv[2]);
  std::mt19937 random(argc == 4 ? static_cast<unsigned>(std::atol(argv[3])) : 2024u);
  auto pick = [&random](int32_t rows) { return std::uniform_int_distribution<int32_t>(0, rows - 1)(random); };

  std::string out;
  out.reserve(1 << 20);
  for (long i = 0; i < count; ++i) {
    if (out.size() >= (1 << 20)) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
    if (symbols) {
      quorvel::MailSymbols s;
      for (uint8_t& symbol : s) symbol = static_cast<uint8_t>(pick(128));
      out += quorvel::Utf8FromShiftJis(quorvel::RenderPassword(s));
      out += '\n';
      continue;
    }
    quorvel::MailFields f;
    f.objective = pick(quorvel::kObjectiveRows);
    f.client = pick(quorvel::kSpeciesRows);
    f.target = pick(quorvel::kSpeciesRows);
    f.item = pick(quorvel::kItemRows);
    f.rewardCode = quorvel::RewardCodeTable[pick(quorvel::kRewardTypeRows)];
    f.rewardItem = pick(quorvel::kItemRows);
    f.rewardArea = f.rewardCode == 9 ? quorvel::AreaCodeTable[pick(quorvel::kRewardAreaRows)] : 0;
    f.mailText = pick(256);
    f.mailId = pick(65536);
    f.dungeon = pick(quorvel::kDungeonRows);
    f.floor = 1 + pick(99);
    out += quorvel::Utf8FromShiftJis(quorvel::RenderPassword(quorvel::EncodeMail(f)));
    out += '\n';
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
