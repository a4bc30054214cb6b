/*
 * Runs the part of a page that needs no network reply: collecting its controls, handing them data,
 * switching segments, and opening and closing windows. As children are added, addChild files the
 * configurable ones into lists and notes default segment buttons. Once the layout is built,
 * setupOtherSettings takes the related controls out of the main list and applies the default
 * segments, and reloadControls then passes one shared root dictionary to what is left. Handlers
 * bound by layout name lead from a tapped control to a segment change, a related reload or a new
 * window. The window opened last is held in detailPanel_, and closing or destroying the page
 * closes it too.
 */
#include "ui/page/PanelPage.h"

#include <vector>

#include "engine/core/String.h"
#include "engine/layout/SelectorTable.h"
#include "network/ConnectorProxy.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/InfoPanel.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/SegmentButton.h"
#include "ui/page/SubPage.h"

namespace ui {

using engine::Array;
using engine::Control;
using engine::ControlHandler;
using engine::Dictionary;
using engine::Node;
using engine::Object;
using engine::Ref;

namespace {

// The segment of a button that belongs to one, or null.
SegmentButton* segmentOf(Object* node) {
    // A null node passes through as null, so callers need no check of their own. A segment button
    // with an empty segment name counts as an ordinary button.
    auto* segment = dynamic_cast<SegmentButton*>(node);
    return segment && !segment->getSegmentName().empty() ? segment : nullptr;
}

// A snapshot, so that a reload may change the list it came from.
std::vector<Ref<Object>> snapshot(const Array* list) {
    // The copies are strong references, so an object dropped from the list during the loop stays
    // alive until the loop is done. A null list gives an empty snapshot.
    return list ? std::vector<Ref<Object>>(list->begin(), list->end()) : std::vector<Ref<Object>>{};
}

}  // namespace

PanelPage* findPanelPage(const Node* node) {
    for (Node* up = node ? node->parent() : nullptr; up; up = up->parent())
        if (auto* page = dynamic_cast<PanelPage*>(up)) return page;
    return nullptr;
}

Ref<PanelPage> PanelPage::create() {
    auto page = Ref<PanelPage>::adopt(new PanelPage);
    // When init fails the caller gets null, and the half-built page goes with the local reference.
    return page->init() ? page : nullptr;
}

bool PanelPage::init() {
    const bool initialised = Layer::init();
    setTag(kPageTag);
    return initialised;
}

PanelPage::~PanelPage() {
    // What the page asked and is still on its way is answered without it.
    requests_.release();
    // A window already off the scene has no parent and is not closed a second time.
    if (detailPanel_ && detailPanel_->parent()) {
        // The closing window must not tell this page, which is going: an alert's weak hold
        // on its target still reaches the page until the page's last destructor has run.
        if (PanelPage* page = detailPanel_->getPage()) page->setDelegtate(nullptr);
        // Only an alert that still answers to this page loses its target; one pointed at another
        // object keeps it.
        if (auto* alert = dynamic_cast<AlertPanel*>(detailPanel_.get());
            alert && alert->getTarget() == this)
            alert->setTarget(nullptr);
        detailPanel_->close(false);
    }
    // Pairs with the PushCommand calls that setupOtherSettings makes for the required messages.
    ConnectorProxy::Instance()->EraseCommand(this);
}

// --- children

void PanelPage::addChild(Node* child, int zOrder, int tag) {
    // The child's name, segment fields and related controls are read here, once, so they must be
    // set before it is added. A child without ControlConfigure is still drawn, but reloadControls
    // does not reach it and its name cannot be looked up.
    Layer::addChild(child, zOrder, tag);
    if (!child) return;
    if (segmentOf(child)) proceedSegmentedButton(dynamic_cast<Control*>(child));
    if (!firstReloadControls_) firstReloadControls_ = Array::create();
    if (!namedControls_) namedControls_ = Dictionary::create();
    if (auto* config = configureOf(child)) {
        firstReloadControls_->add(child);
        if (!config->getName().empty()) namedControls_->set(config->getName(), child);
    }
    if (auto* subPage = dynamic_cast<SubPage*>(child)) collectSegments(subPage);
}

void PanelPage::collectSegments(Node* child) {
    // The cast is unchecked: the caller must pass a SubPage, as addChild does after its own test.
    // The segment buttons of the sub-page join this page's segments, though they are not direct
    // children.
    auto* subPage = static_cast<SubPage*>(child);
    // Shown once a reload satisfies its conditions.
    if (!subPage->getShowConditions().empty()) subPage->setVisible(false);
    for (const auto& button : snapshot(subPage->getSegments()))
        proceedSegmentedButton(dynamic_cast<Control*>(button.get()));
}

Node* PanelPage::getControlByName(std::string_view name, Node* in) {
    // Unnamed controls have an empty name too, so without this test an empty request would match
    // the first of them.
    if (name.empty()) return nullptr;
    for (const auto& child : (in ? in : this)->children()) {
        const auto* config = configureOf(child.get());
        if (config && config->getName() == name) return child.get();
    }
    return nullptr;
}

// Looks first in the control's direct parent if that is a page, else in this page. If that fails,
// it climbs the unbroken chain of sub-pages: for a control in sub-page B inside sub-page A inside
// page P, outermost ends at A and P is searched. A null control gets only the search of this page.
Node* PanelPage::findControlWithName(Node* control, std::string_view name) {
    auto* parentPage = control ? dynamic_cast<PanelPage*>(control->parent()) : nullptr;
    if (Node* found = (parentPage ? parentPage : this)->getControlByName(name)) return found;
    if (!control) return nullptr;
    Node* outermost = nullptr;
    for (Node* up = control->parent(); dynamic_cast<SubPage*>(up); up = up->parent())
        outermost = up;
    auto* holder = outermost ? dynamic_cast<PanelPage*>(outermost->parent()) : nullptr;
    return (holder ? holder : this)->getControlByName(name);
}

// --- data

void PanelPage::reloadControls(Dictionary* data) {
    // Holds the data for the whole loop, even if a control's reload puts another root dictionary
    // in place. Null data is passed on as well and clears the root.
    const Ref<Dictionary> keep(data);
    setRootDict(keep);
    for (const auto& control : snapshot(firstReloadControls_))
        if (auto* config = configureOf(control.get())) config->reloadData(data);
}

void PanelPage::setupOtherSettings() {
    for (const auto& id : snapshot(requiredMessages_))
        if (auto* text = dynamic_cast<engine::String*>(id.get()))
            ConnectorProxy::Instance()->PushCommand(this, text->intValue(), text->intValue());
    collectRelatedControls();
    // Defaults are applied on the first run only, so a later run keeps the segment the player has
    // chosen.
    if (!segmentsReady_) applyDefaultSegments();
}

// Names are resolved through namedControls_, so a related control must be a named, configurable
// child of this page; other names are skipped. If A names B and B names C, both B and C leave the
// first reload list, since the loop walks a snapshot and B's own names are still read.
void PanelPage::collectRelatedControls() {
    if (!relatedControls_) relatedControls_ = Dictionary::create();
    if (!namedControls_) return;
    std::vector<Ref<Object>> related;
    for (const auto& control : snapshot(firstReloadControls_)) {
        const auto* config = configureOf(control.get());
        if (!config || !config->getRelatedControls()) continue;
        for (const auto& name : *config->getRelatedControls()) {
            auto* text = dynamic_cast<engine::String*>(name.get());
            Object* target = text ? namedControls_->object(text->text()) : nullptr;
            if (!target) continue;
            relatedControls_->set(text->text(), Ref<Object>(target));
            related.emplace_back(target);
        }
    }
    // Reloaded with the data of the control that names them, not with the root data.
    for (const auto& control : related) firstReloadControls_->remove(control.get());
}

void PanelPage::applyDefaultSegments() {
    segmentsReady_ = true;
    if (!segmentsSelectionInfo_) return;
    // Copied first because segmentedButtonAction writes into segmentsSelectionInfo_, the
    // dictionary being walked.
    std::vector<Ref<Object>> defaults;
    for (const auto& entry : *segmentsSelectionInfo_) defaults.push_back(entry.value);
    for (const auto& button : defaults)
        if (auto* control = dynamic_cast<Control*>(button.get()); control && segmentOf(control))
            segmentedButtonAction(control);
}

PanelDelegate* PanelPage::getDelegtate() const {
    return dynamic_cast<PanelDelegate*>(delegtate_.get());
}

void PanelPage::setDelegtate(PanelDelegate* delegate) {
    // A delegate must also be an engine Object; one that is not ends up as null and is not told of
    // anything.
    delegtate_ = dynamic_cast<Object*>(delegate);
}

void PanelPage::finishOperatingControl(Node* node) {
    ScreenHost::current().finishOperatingControl(node);
}

// --- segments and related controls

void PanelPage::proceedSegmentedButton(Control* button) {
    SegmentButton* segment = segmentOf(button);
    if (!segment) return;
    if (!segmentsSelectionInfo_) segmentsSelectionInfo_ = Dictionary::create();
    // Only the default button is recorded. Its related controls are kept under the segment name,
    // so that segmentedButtonAction can lend them to buttons of the segment that have none.
    if (!segment->getDefaultSelect()) return;
    segmentsSelectionInfo_->set(segment->getSegmentName(), Ref<Object>(button));
    const auto* config = configureOf(button);
    if (!config || !config->getRelatedControls()) return;
    if (!segmentsRelatedControlInfo_) segmentsRelatedControlInfo_ = Dictionary::create();
    segmentsRelatedControlInfo_->set(segment->getSegmentName(),
                                     Ref<Object>(config->getRelatedControls()));
}

void PanelPage::segmentedButtonAction(Control* sender) {
    SegmentButton* segment = segmentOf(sender);
    if (!segment) return;
    const Ref<Control> keep(sender);
    // Must run before the new choice is stored below, because it finds the button to release in
    // segmentsSelectionInfo_.
    selectSegment(sender);
    const std::string& name = segment->getSegmentName();
    if (!segmentsSelectionInfo_) segmentsSelectionInfo_ = Dictionary::create();
    segmentsSelectionInfo_->set(name, Ref<Object>(sender));
    auto* config = configureOf(sender);
    if (!config) return;
    // The buttons of a segment share the related controls of its default button.
    if (!config->getRelatedControls() && segmentsRelatedControlInfo_)
        config->setRelatedControls(Ref<Array>(segmentsRelatedControlInfo_->array(name)));
    if (config->getRelatedControls()) reloadRelatedControls(sender);
}

// The chosen button is disabled and, under auto layout, drawn above its siblings; the one
// chosen before is enabled again and takes the chosen one's place in the drawing order.
void PanelPage::selectSegment(Control* button) {
    constexpr int kSelectedZOrder = 5;
    SegmentButton* segment = segmentOf(button);
    const int formerZ = button->zOrder();
    auto* previous = segmentsSelectionInfo_
                         ? segmentsSelectionInfo_->get<Control>(segment->getSegmentName())
                         : nullptr;
    // With the chosen button at z 2 and the former one at 5, the former moves to 2 and the chosen
    // one to 5. When a default is first applied, both are the same button: it is enabled here and
    // disabled below, so the order of these steps leaves it rightly disabled.
    if (SegmentButton* previousSegment = segmentOf(previous)) {
        if (previousSegment->getAutoLayout() && previous->parent())
            previous->parent()->reorderChild(previous, formerZ);
        previous->setEnabled(true);
    }
    button->setEnabled(false);
    if (segment->getAutoLayout() && button->parent())
        button->parent()->reorderChild(button, kSelectedZOrder);
}

void PanelPage::reloadRelatedControls(Control* sender) {
    auto* config = configureOf(sender);
    if (!config || !config->getRelatedControls() || !sender->parent()) return;
    const Ref<Control> keep(sender);
    // Targets are looked up among the sender's siblings, not in namedControls_, so this also works
    // for a button inside a sub-page.
    for (const auto& name : snapshot(config->getRelatedControls())) {
        auto* text = dynamic_cast<engine::String*>(name.get());
        auto* target =
            text ? configureOf(getControlByName(text->text(), sender->parent())) : nullptr;
        if (!target) continue;
        // A segment button hands over its tag as text, so tag 3 gives "3"; any other control hands
        // over its own dictionary.
        if (segmentOf(sender))
            target->reloadData(std::to_string(sender->tag()));
        else
            target->reloadData(config->getDictValue());
    }
}

// --- windows

void PanelPage::openPanel(Control* sender) {
    // Opening may close this page and drop its controls, while the sender is still needed for the
    // last line.
    const Ref<Control> keep(sender);
    auto* config = configureOf(sender);
    Dictionary* data = config ? config->getDictValue() : nullptr;
    const std::string notice = rootDict_ ? rootDict_->text(kNoticePanelKey) : std::string();
    // A window named by the control wins; the notice key in the root dictionary counts only when
    // there is none.
    if (config && !config->getPanelToOpen().empty()) {
        Ref<Panel> panel = Panel::create(config->getPanelToOpen());
        if (panel) openWindow(panel, data);
        afterOpening(panel, config);
    } else if (rootDict_ && rootDict_->string(kNoticePanelKey)) {
        Ref<Panel> panel;
        // Of the two keys known here, the first opens a window and the second is handed to the
        // screen host, which leaves panel null. Other keys open nothing.
        if (notice == "精英赛") panel = Panel::create("elite_main");
        if (notice == "联盟争霸赛") ScreenHost::current().joinLeagueMatch();
        if (panel) openWindow(panel, data);
        afterOpening(panel, config);
    }
    finishOperatingControl(sender);
}

void PanelPage::openWindow(Panel* panel, Dictionary* data) {
    // The new page shows the control's own data, the same object.
    if (data && panel->getPage()) panel->getPage()->reloadControls(data);
    panel->show();
}

void PanelPage::afterOpening(Panel* panel, ControlConfigure* config) {
    // When this page closes, the new window is deliberately not stored: close would find it in
    // detailPanel_ and shut it along with the page.
    if (config && config->getCloseWhenFinish())
        close(false);
    else
        setDetailPanel(panel);
}

void PanelPage::openDetail(Control* sender) {
    const Ref<Control> keep(sender);
    auto* config = configureOf(sender);
    if (config && !config->getPanelToOpen().empty()) {
        if (Ref<InfoPanel> info = InfoPanel::create(config->getPanelToOpen())) {
            // A control without data of its own shows the page's root data.
            Dictionary* data = config->getDictValue() ? config->getDictValue() : rootDict_.get();
            if (info->getPage()) info->getPage()->reloadControls(data);
            info->show();
            info->setLayoutName(config->getPanelToOpen());
            // The accept and cancel actions are called on this page, which is why the destructor
            // clears the target.
            info->setTarget(this);
            info->setAcceptAction(&PanelPage::alertPanelDidFinishAndClose);
            info->setCancelAction(&PanelPage::alertPanelDidClose);
            setDetailPanel(info);
        }
    }
    finishOperatingControl(sender);
}

void PanelPage::setDetailPanel(Panel* panel) {
    // Replaces the window held before without closing it; null just lets go of it.
    detailPanel_ = panel;
    if (panel && panel->getPage()) panel->getPage()->setDelegtate(this);
}

void PanelPage::alertPanelDidFinishAndClose(Object* sender) {
    auto* alert = dynamic_cast<AlertPanel*>(sender);
    // A confirmed command is sent with the control it came from. An alert without a command, such
    // as a plain detail window, reloads the page's data instead.
    if (CommandInfo* command = alert ? alert->getCommand() : nullptr)
        return sendCommand(command->getCommandID(), command->getParameters(),
                           command->getControl());
    loadPageData();
}

void PanelPage::alertPanelDidClose(Object* sender) {
    auto* alert = dynamic_cast<AlertPanel*>(sender);
    CommandInfo* command = alert ? alert->getCommand() : nullptr;
    // The command is not sent, so no reply will enable its control again; that is done here.
    if (Control* control = command ? command->getControl() : nullptr) control->setEnabled(true);
}

void PanelPage::close(bool flag) {
    // Closing the window or leaving the parent may drop the last reference to this page while the
    // method still runs.
    const Ref<PanelPage> keep(this);
    if (detailPanel_ && detailPanel_->parent()) detailPanel_->close(false);
    if (auto* panel = dynamic_cast<Panel*>(parent()))
        panel->close(flag);
    else
        removeFromParent();
}

// --- layout names

ControlHandler PanelPage::resolveControlSelector(Object* target, std::string_view name) {
    // The table is built once and shared by all pages; bind ties an entry to this one. The entries
    // are member pointers, so a screen's override of a virtual handler is reached without a table
    // of its own.
    static const engine::SelectorTable<PanelPage> selectors{
        {"controlAction", &PanelPage::controlAction},
        {"segmentedButtonAction", &PanelPage::segmentedButtonAction},
        {"openPanel", &PanelPage::openPanel},
        {"controlActionNoCall", &PanelPage::controlActionNoCall},
        {"reloadRelatedControls", &PanelPage::reloadRelatedControls},
        {"openDetail", &PanelPage::openDetail},
        {"close", &PanelPage::closeFromLayout},
    };
    return selectors.bind(this, target, name);
}

ControlHandler PanelPage::resolveMenuItemSelector(Object* target, std::string_view name) {
    // Menu items can reach only controlAction through this base.
    static const engine::SelectorTable<PanelPage> selectors{
        {"controlAction", &PanelPage::controlAction},
    };
    return selectors.bind(this, target, name);
}

ControlHandler PanelPage::resolveCallFuncSelector(Object* target, std::string_view name) {
    static const engine::SelectorTable<PanelPage> selectors{
        {"controlAction", &PanelPage::controlAction},
        {"segmentedButtonAction", &PanelPage::segmentedButtonAction},
    };
    return selectors.bind(this, target, name);
}

engine::MemberResult PanelPage::assignMemberVariable(Object*, std::string_view, Node*) {
    return engine::MemberResult::unknown;
}

}  // namespace ui
