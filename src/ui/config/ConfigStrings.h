// Readers of the list and map texts that layout properties carry ("parameters",
// "other parameters", "replaces", "alert soon replaces"). Nothing is trimmed, and a piece
// without its separator is skipped silently: a layout typo costs one entry, not the screen.
#pragma once

#include <string_view>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"

namespace ui {

// "field:source,field2:source2" as a dictionary of texts. A piece that does not split at ":"
// into exactly two parts is skipped; a later key replaces an earlier one. Never null.
engine::Ref<engine::Dictionary> dictFromConfigString(std::string_view text);

// "state=0:off,1:on;grade=1:A" as {state: {0: off, 1: on}, grade: {1: A}}: pieces split at
// ";", each at "=" into a key name and a pair list (parts after the second are ignored). A
// piece without "=" is skipped; null when no piece is left.
engine::Ref<engine::Dictionary> replaceMapFromConfigString(std::string_view text);

}  // namespace ui
