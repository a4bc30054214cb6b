// The per-control layout configuration that every layout-bound widget carries beside its
// engine node class: its name on the page, the key path that binds it to the page's data,
// its show and enable conditions, the command it sends with its parameters, the alert that
// asks first and the toast that follows success, what the page does when the command
// finishes, the handlers its layout bound, and an optional particle decoration.
//
// A widget derives from its engine node class first and from this second:
//
//     class CcbButton : public engine::ControlButton, public ControlConfigure, ...
//
// Code that holds a node reaches the configuration through the node's dynamic type
// (configureOf); a node without one is skipped. Widgets override both reloadData forms,
// calling this class's first (add `using ControlConfigure::reloadData;` when overriding one).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/controls/ControlEvent.h"
#include "engine/controls/ControlHandler.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/layout/ControlBinding.h"
#include "ui/text/Conditions.h"
#include "ui/text/DataScope.h"

namespace engine {
class Control;
class LayoutReader;
class Node;
}  // namespace engine

namespace ui {

// A control event that the layout bound by name, kept so that a sub-page can bind the same
// name on its page later.
struct ControlAction {
    static ControlAction create(const engine::ControlBinding& binding);

    engine::ControlHandler handler;  // holds its target weakly
    engine::ControlEvent events = engine::ControlEvent::none;
    std::string actionName;  // as written in the layout
};

// Tag of a control's particle decoration.
inline constexpr int kParticleTag = 9999;

class ControlConfigure {
  public:
    ControlConfigure() = default;
    virtual ~ControlConfigure() = default;
    ControlConfigure(const ControlConfigure&) = delete;
    ControlConfigure& operator=(const ControlConfigure&) = delete;

    // --- what the layout says; an empty text means "not given"
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getKey() const { return key_; }
    virtual void setKey(std::string key) { key_ = std::move(key); }
    // Texts; null when not given.
    engine::Array* getKeys() const { return keys_; }
    virtual void setKeys(engine::Ref<engine::Array> keys) { keys_ = std::move(keys); }
    const std::string& getPanelToOpen() const { return panelToOpen_; }
    void setPanelToOpen(std::string name) { panelToOpen_ = std::move(name); }
    engine::Array* getRelatedControls() const { return relatedControls_; }
    void setRelatedControls(engine::Ref<engine::Array> names) {
        relatedControls_ = std::move(names);
    }
    // Empty when not given; a parsed list is never empty.
    const ConditionList& getShowConditions() const { return showConditions_; }
    void setShowConditions(ConditionList conditions) { showConditions_ = std::move(conditions); }
    const ConditionList& getEnableConditions() const { return enableConditions_; }
    void setEnableConditions(ConditionList conditions) {
        enableConditions_ = std::move(conditions);
    }
    const std::vector<ControlAction>& getActions() const { return actions_; }
    void setActions(std::vector<ControlAction> actions) { actions_ = std::move(actions); }

    // The message id sent when the control is operated; negative: none.
    int getCommand() const { return command_; }
    void setCommand(int command) { command_ = command; }
    bool getCloseWhenFinish() const { return closeWhenFinish_; }
    void setCloseWhenFinish(bool close) { closeWhenFinish_ = close; }
    bool getReloadWhenFinish() const { return reloadWhenFinish_; }
    void setReloadWhenFinish(bool reload) { reloadWhenFinish_ = reload; }
    // Request field -> source name (see PanelPage::parametersFromControl).
    engine::Dictionary* getParameters() const { return parameters_; }
    void setParameters(engine::Ref<engine::Dictionary> parameters) {
        parameters_ = std::move(parameters);
    }
    // Request field -> literal value.
    engine::Dictionary* getOtherParameters() const { return otherParameters_; }
    void setOtherParameters(engine::Ref<engine::Dictionary> parameters) {
        otherParameters_ = std::move(parameters);
    }

