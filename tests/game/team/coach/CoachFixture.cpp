/*
 * Drives the coaching screens by taps, from the hub through the sign-in page and its activity list
 * to the coaching page and its chooser. Each opening step taps a label and then waits for what it
 * should bring up, so the steps have to run in that order. The lookups search the scene afresh and
 * give null or empty text while a page is absent, which lets the waits poll them.
 */
#include "CoachFixture.h"

#include "engine/scene/Label.h"
#include "support/SceneSearch.h"
#include "ui/lists/GridControl.h"
#include "ui/page/InfoPanel.h"

namespace coach_test {

game::CoachPage* CoachTest::openCoaching() {
    if (!openHub()) return nullptr;
    openSignIn();
    tap(findText("活跃度"));
    EXPECT_TRUE(until([&] { return findText("球童捕获") != nullptr; }));
    showLastTasks();
    tap(findText("教练特训"));
    // The page can be open before its data is in, so the wait also needs an exercise name.
    EXPECT_TRUE(until([&] { return coach() && !shown("exerciseName").empty(); }));
    frames(3);
    return coach();
}

// The task list scrolled to its end, where the coaching stands.
void CoachTest::showLastTasks() {
    // The cast is sound because the search accepts only a GridControl with this key, and a failed
    // search stays null for the check below.
    auto* tasks = static_cast<ui::GridControl*>(findFirst([](engine::Node* node) {
        auto* grid = dynamic_cast<ui::GridControl*>(node);
        return grid && grid->getKey() == "livenessInfo";
    }));
    engine::TableView* table = tasks ? tasks->getTableView() : nullptr;
    ASSERT_TRUE(table);
    // The table is moved straight to its furthest offset, and the frames after it let the last
    // cells appear before one is tapped.
    table->setContentOffset({0, table->maxContainerOffset().y});
    frames(2);
}

game::CoachPage* CoachTest::coach() const {
    ui::Panel* open = window(game::CoachPage::kLayout);
    return open ? dynamic_cast<game::CoachPage*>(open->getPage()) : nullptr;
}

std::string CoachTest::shown(std::string_view key) const {
    game::CoachPage* page = coach();
    return page && page->pageData() ? page->pageData()->text(key) : std::string();
}

bool CoachTest::shows(std::string_view key, std::string_view text) {
    return until([&] { return shown(key) == text; });
}

game::CoachChooser* CoachTest::openChooser() {
    tap(findText("选择训练"));
    EXPECT_TRUE(until([&] { return chooser() != nullptr; }));
    frames(3);
    return chooser();
}

game::CoachChooser* CoachTest::chooser() const {
    engine::Node* found = findFirst(
        [](engine::Node* node) { return dynamic_cast<game::CoachChooser*>(node) != nullptr; });
    return static_cast<game::CoachChooser*>(found);
}

void CoachTest::confirm() {
    ASSERT_TRUE(until([&] { return findText("确 定") != nullptr; }));
    tap(findText("确 定"));
}

bool CoachTest::containsText(std::string_view fragment) const {
    return findFirst([&](engine::Node* node) {
               auto* label = dynamic_cast<engine::Label*>(node);
               // Hidden labels are skipped, so text left on a page that is not shown does not
               // count.
               return label && label->isVisible() &&
                      label->string().find(fragment) != std::string::npos;
           }) != nullptr;
}

}  // namespace coach_test
