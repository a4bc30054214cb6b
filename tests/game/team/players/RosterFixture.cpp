/*
 * Opens the club window from the hub and finds things in its roster for the tests built on it.
 * Most lookups start at team(), go through roster() to the page of the first tab and read that
 * page's dictionary, so they find nothing while another tab shows. Row buttons are scrolled into
 * view before they are searched for.
 */
#include "RosterFixture.h"

#include "game/data/JsonData.h"
#include "game/social/chat/ChatLoaders.h"
#include "game/social/chat/ChattingPanel.h"
#include "game/team/players/PlayersLoaders.h"
#include "support/SceneSearch.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/ListContainer.h"
#include "ui/widgets/CcbLabelTTF.h"

#include <algorithm>

namespace roster_test {

void RosterTest::startAt(int width, int height) {
    // The base start comes first; the loaders and the two tables must be in place before a test
    // opens the window.
    start(width, height);
    game::registerChatLoaders();
    game::registerPlayersLoaders();
    for (const char* table : {"player_npc_info", "skill"})
        game::JsonData::curDataJson()->load(table);
}

void RosterTest::TearDown() {
    game::ChattingPanel::Destroy();
    // The server is checked because a start that failed may have left none. Its accounts are
    // dropped before the base fixture is torn down.
    if (server) server->forgetAccounts();
    HubTest::TearDown();
}

game::TeamInfoPanel* RosterTest::openTeam() {
    if (!openHub()) return nullptr;
    engine::Node* button = findFirst([](engine::Node* node) {
        const auto* config = ui::configureOf(node);
        return config && config->getName() == "team";
    });
    tap(button);
    // A list that does not fill is reported here but does not stop the test; callers assert on the
    // returned window.
    EXPECT_TRUE(until([&] { return listed("101"); }));
    frames(2);
    return team();
}

// The window is named after the tab it shows: found by its kind.
game::TeamInfoPanel* RosterTest::team() const {
    for (const auto& child : scene->children())
        if (auto* window = dynamic_cast<game::TeamInfoPanel*>(child.get())) return window;
    return nullptr;
}

ui::PanelPage* RosterTest::roster() const {
    game::TeamInfoPanel* open = team();
    return open && open->getNumCurTab() == 0 ? open->getPage() : nullptr;
}

engine::Node* RosterTest::rowButton(std::string_view playerId, std::string_view title) {
    showRow(playerId);
    return support::findFirst(
        roster(),
        [&](engine::Node* node) {
            const auto* config = ui::configureOf(node);
            const engine::Dictionary* row = config ? config->getDictValue() : nullptr;
            // Every row has a button of the same title, so the row's own playerId must match as
            // well.
            return row && row->text("playerId") == playerId && support::showsText(node, title);
        },
        support::Hidden::skipped);
}

void RosterTest::showRow(std::string_view playerId) {
    auto* list = roster() ? roster()->controlNamed<ui::ListContainer>("list") : nullptr;
    const engine::Dictionary* shown = roster() ? roster()->getRootDict() : nullptr;
    engine::TableView* table = list ? list->getTableView() : nullptr;
    if (!table || !shown) return;
    float row = 0;
    // Counts the rows above the player. An unknown id counts them all, and the limit below then
    // leaves the table at its end.
    for (const engine::Dictionary& player : engine::dictionariesOf(shown->array("players"))) {
        if (player.text("playerId") == playerId) break;
        ++row;
    }
    // The first row shows at the lowest offset; each row further down is one row higher.
    const float top = table->minContainerOffset().y;
    // With a lowest offset of -400, the third row gives -400 + 2 * 98 = -204. The minimum keeps
    // the last rows from scrolling past the end.
    const float y = std::min(top + row * kRowHeight, table->maxContainerOffset().y);
    table->setContentOffset({0, y});
    frames(2);
}

bool RosterTest::listed(std::string_view playerId) const {
    auto* list = roster() ? roster()->controlNamed<ui::ListContainer>("list") : nullptr;
    const engine::Dictionary* shown = roster() ? roster()->getRootDict() : nullptr;
    if (!list || !shown) return false;
    for (const engine::Dictionary& player : engine::dictionariesOf(shown->array("players")))
        if (player.text("playerId") == playerId) return true;
    return false;
}

engine::Node* RosterTest::accept() {
    engine::Node* found = nullptr;
    // Each poll overwrites the result, so it is null if the button never shows.
    until([&] { return (found = findText("确 定")) != nullptr; });
    return found;
}

bool RosterTest::containsText(std::string_view fragment) const {
    return findFirst([&](engine::Node* node) {
               auto* label = dynamic_cast<engine::Label*>(node);
               return label && label->string().find(fragment) != std::string::npos;
           }) != nullptr;
}

std::string RosterTest::shownSeats() const {
    const engine::Dictionary* shown = roster() ? roster()->getRootDict() : nullptr;
    return shown ? shown->text("seat") : std::string();
}

}  // namespace roster_test
