// The registry of the packaged tables: every screen looks a table up here by its name
// ("player_npc_info", "item_info", ...). It also keeps the match report being replayed,
// under "report". One registry serves the whole process.
#pragma once

#include <string_view>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/String.h"

namespace game {

class JsonData final : public engine::Object {
  public:
    static constexpr const char* kReport = "report";

    // The current registry, made on first use.
    static JsonData* curDataJson();
    // A new, empty registry that becomes the current one.
    static engine::Ref<JsonData> create();

    // Reads "<name>.plist" through the resource search paths and stores its root, a
    // dictionary or an array, under the name. A missing or broken file is logged and stores
    // nothing, so a table loaded before stays. True when the table was stored.
    bool load(std::string_view name);
    // Stores the JSON object of the text under the name. A text that is no JSON object
    // removes the name, so that no earlier report is taken for this one.
    void load(const engine::String* json, std::string_view name);

    // Typed look-ups: null when the table is absent or of the other kind.
    engine::Object* table(std::string_view name) const { return tables_->object(name); }
    engine::Dictionary* dictionary(std::string_view name) const { return tables_->dict(name); }
    engine::Array* array(std::string_view name) const { return tables_->array(name); }
    std::size_t count() const { return tables_->count(); }

    // The root of "<name>.plist", or null with a log line saying whether it is missing or
    // broken. For the few tables kept outside the registry.
    static engine::Ref<engine::Object> readTable(std::string_view name);
    static engine::Ref<engine::Dictionary> readDictionaryTable(std::string_view name);

  private:
    JsonData() : tables_(engine::Dictionary::create()) {}

    engine::Ref<engine::Dictionary> tables_;
};

}  // namespace game
