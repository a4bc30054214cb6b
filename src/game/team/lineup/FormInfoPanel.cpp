/*
 * Sets up the line-up screen, keeps the pointer through which other pages find it, and feeds the
 * current tab's page from the shared model. init asks for the form list, and until a reply has
 * filled the model, loadDataForPage leaves the page alone. After that, each load starts an empty
 * card array, selects the quarter in the model and reloads the page, whose cards enter themselves
 * again through addCard.
 */
#include "game/team/lineup/FormInfoPanel.h"

#include "game/data/DataDmc.h"
#include "game/data/JsonData.h"
#include "game/data/StaticGameData.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/formation.h"
#include "protocol/ids/mascot.h"
#include "ui/page/PanelPage.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/TabItem.h"
#include "ui/widgets/CcbSprite.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

// A plain pointer that does not keep the screen alive; init sets it and the destructor clears it.
FormInfoPanel* current = nullptr;

constexpr const char* kSections[] = {"第一节", "第二节", "第三节", "第四节", "加时赛"};
constexpr float kAutoOpenInterval = 0.5f;

}  // namespace

Ref<FormInfoPanel> FormInfoPanel::create() {
    auto panel = Ref<FormInfoPanel>::adopt(new FormInfoPanel());
    return panel->init() ? panel : nullptr;
}

FormInfoPanel* FormInfoPanel::curFormInfoPanel() {
    return current;
}

bool FormInfoPanel::init() {
    current = this;
    // addCard and the touch handlers use the array without a null check, so it is made before
    // anything else is built.
    arr1_ = engine::Array::create();
    if (!TabPanel::init(ui::TabItem::list(kSections, kPageLayout), kWidth, kHeight)) return false;
    // The tabs name the quarters; the window is the hub's line-up.
    setTitle(kTitle);
    auto fields = Dictionary::create();
    fields->setText("repairType", "1");
    request(msg::FormList, fields);
    ConnectorProxy::Instance()->PushCommand(this, msg::FormBuyPresents, msg::FormBuyPresents);
    setTouchPriority(kTouchPriority);
    // The list must receive the touch as well, because liftReserve waits for the list's own press
    // selection.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    // Read once and kept for the screen's life. While set, touchMoved ignores a drag unless the
    // touch began on the guide's control.
    guideLock_ = ui::ScreenHost::current().guideStatus() > 0;
    return true;
}

FormInfoPanel::~FormInfoPanel() {
    ConnectorProxy::Instance()->EraseCommand(this);
    // A newer screen may have taken the pointer already, and its entry must survive this
    // destructor.
    if (current == this) current = nullptr;
}

void FormInfoPanel::close(bool flag) {
    setTouchEnabled(false);
    TabPanel::close(flag);
}

void FormInfoPanel::addCard(FormPlayerCard* card) {
    if (card && !arr1_->contains(card)) arr1_->add(Ref<FormPlayerCard>(card));
}

void FormInfoPanel::loadDataForPage(ui::PanelPage* page) {
    if (!model_.hasData() || !page) return;
    // Cards of the previous load must not be found by cardAt, so the array is replaced, not
    // extended.
    arr1_ = engine::Array::create();
    // The flag is set while a dropped reserve awaits its answer; loads in that time do not ask for
    // the mascots again.
    if (!skipMascotReload_) updateMascotList();
    const Dictionary* role = DataDmc::curDataDmc()->getRoleInfo();
    model_.loadQuarter(getNumCurTab(), JsonData::curDataJson()->dictionary("setting_tactics"),
                       role ? role->text("presentNums") : std::string());
    // dropOn clears this when it sends an exchange, and dropCard sends no other until a load has
    // set it again.
    isReload_ = true;
    reloadMascotInfo();
    page->reloadControls(model_.root());
}

void FormInfoPanel::reloadPage() {
    loadDataForPage(getPage());
}

void FormInfoPanel::updateMascotList() {
    request(msg::MascotList);
}

void FormInfoPanel::reloadMascotInfo() {
    if (!model_.updateMascotIcon(getNumCurTab())) return;
    auto* page = getPage();
    if (auto* sprite = page ? page->controlNamed<ui::CcbSprite>("mascotname") : nullptr) {
        sprite->setVisible(true);
        sprite->reloadData(model_.root());
    }
}

void FormInfoPanel::showMascotName() {
    auto* page = getPage();
    if (auto* sprite = page ? page->getControlByName("mascotname") : nullptr)
        sprite->setVisible(true);
}

// Polls every half second: data that arrives 0.7 s after the call is noticed at the second tick,
// about 1.0 s.
void FormInfoPanel::autoOpenPanel() {
    schedule(&FormInfoPanel::autoOpen, kAutoOpenInterval);
}

void FormInfoPanel::autoOpen(float) {
    if (!model_.hasData()) return;
    // The timer stops at the first tick with data, even if the page lacks the control, so opening
    // is tried once.
    unschedule(&FormInfoPanel::autoOpen);
    auto* page = getPage();
    if (auto* opener = page ? page->controlNamed<engine::Control>("squad_tractics2") : nullptr)
        page->openPanel(opener);
}

void FormInfoPanel::send(LineupRequest made, ui::WhenBusy whenBusy) {
    requests_.send({made.id, made.fields, nullptr, std::move(made.undo), whenBusy});
}

void FormInfoPanel::request(int id, Ref<Dictionary> fields) {
    send({id, fields ? fields : Dictionary::create(), {}});
}

}  // namespace game
