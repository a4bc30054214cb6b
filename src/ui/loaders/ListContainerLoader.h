// Loads lists ("ListContainer", and "FormList" through FormListLoader): "cell height" and
// "cell width" (floats), "auto select", "parent as delegate" and "allow drag cell"
// (checks), "ccb", "selected frame", "hide with tag" and "empty text" (strings). Other names
// go on as for every configurable control.
#pragma once

#include "engine/layout/NodeLoader.h"
#include "engine/layout/TableLoader.h"
#include "ui/lists/FormList.h"
#include "ui/lists/ListContainer.h"
#include "ui/loaders/CcbControlLoader.h"

namespace ui {

extern const engine::LoaderTable<ListContainer> kListContainerProperties;
using ListContainerLoader =
    engine::TableLoader<ListContainer, CcbControlLoader<>, kListContainerProperties>;
using FormListLoader = engine::LoaderFor<FormList, ListContainerLoader>;

}  // namespace ui
