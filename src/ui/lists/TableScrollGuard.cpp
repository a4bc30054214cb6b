/*
 * Keeps one guard for the whole program, looked up at every current() call, so an install takes
 * effect at once.
 */
#include "ui/lists/TableScrollGuard.h"

namespace ui {

namespace {
TableScrollGuard defaultGuard;
TableScrollGuard* installedGuard = nullptr;
}  // namespace

TableScrollGuard& TableScrollGuard::current() {
    return installedGuard ? *installedGuard : defaultGuard;
}

void TableScrollGuard::install(TableScrollGuard* guard) {
    installedGuard = guard;
}

}  // namespace ui
