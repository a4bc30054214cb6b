/*
 * Maps the layout names of a grid to its setters for spacing, cell size, selection, scrolling and
 * pictures. A claimed name ends here; other strings, checks and integers are offered to the
 * configuration before the engine.
 */
#include "ui/loaders/GridControlLoader.h"

#include <string>

namespace ui {

using G = GridControl;
using V = std::string_view;

// Floats that are not listed skip the configuration, which is offered no floats. "cells per row"
// is an integer entry, so a value of 4 calls setNumbersOfCellsPerRow(4); the same name given as a
// float would not match it.
const engine::LoaderTable<GridControl> kGridControlProperties{
    .floats = {{"space", [](G& grid, float space) { grid.setSpace(space); }},
               {"cell height", [](G& grid, float height) { grid.setCellHeight(height); }},
               {"cell width", [](G& grid, float width) { grid.setCellWidth(width); }}},
    .integers = {{"cells per row",
                  [](G& grid, int cells) { grid.setNumbersOfCellsPerRow(cells); }}},
    .checks = {{"auto select", [](G& grid, bool on) { grid.setAutoSelect(on); }},
               {"enable scroll", [](G& grid, bool on) { grid.setEnableScroll(on); }},
               {"can select", [](G& grid, bool on) { grid.setCanSelect(on); }},
               {"can horizontal scroll",
                [](G& grid, bool on) { grid.setCanHorizontalScroll(on); }}},
    .strings = {{"ccb", [](G& grid, V layout) { grid.setCcb(std::string(layout)); }},
                {"first cell",
                 [](G& grid, V layout) { grid.setFirstCellCcb(std::string(layout)); }},
                {"cell frame", [](G& grid, V file) { grid.setCellFrame(std::string(file)); }},
                {"cell frame selected",
                 [](G& grid, V file) { grid.setCellFrameSelected(std::string(file)); }}},
};

}  // namespace ui
