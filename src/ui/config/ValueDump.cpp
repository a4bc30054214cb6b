/*
 * Renders a value tree by recursion: describe picks the form from the value's dynamic type, and
 * the dictionary and array helpers call it back one level deeper for their entries. They append to
 * one shared string, which printObject passes to the log.
 */
#include "ui/config/ValueDump.h"

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/core/String.h"

namespace ui {

namespace {

// The root is depth 0, so depth 32 is still written out and 33 becomes "...". This is what ends
// the recursion on a dictionary that holds itself.
constexpr int kDeepest = 32;
constexpr int kIndent = 4;

void describe(const engine::Object* value, int depth, std::string& out);

void newLine(int depth, std::string& out) {
    out += '\n';
    out.append(static_cast<std::size_t>(depth * kIndent), ' ');
}

void describeDictionary(const engine::Dictionary& dict, int depth, std::string& out) {
    out += '{';
    for (const auto& [key, value] : dict) {
        newLine(depth + 1, out);
        out += key.integer ? std::to_string(key.number) : key.text;
        out += ": ";
        describe(value.get(), depth + 1, out);
    }
    // An empty dictionary stays "{}" on one line; otherwise the closing brace lines up with the
    // line that opened it.
    if (!dict.empty()) newLine(depth, out);
    out += '}';
}

void describeArray(const engine::Array& list, int depth, std::string& out) {
    out += '[';
    for (const auto& item : list) {
        newLine(depth + 1, out);
        describe(item.get(), depth + 1, out);
    }
    if (!list.empty()) newLine(depth, out);
    out += ']';
}

void describe(const engine::Object* value, int depth, std::string& out) {
    if (depth > kDeepest) {
        out += "...";
    } else if (auto* dict = dynamic_cast<const engine::Dictionary*>(value)) {
        describeDictionary(*dict, depth, out);
    } else if (auto* list = dynamic_cast<const engine::Array*>(value)) {
        describeArray(*list, depth, out);
    } else if (auto* text = dynamic_cast<const engine::String*>(value)) {
        // Texts go in without quotes or escapes, so the text "{}" looks like an empty dictionary.
        out += text->text();
    } else if (auto* number = dynamic_cast<const engine::Number*>(value)) {
        out += number->text();
    } else {
        // A null value also ends here, as each dynamic_cast above yields null for it.
        out += value ? "<object>" : "<null>";
    }
}

const std::string dashes(62, '-');

}  // namespace

std::string describeObject(const engine::Object* value) {
    std::string out;
    describe(value, 0, out);
    return out;
}

void printObject(const engine::Object* value) {
    engine::logLine(dashes);
    if (!value) return;
    // The dump is passed as an argument, so a percent sign in the data isn't read as a format.
    engine::log("%s", describeObject(value).c_str());
    engine::logLine(dashes);
}

}  // namespace ui
