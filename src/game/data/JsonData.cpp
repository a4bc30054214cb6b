/*
 * Finds, reads and stores tables by name for the whole process. A packaged table goes from its
 * name to a file name, a resolved path and a parsed root, which is either stored in the registry
 * or handed straight to the caller. JSON text takes a separate way into the same store.
 */
#include "game/data/JsonData.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"
#include "engine/io/PropertyList.h"
#include "engine/io/ResourceLocator.h"

namespace game {

namespace {

engine::Ref<JsonData>& current() {
    static engine::Ref<JsonData> registry;
    return registry;
}

std::string fileNameOf(std::string_view name) {
    // The name is a view and need not end in a zero byte, so its length is passed along.
    return engine::format("%.*s.plist", static_cast<int>(name.size()), name.data());
}

}  // namespace

JsonData* JsonData::curDataJson() {
    if (!current()) create();
    return current();
}

engine::Ref<JsonData> JsonData::create() {
    current() = engine::Ref<JsonData>::adopt(new JsonData());
    return current();
}

engine::Ref<engine::Object> JsonData::readTable(std::string_view name) {
    const std::string file = fileNameOf(name);
    const auto path = engine::resolveResource(file);
    if (!path) {
        engine::log("tables: %s is missing; the screens that read it show nothing", file.c_str());
        return nullptr;
    }
    auto root = engine::PropertyList::readFile(*path);
    if (!root)
        engine::log("tables: %s cannot be read; the screens that read it show nothing",
                    file.c_str());
    return root;
}

engine::Ref<engine::Dictionary> JsonData::readDictionaryTable(std::string_view name) {
    auto root = readTable(name);
    auto* dict = dynamic_cast<engine::Dictionary*>(root.get());
    // A null root was already logged by readTable; this line is for a file that was read but holds
    // another kind of root.
    if (root && !dict)
        engine::log("tables: %.*s.plist holds no dictionary; left out",
                    static_cast<int>(name.size()), name.data());
    // Takes its own reference before root gives up the one that kept the dictionary alive.
    return engine::Ref<engine::Dictionary>(dict);
}

bool JsonData::load(std::string_view name) {
    auto root = readTable(name);
    // Returns before the store is touched, so an earlier table of this name survives.
    if (!root) return false;
    tables_->set(name, std::move(root));
    return true;
}

// Null text is treated like text that does not parse.
void JsonData::load(const engine::String* json, std::string_view name) {
    auto dict = json ? engine::JsonReader::parseDictionary(json->text()) : nullptr;
    if (!dict)
        engine::log("tables: the text for %.*s is no JSON object; %.*s is cleared",
                    static_cast<int>(name.size()), name.data(), static_cast<int>(name.size()),
                    name.data());
    // Runs for a failed parse as well: storing null removes the name.
    tables_->set(name, std::move(dict));
}

}  // namespace game
