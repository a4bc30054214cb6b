// The data a layout is reloaded with to show that no server answer can break it: none, an
// empty dictionary, and dictionaries in which every key path that the layout's controls
// read holds a value of another kind (a text where a list or a record belongs, a list where
// a text belongs, a record, a number past every range) or is cut short by a text where the
// path goes on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace layout_check {

// Every key path that the configurable nodes of the tree read: their keys and key lists.
std::vector<std::string> keyPathsOf(engine::Node* root);

// The data sets, the first of them null.
std::vector<engine::Ref<engine::Dictionary>> wrongData(const std::vector<std::string>& keyPaths);

}  // namespace layout_check
