#include "ui/page/TabPanel.h"

#include "engine/scene/NineSliceSprite.h"
#include "ui/page/HeaderRule.h"
#include "ui/page/LayoutFile.h"
#include "ui/page/PanelPage.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/TabItem.h"

namespace ui {

using engine::ControlButton;
using engine::Ref;

namespace {

// The tabs (44 points tall) stand on the window's header rule, 100 points below its top
// edge, with the title's band above them; the page begins a little below the rule.
constexpr float kTabLeft = 22, kTabStep = 132, kTabsBelowTop = 56;
constexpr float kPageLeft = 22, kPageBelowTop = 110;
constexpr int kSelectedTabZ = 9;
constexpr engine::Color3B kChosenTitle{0, 0, 0};
// As the theme's tabs: a five-character title keeps its margins.
constexpr float kTabTitleSize = 20;

}  // namespace

engine::Ref<TabPanel> TabPanel::create(engine::Array* tabItems) {
    auto panel = Ref<TabPanel>::adopt(new TabPanel());
    return panel->init(tabItems, kWidth, kHeight) ? panel : nullptr;
}

bool TabPanel::init(engine::Array* tabItems, float width, float height) {
    if (!Panel::init()) return false;
    setContentSize({width, height});
    addBackground({width, height});
    setLoadsPageOnShow(false);  // each tab starts its own page
    addTabCloseButton(height);
    addTitle(height);
    setTabs(tabItems);
    return true;
}

// A second call replaces the tabs: the buttons of the first are taken away.
void TabPanel::setTabs(engine::Array* tabItems) {
    tabItems_ = tabItems;
    dropPage();
    removeTabs();
    showTitle();
    if (!tabItems_) return;
    if (!tabBtnArr_) tabBtnArr_ = engine::Array::create();
    for (std::size_t i = 0; i < tabItems_->count(); ++i)
        addTab(tabItems_->at(i), static_cast<int>(i));
}

void TabPanel::removeTabs() {
    if (!tabBtnArr_) return;
    for (const auto& button : *tabBtnArr_)
        if (auto* node = dynamic_cast<engine::Node*>(button.get())) node->removeFromParent();
    tabBtnArr_->clear();
    currentTab_.reset();
}

// Elements that are no tabs keep their place in the row empty.
void TabPanel::addTab(engine::Object* element, int index) {
    auto* item = dynamic_cast<TabItem*>(element);
    if (!item) return;
    auto button = createButton("tongyong/ty_tab2.png", "tongyong/ty_tab1.png");
    if (!button) return;
    button->setBackgroundForState(engine::NineSliceSprite::create("tongyong/ty_tab1.png"),
                                  engine::ControlState::disabled);
    button->setIgnoreAnchorPointForPosition(false);
    button->setAnchorPoint({0, 1});
    button->setPosition(
        {kTabLeft + kTabStep * static_cast<float>(index), contentSize().height - kTabsBelowTop});
    button->setTitleColorForState(kChosenTitle, engine::ControlState::disabled);
    button->setTitleSizeForState(kTabTitleSize, engine::ControlState::normal);
    button->setTouchPriority(0);
    button->setTitleForState(item->getTitle(), engine::ControlState::normal);
    button->addTarget({this, &TabPanel::tabButtonTapped}, engine::ControlEvent::touchDown);
    tabBtnArr_->add(button);
    addChild(button, kFirstTabTag - index, kFirstTabTag - index);
    if (index == 0) tabButtonTapped(button);
}

bool TabPanel::selectTab(int index) {
    auto* button = dynamic_cast<ControlButton*>(getChildByTag(kFirstTabTag - index));
    if (index < 0 || !button || !tabBtnArr_ || !tabBtnArr_->contains(button)) return false;
    if (button->isEnabled()) tabButtonTapped(button);
    return true;
}

// The old page leaves the window at once and is destroyed at the end of the frame, so a
// handler of that page may switch the tab.
void TabPanel::dropPage() {
    if (PanelPage* page = getPage()) page->removeFromParent();
    setPage(nullptr);
}

void TabPanel::tabButtonTapped(engine::Control* sender) {
    auto* button = dynamic_cast<ControlButton*>(sender);
    if (!button) return;
    if (Ref<ControlButton> previous = currentTab_.lock()) {
        reorderChild(previous, previous->tag());
        previous->setEnabled(true);
    }
    currentTab_ = button;
    reorderChild(button, kSelectedTabZ);
    button->setEnabled(false);
    dropPage();
    numCurTab_ = kFirstTabTag - button->tag();
    showTitle();
    openTabPage();
    ScreenHost::current().finishOperatingControl(button);
}

void TabPanel::openTabPage() {
    if (!tabItems_ || numCurTab_ < 0 || static_cast<std::size_t>(numCurTab_) >= tabItems_->count())
        return;
    auto* item = tabItems_->at<TabItem>(static_cast<std::size_t>(numCurTab_));
    if (!item || item->getPageCcb().empty()) return;
    Ref<engine::Node> root = nodeFromCcb(item->getPageCcb());
    Ref<PanelPage> page = dynamic_cast<PanelPage*>(root.get());
    if (!page) return;
    setPage(page);
    setPanelName(item->getPageCcb());
    page->setIgnoreAnchorPointForPosition(false);
    page->setAnchorPoint({0, 1});
    page->setPosition({kPageLeft, contentSize().height - kPageBelowTop});
    page->setupOtherSettings();
    addChild(page, 1);
    placeHeaderRule(*this);
    loadDataForPage(page);
}

void TabPanel::loadDataForPage(PanelPage* page) {
    page->loadPageData();
}

}  // namespace ui
