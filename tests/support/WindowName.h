// What a window is called in the tests: its layout's name, a tab window by its tab's page,
// and a dialog made in code (a detail opened from a control) by the layout it shows.
#pragma once

#include <string>

#include "ui/page/Panel.h"

namespace support {

inline const std::string& windowName(const ui::Panel& window) {
    return window.getPanelName().empty() ? window.layoutName() : window.getPanelName();
}

}  // namespace support
