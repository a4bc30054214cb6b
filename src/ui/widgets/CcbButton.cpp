#include "ui/widgets/CcbButton.h"

#include "engine/core/TextNumber.h"
#include "engine/io/Audio.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/Panel.h"

namespace ui {

engine::Ref<CcbButton> CcbButton::create() {
    auto button = engine::Ref<CcbButton>::adopt(new CcbButton());
    return button->init() ? button : nullptr;
}

// The selected member of a segment is the disabled one: the press it sends runs whatever
// the layout bound to it.
void CcbButton::reloadData(engine::Dictionary* data) {
    ControlConfigure::reloadData(data);
    setDictValue(data);
    if (!data || segmentName_.empty() || getKey().empty()) return;
    const int selected = engine::parseInt(textForKeyPath(data, getKey()));
    setEnabled(selected != tag());
    if (!isEnabled()) sendActionsForControlEvents(engine::ControlEvent::touchDown);
}

// A window's modal background and the buttons of a grid row stay silent.
bool CcbButton::clicksAloud() const {
    return tag() != kWindowBackgroundTag && !dynamic_cast<const QuietButtonRow*>(parent());
}

bool CcbButton::touchBegan(engine::Touch& touch) {
    if (isTouchInside(touch) && clicksAloud()) engine::audio().playEffect(kClickSound, false);
    return ControlButton::touchBegan(touch);
}

}  // namespace ui
