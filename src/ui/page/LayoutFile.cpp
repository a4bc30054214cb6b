/*
 * Turns a layout's name into the path of its packaged file and reads the node tree there, with the
 * theme file named once before the first read.
 */
#include "ui/page/LayoutFile.h"

#include <string>

#include "engine/layout/LayoutReader.h"

namespace ui {

engine::Ref<engine::Node> nodeFromCcb(std::string_view name) {
    // The theme is packaged beside the layouts.
    static const bool themeNamed = [] {
        engine::LayoutReader::setThemeFile(std::string(kLayoutFolder) + "theme.xml");
        return true;
    }();
    (void)themeNamed;
    std::string path(kLayoutFolder);
    path += name;
    // A name with a dot keeps its own extension.
    if (name.find('.') == std::string_view::npos) path += kLayoutExtension;
    engine::LayoutReader reader;
    return reader.readNodeGraph(path);
}

}  // namespace ui
