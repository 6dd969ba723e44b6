// The reward and area code tables: what a reward-type row and a reward-area row put in a password.
#include "catalogs/catalogs.h"

namespace quorvel {

const int32_t RewardCodeTable[kRewardTypeRows] = {0, 1, 7, 8, 9};
const int32_t AreaCodeTable[kRewardAreaRows] = {10, 14, 35, 36};

}  // namespace quorvel
