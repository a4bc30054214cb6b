/*
 * Keeps one program-wide list of held controls with a lock count for each. The first lock adds an
 * entry, further ones raise its count, and the control is enabled again when the last is released,
 * so each lockControl() needs its own unlockControl().
 */
#include "ui/page/ControlLocks.h"

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace ui {

namespace {

struct Lock {
    engine::WeakRef<engine::Control> control;
    int count = 0;
};

// Few controls are held at once: a short list, its gone entries dropped as it is used.
std::vector<Lock>& locks() {
    static std::vector<Lock> held;
    std::erase_if(held, [](const Lock& lock) { return !lock.control; });
    return held;
}

// The result points into the vector, so it holds only until the list is next changed; even a call
// to locks() may drop entries.
Lock* find(const engine::Control* control) {
    auto& held = locks();
    const auto found = std::find_if(
        held.begin(), held.end(), [&](const Lock& lock) { return lock.control.get() == control; });
    return found == held.end() ? nullptr : &*found;
}

}  // namespace

void lockControl(engine::Control* control) {
    if (!control) return;
    // Repeated for a control already held, in case other code enabled it in between.
    control->setEnabled(false);
    if (Lock* lock = find(control)) {
        ++lock->count;
        return;
    }
    locks().push_back({engine::WeakRef<engine::Control>(control), 1});
}

void unlockControl(engine::Control* control) {
    Lock* lock = control ? find(control) : nullptr;
    if (!lock) return;
    // With two locks the first release leaves 1 and stops here; the second reaches 0 and frees the
    // control.
    if (--lock->count > 0) return;
    // Erased before enabling, so that isControlLocked() already answers false while setEnabled()
    // runs. The lock pointer must not be used after this.
    std::erase_if(locks(), [&](const Lock& held) { return held.control.get() == control; });
    control->setEnabled(true);
}

bool isControlLocked(const engine::Control* control) {
    return control && find(control) != nullptr;
}

void enableUnlessLocked(engine::Control* control, bool enabled) {
    if (control) control->setEnabled(enabled && !isControlLocked(control));
}

}  // namespace ui