    // The confirmation asked before the command is sent; the gold text wins when both are set.
    const std::string& getAlertText() const { return alertText_; }
    void setAlertText(std::string text) { alertText_ = std::move(text); }
    const std::string& getGoldAlertText() const { return goldAlertText_; }
    void setGoldAlertText(std::string text) { goldAlertText_ = std::move(text); }
    engine::Array* getAlertKeys() const { return alertKeys_; }
    void setAlertKeys(engine::Ref<engine::Array> keys) { alertKeys_ = std::move(keys); }
    // The toast shown when the command succeeds.
    const std::string& getAlertSoonText() const { return alertSoonText_; }
    void setAlertSoonText(std::string text) { alertSoonText_ = std::move(text); }
    engine::Array* getAlertSoonKeys() const { return alertSoonKeys_; }
    void setAlertSoonKeys(engine::Ref<engine::Array> keys) { alertSoonKeys_ = std::move(keys); }
    // Key name -> {raw value -> shown text}.
    engine::Dictionary* getAlertSoonReplaces() const { return alertSoonReplaces_; }
    void setAlertSoonReplaces(engine::Ref<engine::Dictionary> map) {
        alertSoonReplaces_ = std::move(map);
    }
    // 0xRRGGBB; 0 when not given.
    int getAlertSoonColor() const { return alertSoonColor_; }
    void setAlertSoonColor(int color) { alertSoonColor_ = color; }

    // --- what the control holds while the screen runs
    // The text an input control offers as a request parameter; nothing when it offers none
    // (an empty text is a value).
    const std::optional<std::string>& getStringValue() const { return stringValue_; }
    void setStringValue(std::optional<std::string> value) { stringValue_ = std::move(value); }
    // The data the control was last given: its alert's, toast's and parameters' data.
    engine::Dictionary* getDictValue() const { return dictValue_; }
    void setDictValue(engine::Ref<engine::Dictionary> data) { dictValue_ = std::move(data); }
    bool getDoParticle() const { return doParticle_; }
    void setDoParticle(bool on) { doParticle_ = on; }
    int getParticleActionType() const { return particleActionType_; }
    void setParticleActionType(int type) { particleActionType_ = type; }

    // --- driving the control
    // Applies the show and enable conditions against the data; a control without conditions
    // keeps its state, and one held off (ControlLocks.h) stays off. Widgets then show their
    // value.
    virtual void reloadData(engine::Dictionary* data);
    // The same against one text (a segment's selection handed to its related controls).
    virtual void reloadData(const std::string& text);
    // Switches the particle decoration: type 0 runs round the edge, 1 circles, others stay.
    virtual void reloadWithParticle(int type, bool on);
    // Keeps a binding the layout made (the control loaders call it for every binding).
    virtual void saveActionData(const engine::ControlBinding& binding);

    // The layout properties of the configuration (names in ConfigureProperties.cpp); each
    // reports whether it took the property.
    virtual bool onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                        std::string_view name, std::string_view value,
                                        engine::LayoutReader& reader);
    virtual bool onHandlePropTypeCheck(engine::Node* node, engine::Node* parent,
                                       std::string_view name, bool value,
                                       engine::LayoutReader& reader);
    virtual bool onHandlePropTypeInteger(engine::Node* node, engine::Node* parent,
                                         std::string_view name, int value,
                                         engine::LayoutReader& reader);

    // The confirmation text, filled from the alert keys and the data; empty without one.
    virtual std::string fullAlertText() const;
    // The toast text, filled from its keys and the data through its replace map.
    virtual std::string fullAlertSoonText() const;

    // The node and control that carry this configuration (null when it is none).
    engine::Node* configuredNode() const;
    engine::Control* configuredControl() const;
    // Where conditions and templates find their values: this control's data, the manager's
    // information, the data of the page that holds the control.
    DataScope dataScope(const engine::Dictionary* data) const;

  private:
    std::string name_, key_, panelToOpen_;
    engine::Ref<engine::Array> keys_, relatedControls_;
    ConditionList showConditions_, enableConditions_;
    std::vector<ControlAction> actions_;
    int command_ = -1;
    bool closeWhenFinish_ = false, reloadWhenFinish_ = false;
    engine::Ref<engine::Dictionary> parameters_, otherParameters_;
    std::string alertText_, goldAlertText_, alertSoonText_;
    engine::Ref<engine::Array> alertKeys_, alertSoonKeys_;
    engine::Ref<engine::Dictionary> alertSoonReplaces_;
    int alertSoonColor_ = 0;
    std::optional<std::string> stringValue_;
    engine::Ref<engine::Dictionary> dictValue_;
    bool doParticle_ = false;
    int particleActionType_ = 0;
};

// The configuration a node carries, or null.
inline ControlConfigure* configureOf(engine::Object* node) {
    return dynamic_cast<ControlConfigure*>(node);
}

}  // namespace ui
