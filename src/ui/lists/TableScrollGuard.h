// What the game tells the lists about the screens around them: whether a window opened
// later covers the screen that holds a table (the activities screen keeps its own count of
// windows). The shell installs its implementation; without one nothing is covered.
#pragma once

namespace engine {
class Node;
}

namespace ui {

class TableScrollGuard {
  public:
    virtual ~TableScrollGuard() = default;

    // The installed guard, or one that covers nothing; never null.
    static TableScrollGuard& current();
    // Not owned; null goes back to the default.
    static void install(TableScrollGuard* guard);

    // The screen holds a table (it is the table's grandparent): true when the finger must
    // not scroll it because another window lies above.
    virtual bool isCovered(const engine::Node* screen) {
        (void)screen;
        return false;
    }
};

}  // namespace ui
