// A readable dump of a value tree (dictionaries, arrays, texts, numbers) for the log, the
// quickest way to see what a reply or a screen's data really holds.
#pragma once

#include <string>

#include "engine/core/Object.h"

namespace ui {

// The tree as indented text: "{ }" around dictionaries, "[ ]" around arrays, one entry a
// line. Nesting deeper than 32 levels (only a dictionary that holds itself goes that deep)
// shows as "...".
std::string describeObject(const engine::Object* value);

// Writes a dashed line, then, for a value, its dump and a second dashed line, to the
// engine's log.
void printObject(const engine::Object* value);

}  // namespace ui
