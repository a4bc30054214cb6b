// Touches the system takes away (a call, a system gesture, the window losing the mouse):
// every control puts back what the press changed, fires nothing a lift would have fired,
// and takes the next touch as if nothing had happened.
#include <gtest/gtest.h>

#include <vector>

#include "ControlsFixture.h"
#include "engine/controls/ControlButton.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/TableView.h"

namespace {

using namespace engine;

// Writes down every event of the controls it listens to.
struct Recorder : Object {
    void heard(Control*, ControlEvent event) { events.push_back(event); }
    void listenTo(Control& control) {
        control.addTarget(ControlHandler(this, &Recorder::heard), ControlEvent::touchUpInside |
                                                                      ControlEvent::touchUpOutside |
                                                                      ControlEvent::touchCancel);
    }
    std::vector<ControlEvent> events;
};

// Twenty rows of 50 points; it counts taps and the highlight's comings and goings.
struct Rows : TableViewDataSource, TableViewDelegate {
    Size tableCellSizeForIndex(TableView*, std::size_t) override { return {300, 50}; }
    Ref<TableViewCell> tableCellAtIndex(TableView* table, std::size_t) override {
        Ref<TableViewCell> cell = table->dequeueCell();
        return cell ? cell : TableViewCell::create();
    }
    std::size_t numberOfCellsInTableView(TableView*) override { return 20; }
    void tableCellTouched(TableView*, TableViewCell*) override { ++taps; }
    void tableCellHighlight(TableView*, TableViewCell*) override { ++lit; }
    void tableCellUnhighlight(TableView*, TableViewCell*) override { --lit; }
    int taps = 0, lit = 0;
};

class CancelledTouch : public testing_controls::ControlsFixture {
  protected:
    void cancel() { touches().cancelAll(); }
    // A button at the centre of the screen whose events the recorder hears.
    Ref<ControlButton> listenedButton() {
        auto button = ControlButton::create("挑战", "", 22);
        button->setPreferredSize({160, 52});
        button->setPosition({480, 320});
        scene->addChild(button);
        recorder->listenTo(*button);
        return button;
    }
    Ref<Recorder> recorder = make<Recorder>();
};

TEST_F(CancelledTouch, AButtonFiresNoTapAndComesBackToRest) {
    auto button = listenedButton();
    down({480, 320});
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_GT(button->scale(), 1) << "zoomed while pressed";
    cancel();
    up({480, 320});  // a lift after the cancel belongs to no touch
    EXPECT_EQ(recorder->events, std::vector{ControlEvent::touchCancel});
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(button->scale(), 1);

    tap({480, 320});
    EXPECT_EQ(recorder->events,
              (std::vector{ControlEvent::touchCancel, ControlEvent::touchUpInside}));
}

TEST_F(CancelledTouch, AScrollPulledPastItsEndSettlesBackAndDoesNotGlide) {
    auto view = ScrollView::create({300, 200});
    view->setDirection(ScrollDirection::vertical);
    view->setContainerSize({300, 1000});
    view->setContentOffset({0, -800});
    view->setPosition({100, 100});
    scene->addChild(view);
    down({200, 250});
    for (int y = 230; y >= 150; y -= 20) {
        move({200, static_cast<float>(y)});
        frames(1);
    }
    EXPECT_LT(view->contentOffset().y, -800) << "pulled past the top";
    cancel();
    EXPECT_FALSE(view->isDragging());
    frames(30);
    EXPECT_EQ(view->contentOffset().y, -800);
    EXPECT_FALSE(view->isGliding());

    drag({200, 150}, {200, 250}, 4);
    EXPECT_GT(view->contentOffset().y, -800) << "the next drag scrolls";
}

TEST_F(CancelledTouch, ATableSelectsNoRowAndTakesTheNextTap) {
    Rows rows;
    auto table = TableView::create(&rows, {300, 200});
    table->setTableDelegate(&rows);
    table->setVerticalFillOrder(FillOrder::topDown);
    table->setPosition({100, 100});
    scene->addChild(table);
    down({150, 280});
    EXPECT_EQ(rows.lit, 1);
    cancel();
    up({150, 280});
    EXPECT_EQ(rows.lit, 0) << "the row is unhighlighted";
    EXPECT_EQ(rows.taps, 0);

    tap({150, 280});
    EXPECT_EQ(rows.taps, 1);
}

TEST_F(CancelledTouch, AnEditBoxOpensNoKeyboard) {
    auto box = EditBox::create({240, 48}, nullptr);
    box->setPosition({480, 320});
    scene->addChild(box);
    recorder->listenTo(*box);
    down({480, 320});
    cancel();
    up({480, 320});
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(director().textInput(), nullptr);
    EXPECT_FALSE(box->isHighlighted());
    EXPECT_EQ(recorder->events, std::vector{ControlEvent::touchCancel});

    tap({480, 320});
    EXPECT_TRUE(box->isEditing());
    box->closeKeyboard();
}

// A press that loses its button to a closing window leaves the button free for the next
// touch when the window comes back.
TEST_F(CancelledTouch, AButtonTakenOffMidPressTakesTouchesWhenItComesBack) {
    auto button = listenedButton();
    down({480, 320});
    button->removeFromParent();
    up({480, 320});
    EXPECT_EQ(recorder->events, std::vector{ControlEvent::touchCancel});
    EXPECT_FALSE(button->isHighlighted());

    scene->addChild(button);
    tap({480, 320});
    EXPECT_EQ(recorder->events,
              (std::vector{ControlEvent::touchCancel, ControlEvent::touchUpInside}));
}

}  // namespace
