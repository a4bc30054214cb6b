/*
 * Turns the key paths found in a node tree into dictionaries that hold unsuitable values at those
 * paths. keyPathsOf collects the dotted paths, and wrongData passes them to one builder per kind
 * of wrong value. place does the nesting, so each value sits where a control would look for it.
 */
#include "WrongData.h"

#include "EachNode.h"

#include <functional>

#include "engine/core/Array.h"
#include "engine/core/String.h"
#include "ui/config/ControlConfigure.h"
#include "ui/config/DictionaryHelpers.h"

namespace layout_check {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Object;
using engine::Ref;

Ref<Object> text(std::string value) {
    return engine::String::create(std::move(value));
}

// One list mixes the kinds an element may have, ending with a 20-digit negative number, which is
// below the 64-bit range.
Ref<Object> listOfEverything() {
    auto list = Array::create();
    list->addText("");
    list->add(Array::create());
    list->add(Dictionary::create());
    list->addText("-99999999999999999999");
    return list;
}

Ref<Object> recordOfNothing() {
    auto record = Dictionary::create();
    record->setText("", "&^#<");
    return record;
}

// The value at the end of the path, the dictionaries on the way made as needed.
void place(Dictionary& data, const std::string& path, const Ref<Object>& value) {
    const auto steps = ui::splitText(path, ".");
    Dictionary* at = &data;
    // Stops before the last step: "a.b.c" walks or makes a and b, and the value then goes under c.
    // A path of one step skips the loop.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        auto* next = at->get<Dictionary>(steps[i]);
        if (!next) {
            auto made = Dictionary::create();
            at->set(steps[i], made);
            // next is a raw pointer, so the new dictionary must already be stored in its parent
            // when made goes out of scope.
            next = made.get();
        }
        at = next;
    }
    if (!steps.empty()) at->set(steps.back(), value);
}

Ref<Dictionary> everyPathHolding(const std::vector<std::string>& paths,
                                 const std::function<Ref<Object>()>& make) {
    auto data = Dictionary::create();
    // make runs once per path, so no two paths share one mutable list or record.
    for (const auto& path : paths) place(*data, path, make());
    return data;
}

// A text where the first step of each path should be a record.
Ref<Dictionary> everyPathCutShort(const std::vector<std::string>& paths) {
    auto data = Dictionary::create();
    // "a.b.c" and "a.d" both come down to the text "cut" under a. front() needs at least one step;
    // keyPathsOf hands over no empty path.
    for (const auto& path : paths) data->setText(ui::splitText(path, ".").front(), "cut");
    return data;
}

}  // namespace

std::vector<std::string> keyPathsOf(engine::Node* root) {
    std::vector<std::string> paths;
    // A path that several nodes read is listed once for each; the builders then just write the
    // same place again.
    eachNode(root, [&](engine::Node* node) {
        auto* config = ui::configureOf(node);
        if (!config) return;
        if (!config->getKey().empty()) paths.push_back(config->getKey());
        if (const Array* keys = config->getKeys())
            for (std::size_t i = 0; i < keys->count(); ++i)
                if (const auto* key = dynamic_cast<engine::String*>(keys->at(i));
                    key && !key->text().empty())
                    paths.push_back(key->text());
    });
    return paths;
}

// The long number, 99999999999999999999, exceeds even the unsigned 64-bit maximum of
// 18446744073709551615.
std::vector<Ref<Dictionary>> wrongData(const std::vector<std::string>& keyPaths) {
    return {
        nullptr,
        Dictionary::create(),
        everyPathHolding(keyPaths, [] { return text("not a number"); }),
        everyPathHolding(keyPaths, [] { return text("99999999999999999999"); }),
        everyPathHolding(keyPaths, listOfEverything),
        everyPathHolding(keyPaths, recordOfNothing),
        everyPathCutShort(keyPaths),
    };
}

}  // namespace layout_check
