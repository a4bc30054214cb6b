/*
 * Learns a class's fields by loading dictionaries into it and reading back what it writes. Each
 * round takes a fresh object and builds its input from the previous round's output: the defaults
 * reveal the keys and lists, one empty element per list reveals the element's fields, and probe
 * texts reveal the scalar kinds. The last output is then turned into field shapes.
 */
#include "MessageShape.h"

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/String.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

// It has to be a digit followed by a non-digit: a bare "7" would read back alike from a number and
// a text.
constexpr const char* kProbe = "7x";

// SetDictionary writes the message into the dictionary, LoadDictionary reads it from one. With
// nothing to load, the result is the class's defaults.
Ref<Dictionary> written(const FreshMessage& fresh, const Dictionary* loaded) {
    auto out = Dictionary::create();
    fresh([&](AcProtocol& message) {
        if (loaded) message.LoadDictionary(*loaded);
        message.SetDictionary(*out);
    });
    return out;
}

FieldKind scalarKind(const std::string& readBack) {
    if (readBack == kProbe) return FieldKind::Text;
    return readBack == "7" ? FieldKind::Number : FieldKind::Character;
}

// Every list holding one empty element: its element shows whether it is a record.
Ref<Dictionary> withOneElement(const Dictionary& defaults) {
    // A shallow copy is enough: lists are replaced in the copy, not changed, so the defaults stay
    // as they were.
    auto probe = defaults.shallowCopy();
    for (const auto& entry : defaults) {
        if (!dynamic_cast<Array*>(entry.value.get())) continue;
        auto list = Array::create();
        list->add(Dictionary::create());
        probe->set(entry.key.text, list);
    }
    return probe;
}

Ref<Dictionary> probedFields(const Dictionary& keys) {
    auto probe = Dictionary::create();
    for (const auto& entry : keys) probe->setText(entry.key.text, kProbe);
    return probe;
}

// Every scalar and every element field set to the probe text.
Ref<Dictionary> withProbeTexts(const Dictionary& elements) {
    auto probe = Dictionary::create();
    for (const auto& entry : elements) {
        auto* list = dynamic_cast<Array*>(entry.value.get());
        if (!list) {
            probe->setText(entry.key.text, kProbe);
            continue;
        }
        auto items = Array::create();
        // An element that came back as an object has fields of its own to probe; any other is
        // probed as a plain value.
        if (auto* record = list->dictAt(0))
            items->add(probedFields(*record));
        else
            items->addText(kProbe);
        probe->set(entry.key.text, items);
    }
    return probe;
}

FieldShape shapeOf(const Dictionary::Entry& entry) {
    FieldShape field{entry.key.text, FieldKind::Number, {}};
    auto* list = dynamic_cast<Array*>(entry.value.get());
    if (!list) {
        auto* text = dynamic_cast<engine::String*>(entry.value.get());
        field.kind = text ? scalarKind(text->text()) : FieldKind::Text;
        return field;
    }
    const Dictionary* record = list->dictAt(0);
    field.kind = record ? FieldKind::RecordList : FieldKind::NumberList;
    if (record)
        for (const auto& recordEntry : *record) field.record.push_back(shapeOf(recordEntry));
    return field;
}

}  // namespace

FieldShapes probeShape(const FreshMessage& fresh) {
    const auto defaults = written(fresh, nullptr);
    const auto elements = written(fresh, withOneElement(*defaults));
    const auto probed = written(fresh, withProbeTexts(*elements));
    FieldShapes shapes;
    for (const auto& entry : *probed) shapes.push_back(shapeOf(entry));
    return shapes;
}

}  // namespace practice
