/*
 * Builds the list of activities and turns a tap on one into its screen. The first data to arrive
 * is given the entries, kept as the root and handed to the base page; a tap then reads "actId"
 * from the cell's entry and goes through one switch. Many ids open a layout at once, while the
 * elite match, the mascots and the next-day gifts first look at the hub or the shared cache. The
 * guild war sends a request instead, and Callback carries on from the reply.
 */
#include "game/economy/activities/ActivityMainPanel.h"

#include "engine/layout/SelectorTable.h"
#include "game/data/DataDmc.h"
#include "game/economy/signin/AttendancePage.h"
#include "game/hub/MainPanel.h"
#include "game/shell/GuildWarEntry.h"
#include "game/shell/PlatformManager.h"
#include "game/shell/ScreenOpener.h"
#include "protocol/ids/guild_craft.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/GridControl.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/Panel.h"
#include "ui/page/ScreenHost.h"

namespace game {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

namespace {

// Both ends are included in the walk; an activity with a higher id needs the last one raised.
constexpr int kFirstActivity = 1, kLastActivity = 17;
// A gift the server still counts as open has an "isget" below this.
constexpr int kGiftClosed = 2;
// The mark of the third gift while the second is still to come.
constexpr const char* kDayAfterNext = "3";
// The alert in openMascots spells this number out in its text, so the two change together.
constexpr int kMascotLevel = 35;
constexpr const char* kNextDayLayout = "activity_nextawards";

// These four ids have no ActivityId and no case in openActivity, so a cell for them would do
// nothing when tapped.
bool hasCell(int id) {
    return id != 2 && id != 6 && id != 15 && id != 16;
}

bool highlighted(int id, bool eliteOpen) {
    switch (id) {
        case kWelfare:
        case kGroupBuying:
        case kNextDayGifts:
        case kSignIn:
            return true;
        case kEliteMatch:
            return eliteOpen;
        default:
            return false;
    }
}

// With nothing cached yet the cell shows: the gifts may still come.
bool nextDayGiftLeft(const Dictionary* nextDay) {
    if (!nextDay) return true;
    // One gift at 0 or 1 is enough to keep the cell; it goes when the listed gifts all stand at 2
    // or more.
    for (const Dictionary& gift : engine::dictionariesOf(nextDay->array("nextDayGiftList")))
        if (gift.intValue("isget") < kGiftClosed) return true;
    return false;
}

// One number serves as both the tap's target and the picture's name.
Ref<Dictionary> entryOf(int id, bool eliteOpen) {
    auto entry = Dictionary::create();
    entry->setText("actId", std::to_string(id));
    entry->setText("icon", std::to_string(id));
    entry->setText("particle", highlighted(id, eliteOpen) ? "1" : "0");
    return entry;
}

void tellOnly(const char* text) {
    if (auto alert = ui::AlertPanel::create(text)) alert->show();
}

}  // namespace

// Of the 17 ids 13 can have a cell. With the gifts all closed id 11 drops out as well, and 12
// entries remain.
Ref<Array> activityEntries(bool eliteOpen, const Dictionary* nextDay) {
    auto entries = Array::create();
    for (int id = kFirstActivity; id <= kLastActivity; ++id) {
        if (!hasCell(id) || (id == kNextDayGifts && !nextDayGiftLeft(nextDay))) continue;
        entries->add(entryOf(id, eliteOpen));
    }
    return entries;
}

// The cache is shared with the hub: the mark goes on a copy, which replaces it.
Ref<Dictionary> nextDayGiftsToShow(Dictionary* nextDay) {
    Array* gifts = nextDay ? nextDay->array("nextDayGiftList") : nullptr;
    if (!gifts || gifts->empty()) return nullptr;
    // With fewer than three gifts both pointers stay null, and the cache is returned unmarked
    // below.
    Dictionary* second = gifts->count() >= 3 ? gifts->dictAt(1) : nullptr;
    Dictionary* third = second ? gifts->dictAt(2) : nullptr;
    // Gifts at 1, 0, 0 come out as 1, 0, 3. Once marked, the third is no longer 0, so a second
    // pass returns the list as it is.
    if (!third || second->intValue("isget") != 0 || third->intValue("isget") != 0)
        return Ref<Dictionary>(nextDay);
    Ref<Dictionary> marked = third->shallowCopy();
    marked->setText("isget", kDayAfterNext);
    auto list = Array::create();
    // A new list holds the marked copy at index 2 and the cached gifts elsewhere, so the cached
    // list itself is not touched.
    for (std::size_t i = 0; i < gifts->count(); ++i)
        list->add(i == 2 ? Ref<engine::Object>(marked) : Ref<engine::Object>(gifts->at(i)));
    Ref<Dictionary> shown = nextDay->shallowCopy();
    shown->set("nextDayGiftList", list);
    return shown;
}

void ActivityMainPanel::reloadControls(Dictionary* data) {
    // The root doubles as the sign that the list is built. A call with null data leaves it unset,
    // so the next one can still build.
    if (getRootDict() || !data) return;
    const MainPanel* hub = MainPanel::curMainPanel();
    // Without a hub the elite match counts as closed, and its cell is not highlighted.
    const bool eliteOpen = hub && hub->getClassicLock();
    const Dictionary* nextDay = DataDmc::curDataDmc()->dict(DataDmc::kNextDayInfo);
    if (engine::Node* sub = getControlByName("sub"))
        sub->setVisible(ui::ScreenHost::current().guideStatus() >= 1);
    // The entries go into the data before it becomes the root and reaches the base, which is
    // handed this same dictionary.
    data->set("activities", activityEntries(eliteOpen, nextDay));
    setRootDict(Ref<Dictionary>(data));
    PanelPage::reloadControls(data);
    // Under an activity's own window each tile shows whole or not at all.
    auto* window = dynamic_cast<ui::Panel*>(parent());
    if (!window) return;
    // Only direct children are looked at, and the walk over a grid's cells ends at the first index
    // that gives null.
    for (const auto& child : children())
        if (auto* grid = dynamic_cast<ui::GridControl*>(child.get()))
            for (int index = 0; engine::Node* cell = grid->cellAtIndex(index); ++index)
                window->keepPieceWhole(*cell);
}

const engine::SelectorTable<ActivityMainPanel> ActivityMainPanel::selectors{
    {"onSelect", &ActivityMainPanel::onSelect},
    {"onOpen", &ActivityMainPanel::onOpen},
};

void ActivityMainPanel::onSelect(engine::Control* sender) {
    const auto* config = ui::configureOf(sender);
    const Dictionary* entry = config ? config->getDictValue() : nullptr;
    // A control without a configuration or an entry is ignored.
    if (entry) openActivity(entry->intValue("actId"), sender);
}

void ActivityMainPanel::onOpen(engine::Control* sender) {
    // Closing may drop the last reference to this page; this one keeps it alive until the method
    // returns.
    const Ref<ActivityMainPanel> keep(this);
    openScreen("activity_sponsorship");
    finishOperatingControl(sender);
    close(false);
}

void ActivityMainPanel::openActivity(int actId, engine::Control* sender) {
    switch (actId) {
        case kSponsorship:
            openScreen("activity_sponsorship");
            break;
        case kSevenDayTargets:
            openScreen("activity_7daytarget");
            break;
        case kWelfare:
            openScreen("welfare_main");
            break;
        case kEliteMatch:
            openEliteMatch();
            break;
        case kMascots:
            openMascots();
            break;
        case kFund:
            openScreen("activity_fund");
            break;
        case kGroupBuying:
            openScreen("activity_groupbuying");
            break;
        case kFinancialPlans:
            openScreen("activity_financial");
            break;
        case kNextDayGifts:
            openNextDayGifts();
            break;
        case kActivityWebPage:
            PlatformManager::sharedInstance()->showActivityPanel();
            break;
        // Nothing opens yet: the state of the guild war is asked for first, and the reply comes to
        // Callback.
        case kGuildWar:
            sendRequest({msg::GuildCraftCheck, Dictionary::create(), Ref<engine::Control>(sender)});
            break;
        case kCoaches:
            openScreen("coach_main");
            break;
        case kSignIn:
            AttendancePage::NewTab();
            break;
        default:
            break;
    }
}

// The flag is read again at the tap, because the list was built once and the match may have opened
// or closed since.
void ActivityMainPanel::openEliteMatch() {
    const MainPanel* hub = MainPanel::curMainPanel();
    if (hub && hub->getClassicLock())
        openScreen("elite_main");
    else
        tellOnly("精英赛还未开启！每日14点、20点开启！");
}

void ActivityMainPanel::openMascots() {
    const MainPanel* hub = MainPanel::curMainPanel();
    const Dictionary* club = hub ? hub->getRootDict() : nullptr;
    // No hub, or a hub without its data, is treated like a club below the level: 34 gets the
    // alert, 35 goes on.
    if (!club || club->intValue("level") < kMascotLevel) return tellOnly("吉祥物功能35级后开启。");
    const Ref<ActivityMainPanel> keep(this);
    openScreen("mascot_option");
    close(false);
}

void ActivityMainPanel::openNextDayGifts() {
    DataDmc* cache = DataDmc::curDataDmc();
    Ref<Dictionary> shown = nextDayGiftsToShow(cache->dict(DataDmc::kNextDayInfo));
    if (!shown) return;
    // The marked version replaces the cached one, so whoever reads the cache afterwards sees the
    // same marks as the page.
    cache->set(DataDmc::kNextDayInfo, shown);
    // The page merges its replies into its root: it gets a root of its own.
    openScreenWithRoot(kNextDayLayout, shown->shallowCopy());
}

// Every reply passes through the guild war's steps first. Only the Join step sends a further
// request, and the base gets the reply in either case.
int ActivityMainPanel::Callback(int tag, Dictionary* reply, int result) {
    if (followGuildWarEntry(tag, reply, result) == GuildWarStep::Join)
        sendRequest({msg::GuildCraftJoin, Dictionary::create()});
    return PanelPage::Callback(tag, reply, result);
}

}  // namespace game
