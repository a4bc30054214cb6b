// Reading the layout file of a screen, dialog, card or cell by its name.
#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace ui {

// Where the packaged layouts are, and their extension.
inline constexpr std::string_view kLayoutFolder = "ui/Resources/ccbi/";
inline constexpr std::string_view kLayoutExtension = ".xml";

// The root of the layout of that name (given without folder and extension), read with the
// shared loader library; its pages and sub-pages resolve the handler names in it. Null when
// the file is missing or does not read.
engine::Ref<engine::Node> nodeFromCcb(std::string_view name);

}  // namespace ui
