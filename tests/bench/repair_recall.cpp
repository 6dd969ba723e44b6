// Recall of the repair step on a seeded random set: for each kind of mistake, on missions the game
// takes and on random ones, how often the intended mission comes first, is in the first three, and
// is listed at all (among the 20 given), of the texts that need repair. The mission, not the text:
// a candidate keeps what was typed in the symbols that no field reads. A mistake that leaves a whole
// password (a look-alike in an unused symbol, say) needs none: the "whole" column counts those, of
// all texts. Run by hand: repair_recall [texts per cell] [seed].
#include <cstdio>
#include <cstdlib>

#include "codec/decode_mail.h"
#include "repair/password_repair.h"
#include "tests/bench/repair_mistakes.h"

int main(int argc, char** argv) {
  using namespace quorvel;
  using namespace quorvel::bench;
  const int perCell = argc > 1 ? std::atoi(argv[1]) : 2000;
  const auto seed = static_cast<uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 19);
  CMistakeMaker maker(seed);
  std::printf("%d texts per cell, seed %u\n", perCell, seed);
  std::printf("%-8s %-22s %8s %8s %8s %8s %10s\n", "mission", "mistake", "whole", "first", "top 3", "listed", "candidates");
  for (MissionKind mission : {MissionKind::kTaken, MissionKind::kRandom}) {
    for (MistakeKind mistake : kMistakeKinds) {
      int first = 0, top3 = 0, listed = 0, stillValid = 0;
      long candidates = 0;
      for (int i = 0; i < perCell; ++i) {
        const Misread m = maker.Make(mission, mistake);
        const PasswordRepair repair = RepairPassword(m.typed);
        if (repair.outcome == RepairOutcome::kAlreadyValid) {
          ++stillValid;  // the mistake made another whole password: nothing to repair
          continue;
        }
        candidates += repair.candidatesFound;
        const MailFields intended = DecodeMail(m.intended)->fields;
        for (std::size_t r = 0; r < repair.candidates.size(); ++r) {
          if (repair.candidates[r].fields != intended) continue;
          first += r == 0;
          top3 += r < 3;
          ++listed;
          break;
        }
      }
      const double repaired = perCell - stillValid > 0 ? perCell - stillValid : 1;
      std::printf("%-8s %-22s %7.1f%% %7.1f%% %7.1f%% %7.1f%% %10.1f\n", mission == MissionKind::kTaken ? "taken" : "random",
                  MistakeName(mistake), 100.0 * stillValid / perCell, 100 * first / repaired, 100 * top3 / repaired,
                  100 * listed / repaired, static_cast<double>(candidates) / repaired);
    }
  }
  return 0;
}
