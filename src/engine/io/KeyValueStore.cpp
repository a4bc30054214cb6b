/*
 * Answers reads from a dictionary in memory, which values loads from the file on first use. Each
 * setter wraps its value and goes through store, which changes the dictionary first and then
 * writes all of it out. There is no lock, so callers on several threads would have to take turns.
 */
#include "engine/io/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/core/String.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/io/ResourceLocator.h"

namespace engine {

KeyValueStore& KeyValueStore::shared() {
    static KeyValueStore store(
        ResourceLocator::shared().writablePath("settings.plist").value_or(""));
    return store;
}

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {}

Dictionary& KeyValueStore::values() {
    // Runs once. If the file gives no dictionary the store starts empty, and the next change
    // writes over that file.
    if (!values_) {
        if (!path_.empty() && isRegularFile(path_)) values_ = PropertyList::readDictionary(path_);
        if (!values_) values_ = Dictionary::create();
    }
    return *values_;
}

std::string KeyValueStore::getString(std::string_view key, std::string_view fallback) {
    Object* value = values().object(key);
    // The cast also turns a missing key into null. Numbers are answered as text; lists and
    // dictionaries give the fallback.
    if (auto* text = dynamic_cast<String*>(value)) return text->text();
    if (auto* number = dynamic_cast<Number*>(value)) return number->text();
    return std::string(fallback);
}

int KeyValueStore::getInt(std::string_view key, int fallback) {
    // Asking has first tells a stored 0 from a missing key: with a fallback of 5, a stored 0 gives
    // 0.
    return values().has(key) ? values().intValue(key) : fallback;
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) {
    return values().has(key) ? values().boolValue(key) : fallback;
}

bool KeyValueStore::setString(std::string_view key, std::string_view value) {
    return store(key, String::create(std::string(value)));
}

bool KeyValueStore::setInt(std::string_view key, int value) {
    return store(key, Number::createInteger(value));
}

bool KeyValueStore::setBool(std::string_view key, bool value) {
    return store(key, Number::createBoolean(value));
}

bool KeyValueStore::store(std::string_view key, Ref<Object> value) {
    // values also loads the file if need be, so the write below keeps the keys of earlier runs.
    values().set(key, std::move(value));
    if (path_.empty()) {
        log("settings: no writable directory; the change lasts until the game ends");
        return false;
    }
    return PropertyList::writeFile(path_, *values_);
}

}  // namespace engine
