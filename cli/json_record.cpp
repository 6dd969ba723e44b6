#include "cli/json_record.h"

#include <nlohmann/json.hpp>

#include "catalogs/catalogs.h"
#include "cli/console_text.h"
#include "cli/verdict_names.h"
#include "codec/mail_report.h"

namespace quorvel {
namespace {

using Json = nlohmann::ordered_json;

Json RowText(const char* const* catalog, int32_t rows, int32_t row) {
  if (row < 0 || row >= rows) return nullptr;
  return Utf8FromCore(catalog[row]);
}

Json NameOrNull(const char* name) { return name != nullptr ? Json(name) : Json(nullptr); }

Json Begin(const JsonOrigin& origin, int status) {
  Json object = Json::object();
  if (origin.line != 0) object["line"] = origin.line;
  if (origin.hasInput) object["input"] = std::string(origin.inputUtf8);
  object["status"] = status;
  return object;
}

void Append(std::string& out, const Json& object) {
  out += object.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
  out += '\n';
}

}  // namespace

void AppendJsonMission(std::string& out, const JsonOrigin& origin, const MissionRecord& record, bool withFields) {
  Json object = Begin(origin, static_cast<int>(record.status));
  object["password"] = Utf8FromCore(record.password);
  if (withFields) {
    const MailFields& f = record.fields;
    object["fields"] = {{"objective", f.objective},   {"specialFlag", f.specialFlag}, {"client", f.client},
                        {"target", f.target},         {"item", f.item},               {"rewardCode", f.rewardCode},
                        {"rewardItem", f.rewardItem}, {"rewardArea", f.rewardArea},   {"mailText", f.mailText},
                        {"mailId", f.mailId},         {"dungeon", f.dungeon},         {"floor", f.floor},
                        {"checksum", f.checksum}};
    object["texts"] = {{"objective", RowText(ObjectiveCatalog, kObjectiveRows, f.objective)},
                       {"client", RowText(SpeciesCatalog, kSpeciesRows, f.client)},
                       {"target", RowText(SpeciesCatalog, kSpeciesRows, f.target)},
                       {"item", RowText(ItemCatalog, kItemRows, f.item)},
                       {"rewardCode", Utf8FromCore(PaymentName(f.rewardCode))},
                       {"rewardItem", RowText(ItemCatalog, kItemRows, f.rewardItem)},
                       {"rewardArea", Utf8FromCore(RewardAreaName(f.rewardArea))},
                       {"dungeon", RowText(DungeonCatalog, kDungeonRows, f.dungeon)}};
  }
  object["verdict"] = {{"accepted", record.verdict.Accepted()},
                       {"refusal", NameOrNull(RefusalName(record.verdict.refusal))},
                       {"note", NameOrNull(NoteName(record.verdict.note))},
                       {"text", Utf8FromCore(record.verdictLine)}};
  Append(out, object);
}

void AppendJsonFailure(std::string& out, const JsonOrigin& origin, int status, std::string_view errorUtf8) {
  Json object = Begin(origin, status);
  object["error"] = std::string(errorUtf8);
  Append(out, object);
}

}  // namespace quorvel
