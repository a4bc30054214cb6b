/*
 * Turns property list XML into engine values. pugixml builds the document, PlistReader walks it by
 * recursion, and the first fault stops the walk and gives null for the whole text. The entry
 * points build on each other: a resource name becomes a path, the path a text, the text a root
 * object, and the typed readers then cast that root.
 */
#include "engine/io/PropertyList.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/core/String.h"
#include "engine/core/TextNumber.h"
#include "engine/io/Files.h"
#include "engine/io/ResourceLocator.h"

namespace engine {

namespace {

long lineAt(std::string_view text, std::ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return 1 + std::count(text.begin(), end, '\n');
}

// Turns one parsed document into engine values, remembering the first fault it meets.
class PlistReader {
  public:
    // Keeps only a view, so the text must outlive the reader.
    explicit PlistReader(std::string_view text) : text_(text) {}

    Ref<Object> rootOf(const pugi::xml_document& document) {
        pugi::xml_node top = document.document_element();
        // The plist wrapper is optional. An empty one leaves a null node, whose name pugixml gives
        // as an empty text, so the comparisons below still work and the fault is placed at the
        // wrapper.
        if (std::strcmp(top.name(), "plist") == 0) top = firstElement(top);
        if (!top || (std::strcmp(top.name(), "dict") != 0 && std::strcmp(top.name(), "array") != 0))
            return fail(top ? top : document.document_element(), "the root is no dict or array");
        return value(top, 0);
    }

    std::string fault() const { return fault_; }

  private:
    // Skips comments and the white space between elements, which the parse options keep as text
    // nodes.
    static pugi::xml_node firstElement(pugi::xml_node parent) {
        return parent.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
    }
    static pugi::xml_node nextElement(pugi::xml_node node) {
        do node = node.next_sibling();
        while (node && node.type() != pugi::node_element);
        return node;
    }

    Ref<Object> fail(pugi::xml_node where, const std::string& why) {
        // Only the first fault is kept, since that is where the walk stopped.
        if (fault_.empty())
            fault_ = "line " + std::to_string(lineAt(text_, where.offset_debug())) + ": " + why;
        return nullptr;
    }

    Ref<Object> value(pugi::xml_node node, int depth) {
        // Tested before going deeper, so the input cannot set how far the recursion goes.
        if (depth > PropertyList::maxDepth) return fail(node, "nested too deeply");
        const std::string_view kind = node.name();
        if (kind == "dict") return dictionary(node, depth);
        if (kind == "array") return array(node, depth);
        // Dates and data stay as the text in the file; nothing is decoded.
        if (kind == "string" || kind == "date" || kind == "data")
            return String::create(node.child_value());
        if (kind == "integer") return Number::createInteger(parseInteger(node.child_value()));
        if (kind == "real") return Number::create(parseDouble(node.child_value()));
        if (kind == "true" || kind == "false") return Number::createBoolean(kind == "true");
        return fail(node, "unknown element <" + std::string(kind) + ">");
    }

    Ref<Object> dictionary(pugi::xml_node node, int depth) {
        auto dict = Dictionary::create();
        // Takes elements in pairs. For key a, integer 1, key b, the first round reads a and 1, and
        // the step then moves from 1 to b.
        for (auto key = firstElement(node); key; key = nextElement(key)) {
            if (std::strcmp(key.name(), "key") != 0) return fail(key, "a value without its <key>");
            const auto item = nextElement(key);
            if (!item) return fail(key, "a <key> without its value");
            auto entry = value(item, depth + 1);
            // The inner call has already noted the fault.
            if (!entry) return nullptr;
            dict->set(std::string_view(key.child_value()), std::move(entry));
            // Moves on to the value, so that the loop's own step lands on the next key.
            key = item;
        }
        return dict;
    }

    Ref<Object> array(pugi::xml_node node, int depth) {
        auto list = Array::create();
        for (auto item = firstElement(node); item; item = nextElement(item)) {
            auto entry = value(item, depth + 1);
            if (!entry) return nullptr;
            list->add(std::move(entry));
        }
        return list;
    }

    std::string_view text_;
    std::string fault_;
};

// Whitespace inside <string> is kept; the whitespace between elements is skipped above.
constexpr unsigned parseOptions = pugi::parse_default | pugi::parse_ws_pcdata;

}  // namespace

Ref<Object> PropertyList::parse(std::string_view text, std::string_view origin) {
    const auto name = static_cast<int>(origin.size());
    pugi::xml_document document;
    // The encoding is fixed rather than detected, so the text is not converted and the offsets
    // match the bytes lineAt counts in.
    const auto parsed =
        document.load_buffer(text.data(), text.size(), parseOptions, pugi::encoding_utf8);
    if (!parsed) {
        log("plist: %.*s: line %ld: %s", name, origin.data(), lineAt(text, parsed.offset),
            parsed.description());
        return nullptr;
    }
    PlistReader reader(text);
    auto root = reader.rootOf(document);
    if (!root) log("plist: %.*s: %s", name, origin.data(), reader.fault().c_str());
    return root;
}

Ref<Object> PropertyList::readFile(const std::string& path) {
    // The namespace is needed: the bare name would find this method itself and recurse without
    // end.
    const auto text = engine::readFile(path);
    return text ? parse(*text, path) : nullptr;
}

Ref<Dictionary> PropertyList::readDictionary(const std::string& path) {
    // The temporary Ref lives to the end of the full expression, so the pointer is still valid
    // when the new Ref is built. A root of another kind gives null without a log line.
    return Ref<Dictionary>(dynamic_cast<Dictionary*>(readFile(path).get()));
}

Ref<Array> PropertyList::readArray(const std::string& path) {
    return Ref<Array>(dynamic_cast<Array*>(readFile(path).get()));
}

Ref<Object> PropertyList::readResource(std::string_view name) {
    const auto path = resolveResource(name);
    // A name that does not resolve gives null, just as a failed read does.
    return path ? readFile(*path) : nullptr;
}

}  // namespace engine
