// The folders of the resource tree that every name is looked up in, in their order. The
// start-up adds them before the logo, whose pictures are found through them; adding them
// again changes nothing.
#pragma once

namespace game {

void addResourceSearchPaths();

}  // namespace game
