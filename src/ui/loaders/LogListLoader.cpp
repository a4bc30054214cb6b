#include "ui/loaders/LogListLoader.h"

#include <cstdint>
#include <string>

#include "engine/core/TextNumber.h"
#include "ui/config/DictionaryHelpers.h"

namespace ui {

namespace {

// "r,g,b" in decimal, each taken as its low byte; fewer than three parts change nothing.
void setColour(LogList& list, std::string_view text) {
    const auto parts = splitText(text, ",");
    if (parts.size() < 3) return;
    auto byte = [&](std::size_t i) { return static_cast<uint8_t>(engine::parseInt(parts[i])); };
    list.setTextColor(engine::Color3B{byte(0), byte(1), byte(2)});
}

}  // namespace

const engine::LoaderTable<LogList> kLogListProperties{
    .floats = {{"cell height", [](LogList& list, float height) { list.setCellHeight(height); }}},
    .strings = {{"format", [](LogList& list,
                              std::string_view format) { list.setFormat(std::string(format)); }},
                {"color", setColour}},
};

}  // namespace ui
