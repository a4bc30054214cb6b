/*
 * Walks the class's fields, not the JSON's keys, so the finished dictionary holds a value for
 * every field. Each field goes to scalar or list by its kind, and a list of records calls fill
 * again for its elements. A misfit does not stop the work: it becomes a default plus an entry in
 * problems_, with where_ giving the path.
 */
#include "MessageFiller.h"

#include <algorithm>
#include <utility>

#include "engine/core/Array.h"
#include "engine/core/Number.h"
#include "engine/core/String.h"
#include "engine/core/TextNumber.h"
#include "engine/io/JsonNull.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Number;
using engine::Object;
using engine::Ref;
using engine::String;

constexpr std::string_view kNow = "@now";

bool isList(FieldKind kind) {
    return kind == FieldKind::NumberList || kind == FieldKind::RecordList;
}

std::string numberText(const Number& number) {
    return std::to_string(number.int64Value());
}

}  // namespace

Ref<Dictionary> MessageFiller::fill(const FieldShapes& shapes, const Dictionary* fields) {
    auto out = Dictionary::create();
    for (const auto& field : shapes)
        fillField(*out, field, fields ? fields->object(field.name) : nullptr);
    if (fields) unknownKeys(shapes, *fields);
    return out;
}

void MessageFiller::fillField(Dictionary& out, const FieldShape& field, Object* value) {
    // A JSON null counts as a field left out, so it takes the default without a problem.
    if (dynamic_cast<engine::JsonNull*>(value)) value = nullptr;
    if (isList(field.kind))
        out.set(field.name, list(field, value));
    else
        out.setText(field.name, scalar(field, value));
}

// A number in a text field is written as its digits. A text in a number field passes unchanged
// unless it starts with "@now", which has no special meaning in the other kinds.
std::string MessageFiller::scalar(const FieldShape& field, Object* value) {
    const bool character = field.kind == FieldKind::Character;
    if (auto* number = dynamic_cast<Number*>(value)) {
        // A character field loads the first byte of its text, so a number becomes that byte.
        if (character) return std::string(1, static_cast<char>(number->int64Value()));
        return numberText(*number);
    }
    if (auto* text = dynamic_cast<String*>(value))
        return field.kind == FieldKind::Number ? timeText(text->text()) : text->text();
    if (value) problem(field, character || field.kind == FieldKind::Text ? "a text" : "a number");
    return field.kind == FieldKind::Number ? "0" : "";
}

Ref<Object> MessageFiller::list(const FieldShape& field, Object* value) {
    auto out = Array::create();
    auto* items = dynamic_cast<Array*>(value);
    if (value && !items) problem(field, "a list");
    if (!items) return out;
    // Items are read as numbers under the list's own name, so "@now" works in them too. They
    // bypass fillField, so a null item is reported and becomes "0".
    const FieldShape element{field.name, FieldKind::Number, {}};
    for (const auto& item : *items) {
        if (field.kind == FieldKind::NumberList) {
            out->addText(scalar(element, item.get()));
            continue;
        }
        // An item that is no object still adds a record, all defaults, so later items keep their
        // places.
        auto* record = dynamic_cast<Dictionary*>(item.get());
        if (!record) problem(field, "a list of objects");
        // The path grows only for the nested fill: a bad "id" in the list "items" of class C is
        // reported as "C.items[].id wants a number". Without the reset below, later fields would
        // carry the wrong path.
        const std::string outer = std::exchange(where_, where_ + "." + field.name + "[]");
        out->add(fill(field.record, record));
        where_ = outer;
    }
    return out;
}

// With now_ at 1000, "@now+60" gives "1060".
std::string MessageFiller::timeText(const std::string& text) const {
    if (!text.starts_with(kNow)) return text;
    return std::to_string(now_ + engine::parseInteger(std::string_view(text).substr(kNow.size())));
}

void MessageFiller::unknownKeys(const FieldShapes& shapes, const Dictionary& fields) {
    for (const auto& entry : fields) {
        const bool known = std::any_of(shapes.begin(), shapes.end(), [&](const FieldShape& field) {
            return field.name == entry.key.text;
        });
        if (!known) problems_.push_back(where_ + " has no field \"" + entry.key.text + "\"");
    }
}

void MessageFiller::problem(const FieldShape& field, const char* wanted) {
    problems_.push_back(where_ + "." + field.name + " wants " + wanted);
}

}  // namespace practice
