/*
 * Defines the tables that the loaders of TextField and ChatLabel take as template arguments,
 * pairing each property name with a captureless lambda that calls the widget's setter.
 * Then::passOn marks the entries whose value goes on to the base loader as well.
 */
#include "ui/loaders/TextFieldLoader.h"

#include <string>

#include "ui/config/ConfigStrings.h"

namespace ui {

using V = std::string_view;
using engine::Then;

// The extern declaration in the header gives this const table external linkage, so the loader type
// names the same table wherever it is used. Without passOn, these names stop at the widget.
const engine::LoaderTable<TextField> kTextFieldProperties{
    .integers = {{"font size", [](TextField& field, int size) { field.setFontSize(size); }},
                 {"length",
                  [](TextField& field, int characters) { field.setLengthLimit(characters); }}},
    .strings = {{"bg", [](TextField& field, V picture) { field.initWithFile(picture); }}},
};

const engine::LoaderTable<ChatLabel> kChatLabelProperties{
    .integers = {{"font size", [](ChatLabel& label, int size) { label.SetFont(size, "Helvetica"); },
                  Then::passOn}},
    .strings = {{"format", [](ChatLabel& label, V text) { label.setFormat(std::string(text)); },
                 Then::passOn},
                {"enter string",
                 [](ChatLabel& label, V marker) { label.setBreakMarker(std::string(marker)); },
                 Then::passOn},
                {"replaces",
                 [](ChatLabel& label, V text) {
                     label.setReplaces(replaceMapFromConfigString(text));
                 },
                 Then::passOn}},
};

}  // namespace ui
