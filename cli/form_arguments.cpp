#include "cli/form_arguments.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "catalogs/catalogs.h"
#include "cli/list_choice.h"
#include "form/form_fields.h"

namespace quorvel {
namespace {

const CatalogList kObjectiveList{"--objective", ObjectiveCatalog, kObjectiveRows};
const CatalogList kClientList{"--client", SpeciesCatalog, kSpeciesRows};
const CatalogList kTargetList{"--target", SpeciesCatalog, kSpeciesRows};
const CatalogList kItemList{"--item", ItemCatalog, kItemRows};
const CatalogList kRewardTypeList{"--reward-type", RewardTypeCatalog, kRewardTypeRows};
const CatalogList kRewardItemList{"--reward-item", ItemCatalog, kItemRows};
const CatalogList kRewardAreaList{"--reward-area", RewardAreaCatalog, kRewardAreaRows};
const CatalogList kDungeonList{"--dungeon", DungeonCatalog, kDungeonRows};

class CFormBuilder {
 public:
  CFormBuilder(TextEncoding encoding, FormFromArguments& result) : m_encoding(encoding), m_result(result) {}

  void Row(const std::optional<std::string>& value, const CatalogList& list, int32_t MailFormState::*field) {
    if (!value) return;
    const CoreText text = CoreTextFromConsole(*value, m_encoding);
    if (text.invalid) {
      m_result.errors.push_back(std::string(list.option) + ": the value is not valid UTF-8");
      return;
    }
    const std::string typed = AsTyped(*value);
    RowChoice choice = ChooseRow(list, {text.shiftJis, typed, !text.lost});
    if (!choice.error.empty()) {
      m_result.errors.push_back(std::move(choice.error));
      return;
    }
    m_result.state.*field = choice.row;
  }

  // A typed number: any 32-bit value, as the form's fields take any typed number.
  void Number(const std::optional<std::string>& value, const char* option, int32_t MailFormState::*field) {
    if (!value) return;
    int64_t number = 0;
    const char* const begin = value->data();
    const char* const end = begin + value->size();
    const auto [stop, error] = std::from_chars(begin, end, number);
    if (value->empty() || error == std::errc::invalid_argument || (error == std::errc() && stop != end)) {
      m_result.errors.push_back(std::string(option) + ": \"" + AsTyped(*value) + "\" is not a whole number");
      return;
    }
    if (error != std::errc() || number < std::numeric_limits<int32_t>::min() ||
        number > std::numeric_limits<int32_t>::max()) {
      m_result.errors.push_back(std::string(option) + ": " + AsTyped(*value) + " is out of range -2147483648..2147483647");
      return;
    }
    m_result.state.*field = static_cast<int32_t>(number);
  }

  void Unused(const std::optional<std::string>& value, bool listEnabled, const char* option, const char* why) {
    if (value && !listEnabled) m_result.notes.push_back(std::string(option) + " is not used: " + why);
  }

 private:
  // A value as it may be quoted in a message, which is UTF-8.
  std::string AsTyped(const std::string& value) const {
    return m_encoding == TextEncoding::Utf8 ? value : Utf8FromCore(value);
  }

  TextEncoding m_encoding;
  FormFromArguments& m_result;
};

}  // namespace

bool FormArguments::Any() const {
  return objective || client || target || item || rewardType || rewardItem || rewardArea || dungeon || floor ||
         mailText || mailId;
}

FormFromArguments BuildForm(const FormArguments& a, TextEncoding encoding) {
  FormFromArguments result;
  CFormBuilder builder(encoding, result);
  builder.Row(a.objective, kObjectiveList, &MailFormState::m_nObjective);
  builder.Row(a.client, kClientList, &MailFormState::m_nClient);
  builder.Row(a.target, kTargetList, &MailFormState::m_nTarget);
  builder.Row(a.item, kItemList, &MailFormState::m_nItem);
  builder.Row(a.rewardType, kRewardTypeList, &MailFormState::m_nRewardType);
  builder.Row(a.rewardItem, kRewardItemList, &MailFormState::m_nRewardItem);
  builder.Row(a.rewardArea, kRewardAreaList, &MailFormState::m_nRewardArea);
  builder.Row(a.dungeon, kDungeonList, &MailFormState::m_nDungeon);
  builder.Number(a.floor, "--floor", &MailFormState::m_nFloor);
  if (a.mailText || a.mailId) {
    result.state.m_bHiddenMode = 1;
    result.state.m_nMailText = 0;
    result.state.m_nMailId = 0;
  }
  builder.Number(a.mailText, "--mail-text", &MailFormState::m_nMailText);
  builder.Number(a.mailId, "--mail-id", &MailFormState::m_nMailId);

  // A list that the form switches off keeps its row but does not reach the password.
  const MailFormState& s = result.state;
  builder.Unused(a.target, FieldEnabled(s, FormField::kTarget), "--target", "the form switches the rescue-target list off for this objective");
  builder.Unused(a.item, FieldEnabled(s, FormField::kItem), "--item", "the form switches the item list off for this objective");
  builder.Unused(a.rewardItem, FieldEnabled(s, FormField::kRewardItem), "--reward-item", "the form switches the reward-item list off for this reward type");
  builder.Unused(a.rewardArea, FieldEnabled(s, FormField::kRewardArea), "--reward-area", "the form switches the reward-area list off for this reward type");
  return result;
}

}  // namespace quorvel
