/*
 * Keeps one server entry as a property list in the writable directory: write stores a copy reduced
 * to its texts, and read hands back the dictionary found in the file.
 */
#include "game/login/LastServerStore.h"

#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/io/PropertyList.h"
#include "engine/io/ResourceLocator.h"

namespace game {

namespace {

// Only the entry's texts go into the file; a reply may nest anything.
engine::Ref<engine::Dictionary> textsOf(const engine::Dictionary& entry) {
    auto texts = engine::Dictionary::create();
    for (const auto& [key, value] : entry) {
        // A value that is not a string, such as a nested dictionary, and a value under an integer
        // key are left out of the copy; the caller's entry stays as it is.
        auto* text = dynamic_cast<engine::String*>(value.get());
        if (text != nullptr && !key.integer) texts->set(key.text, text);
    }
    return texts;
}

}  // namespace

engine::Ref<engine::Dictionary> LastServerStore::read() {
    const auto path = engine::ResourceLocator::shared().writablePath(kFileName);
    if (!path) return nullptr;
    return engine::PropertyList::readDictionary(*path);
}

bool LastServerStore::write(const engine::Dictionary& entry) {
    const auto path = engine::ResourceLocator::shared().writablePath(kFileName);
    if (!path) {
        engine::log("the last server cannot be kept: no writable directory");
        return false;
    }
    return engine::PropertyList::writeFile(*path, *textsOf(entry));
}

}  // namespace game
