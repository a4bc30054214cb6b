/*
 * Lets cJSON build its tree, checks what follows the value, and then copies the tree into engine
 * values by recursion. The tree belongs to parse and is freed when it returns, so nothing in the
 * result may point into it. A null from convert means that the depth limit was passed, and it
 * travels up through each level, so no partial result comes out.
 */
#include "engine/io/JsonReader.h"

#include <cjson/cJSON.h>

#include <cmath>
#include <memory>

#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/core/String.h"
#include "engine/io/JsonNull.h"

namespace engine {

namespace {

using JsonTree = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// Whole numbers within 64 bits keep their exact integer; others keep the real and read as
// an integer by truncation.
Ref<Number> numberOf(double value) {
    // As a double this rounds up to 2^63, which does not fit in an int64_t, so the comparison is
    // strict. 3.0 becomes the integer 3, while 2.5 and 1e20 stay real.
    constexpr double limit = 9223372036854775807.0;
    if (std::trunc(value) == value && value > -limit && value < limit)
        return Number::createInteger(static_cast<int64_t>(value));
    return Number::create(value);
}

// Only white space may follow the value: "{} trailing words" is no JSON text.
bool onlyBlankAfter(const char* end, std::string_view text) {
    // Without an end position the whole text counts as read.
    const std::size_t offset = end ? static_cast<std::size_t>(end - text.data()) : text.size();
    // The length of 5 brings the NUL into the set; a plain literal would stop before it. "{} \n"
    // passes, and "{} x" fails at offset 3.
    return text.find_first_not_of(std::string_view(" \t\r\n\0", 5), offset) ==
           std::string_view::npos;
}

Ref<Object> convert(const cJSON* node, int depth);

Ref<Object> convertObject(const cJSON* node, int depth) {
    auto dict = Dictionary::create();
    for (const cJSON* child = node->child; child; child = child->next) {
        auto value = convert(child, depth + 1);
        // A JSON null arrives as a JsonNull object, so this can only be the depth limit.
        if (!value) return nullptr;
        dict->set(std::string_view(child->string ? child->string : ""), std::move(value));
    }
    return dict;
}

Ref<Object> convertArray(const cJSON* node, int depth) {
    auto list = Array::create();
    for (const cJSON* child = node->child; child; child = child->next) {
        auto value = convert(child, depth + 1);
        if (!value) return nullptr;
        list->add(std::move(value));
    }
    return list;
}

Ref<Object> convert(const cJSON* node, int depth) {
    // The root has depth 0, so a number inside 512 nested arrays sits at depth 512 and still
    // passes; one more array around it fails the whole text.
    if (depth > JsonReader::maxDepth) return nullptr;
    if (cJSON_IsObject(node)) return convertObject(node, depth);
    if (cJSON_IsArray(node)) return convertArray(node, depth);
    if (cJSON_IsString(node)) return String::create(node->valuestring ? node->valuestring : "");
    if (cJSON_IsNumber(node)) return numberOf(node->valuedouble);
    if (cJSON_IsBool(node)) return Number::createBoolean(cJSON_IsTrue(node));
    return JsonNull::create();
}

}  // namespace

Ref<Object> JsonReader::parse(std::string_view text) {
    const char* end = nullptr;
    // The false lets cJSON stop after the first value without asking for a NUL, which a view need
    // not have.
    JsonTree tree(cJSON_ParseWithLengthOpts(text.data(), text.size(), &end, false), &cJSON_Delete);
    if (!tree || !onlyBlankAfter(end, text)) {
        const auto offset = end ? end - text.data() : 0;
        log("json: the text does not parse (near byte %td of %zu)", offset, text.size());
        return nullptr;
    }
    auto root = convert(tree.get(), 0);
    if (!root) log("json: the text nests deeper than %d levels", maxDepth);
    return root;
}

Ref<Dictionary> JsonReader::parseDictionary(std::string_view text) {
    auto root = parse(text);
    // The cast gives null both for a failed parse and for a root of another kind, such as a list.
    return Ref<Dictionary>(dynamic_cast<Dictionary*>(root.get()));
}

}  // namespace engine
