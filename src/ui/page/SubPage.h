// A configurable group of controls inside a page: the root of a list row or grid cell
// layout, or a block of a page shown, hidden and filled as one. It carries its own
// configuration (name, key, conditions, data) and passes the data it is given to its
// configurable children.
//
// The layout's bindings inside a cell reach the sub-page; on a control's first use the
// sub-page binds that control to the enclosing page's handlers of the same names, once, and
// fires the event again, so cell controls reach the page's operations.
#pragma once

#include <string_view>

#include "engine/controls/Control.h"
#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Layer.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/TimerLabelDelegate.h"

namespace ui {

class SubPage : public engine::Layer,
                public engine::SelectorResolver,
                public ControlConfigure,
                public TimerLabelDelegate {
  public:
    static engine::Ref<SubPage> create();

    using Node::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override;

    // Applies its own conditions, then, while visible, reloads every configurable child
    // except the ignored ones.
    using ControlConfigure::reloadData;
    void reloadData(engine::Dictionary* data) override;

    // The one handler of every binding of the sub-page's layout.
    virtual void controlAction(engine::Control* control, engine::ControlEvent event);

    // Every name resolves to controlAction.
    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override;
    virtual engine::ControlHandler resolveMenuItemSelector(engine::Object* target,
                                                           std::string_view name);
    virtual engine::ControlHandler resolveCallFuncSelector(engine::Object* target,
                                                           std::string_view name);

    // Forwards to the parent page, when the parent is one.
    void timerLabelFinishCountingDown(TimerLabel* label) override;

    // The default-selected segment buttons among the children.
    engine::Array* getSegments() const { return segments_; }
    void setSegments(engine::Ref<engine::Array> segments) { segments_ = std::move(segments); }
    // Names of children the reload skips: every name a child lists as related.
    engine::Array* getIgnoredControls() const { return ignoredControls_; }
    void setIgnoredControls(engine::Ref<engine::Array> names) {
        ignoredControls_ = std::move(names);
    }

  protected:
    SubPage() = default;

  private:
    bool isIgnored(const ControlConfigure& child) const;

    engine::Ref<engine::Array> segments_, ignoredControls_;
};

}  // namespace ui
