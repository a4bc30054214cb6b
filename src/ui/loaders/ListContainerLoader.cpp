/*
 * Maps the layout names of a list to its setters; the form list is read through the same table.
 */
#include "ui/loaders/ListContainerLoader.h"

#include <string>

namespace ui {

using L = ListContainer;
using V = std::string_view;

// "cell width" calls setWidth, as the list has no separate cell width entry here. "parent as
// delegate" hands over the check's value, so false is passed as false. Integers have no entries
// and go straight to the engine.
const engine::LoaderTable<ListContainer> kListContainerProperties{
    .floats = {{"cell height", [](L& list, float height) { list.setCellHeight(height); }},
               {"cell width", [](L& list, float width) { list.setWidth(width); }}},
    .checks = {{"auto select", [](L& list, bool on) { list.setAutoSelect(on); }},
               {"parent as delegate", [](L& list, bool on) { list.setParentAsDelegate(on); }},
               {"allow drag cell", [](L& list, bool on) { list.setAllowDragCell(on); }}},
    .strings = {{"ccb", [](L& list, V layout) { list.setCcb(std::string(layout)); }},
                {"selected frame",
                 [](L& list, V file) { list.setSelectedFramePath(std::string(file)); }},
                {"hide with tag", [](L& list, V tag) { list.setHideWithTag(std::string(tag)); }},
                {"empty text", [](L& list, V text) { list.setEmptyText(std::string(text)); }}},
};

}  // namespace ui
