// The writing half of PropertyList.
#include <pugixml.hpp>

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/core/String.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

namespace engine {

namespace {

std::string keyText(const Dictionary::Key& key) {
    return key.integer ? std::to_string(key.number) : key.text;
}

bool writeNumber(pugi::xml_node parent, const Number& number) {
    if (number.isBoolean()) {
        parent.append_child(number.boolValue() ? "true" : "false");
        return true;
    }
    parent.append_child(number.isIntegral() ? "integer" : "real").text().set(number.text().c_str());
    return true;
}

bool writeValue(pugi::xml_node parent, const Object& value, int depth);

bool writeDictionary(pugi::xml_node parent, const Dictionary& dict, int depth) {
    auto node = parent.append_child("dict");
    for (const auto& entry : dict) {
        node.append_child("key").text().set(keyText(entry.key).c_str());
        if (!writeValue(node, *entry.value, depth + 1)) return false;
    }
    return true;
}

bool writeArray(pugi::xml_node parent, const Array& list, int depth) {
    auto node = parent.append_child("array");
    for (const auto& item : list)
        if (!writeValue(node, *item, depth + 1)) return false;
    return true;
}

bool writeValue(pugi::xml_node parent, const Object& value, int depth) {
    if (depth > PropertyList::maxDepth) return false;
    if (auto* dict = dynamic_cast<const Dictionary*>(&value))
        return writeDictionary(parent, *dict, depth);
    if (auto* list = dynamic_cast<const Array*>(&value)) return writeArray(parent, *list, depth);
    if (auto* number = dynamic_cast<const Number*>(&value)) return writeNumber(parent, *number);
    if (auto* text = dynamic_cast<const String*>(&value)) {
        parent.append_child("string").text().set(text->c_str());
        return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> PropertyList::serialize(const Object& root) {
    if (!dynamic_cast<const Dictionary*>(&root) && !dynamic_cast<const Array*>(&root)) {
        log("plist: only a dictionary or an array can be the root");
        return std::nullopt;
    }
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    auto plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    if (!writeValue(plist, root, 0)) {
        log("plist: the tree holds a value a property list cannot carry, or is nested too deeply");
        return std::nullopt;
    }
    std::ostringstream out;
    document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

bool PropertyList::writeFile(const std::string& path, const Object& root) {
    const auto text = serialize(root);
    return text && writeFileAtomically(path, *text);
}

}  // namespace engine
