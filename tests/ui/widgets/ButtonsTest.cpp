/*
 * Exercises plain, switch and stepping buttons with simulated touches and with data reloads. The
 * fixture puts titled buttons of a fixed size into the scene, and counters attached to a control's
 * events record what it sent. Touches and time are driven through the widget fixture's helpers, so
 * a test can press, wait and release at chosen moments, and the sounds played are read back from
 * the fixture.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "support/TextDictionary.h"
#include "ui/page/Panel.h"
#include "ui/widgets/CcbButton.h"
#include "ui/widgets/IncreaseButton.h"
#include "ui/widgets/SwitchButton.h"

namespace {

using engine::ControlEvent;

// Counts the events a control sends.
class Counter : public engine::Object {
  public:
    // The constructor is private, so a counter is made here and held by a Ref.
    static engine::Ref<Counter> create() { return engine::Ref<Counter>::adopt(new Counter()); }
    void count(engine::Control*) { ++events; }
    void listenTo(engine::Control& control, ControlEvent event) {
        control.addTarget(engine::ControlHandler(this, &Counter::count), event);
    }
    int events = 0;

  private:
    Counter() = default;
};

class ButtonsTest : public testing_widgets::WidgetFixture {
  protected:
    // The template parameter keeps the button's own type for the caller. The position is in the
    // parent's coordinates, and a null parent means the scene. Buttons placed side by side must be
    // further apart than the 120 width, as the 130 step of the segment test is, or a tap could
    // meet the wrong one.
    template <class Button>
    engine::Ref<Button> place(engine::Ref<Button> button, engine::Vec2 at,
                              engine::Node* parent = nullptr) {
        button->setTitleForState("挑战", engine::ControlState::normal);
        button->setPreferredSize({120, 56});
        button->setPosition(at);
        (parent ? parent : scene.get())->addChild(button);
        return button;
    }
};

TEST_F(ButtonsTest, TheSegmentButtonWhoseTagTheDataNamesIsSelected) {
    std::vector<engine::Ref<ui::CcbButton>> segment;
    std::vector<engine::Ref<Counter>> presses;
    for (int tag = 0; tag < 3; ++tag) {
        auto button = place(ui::CcbButton::create(), {100.f + 130 * tag, 300});
        button->setTag(tag);
        button->setSegmentName("tabs");
        button->setKey("page.tab");
        presses.push_back(Counter::create());
        presses.back()->listenTo(*button, ControlEvent::touchDown);
        segment.push_back(button);
    }
    // The key page.tab is a path: the value sits under tab in a dictionary under page. It is text,
    // "1", and is matched against the number tag 1.
    auto data = engine::Dictionary::create();
    data->set("page", support::textDictionary({{"tab", "1"}}));
    for (auto& button : segment) button->reloadData(data.get());
    EXPECT_TRUE(segment[0]->isEnabled());
    // Selected means disabled, so the chosen tab can't be pressed again.
    EXPECT_FALSE(segment[1]->isEnabled());
    EXPECT_TRUE(segment[2]->isEnabled());
    // No finger touched the button: the reload itself sends touchDown, so listeners open the right
    // page just as they would for a press.
    EXPECT_EQ(presses[1]->events, 1);
    EXPECT_EQ(presses[0]->events + presses[2]->events, 0);
    EXPECT_EQ(segment[0]->getDictValue(), data.get());
}

// A row of a grid control, whose buttons click silently.
class QuietRow : public engine::Node, public ui::QuietButtonRow {
  public:
    static engine::Ref<QuietRow> create() { return engine::Ref<QuietRow>::adopt(new QuietRow()); }
};

TEST_F(ButtonsTest, ATouchInsideClicksExceptOnTheWindowBackgroundAndInGridRows) {
    auto loud = place(ui::CcbButton::create(), {100, 100});
    auto backdrop = place(ui::CcbButton::create(), {300, 100});
    backdrop->setTag(ui::kWindowBackgroundTag);
    auto row = QuietRow::create();
    scene->addChild(row);
    // The row sits at its default position, so 500, 100 inside it is the same point in the scene.
    auto inRow = place(ui::CcbButton::create(), {500, 100}, row);
    auto taps = Counter::create();
    taps->listenTo(*inRow, ControlEvent::touchUpInside);
    // The last point, 700, 500, lies on no button and must add neither a sound nor a count.
    for (engine::Vec2 at : {engine::Vec2{100, 100}, {300, 100}, {500, 100}, {700, 500}}) tap(at);
    // Three buttons are hit but a single sound is expected, that of the first. The backdrop is
    // silent for its tag, the third button for its parent.
    EXPECT_EQ(played, std::vector<std::string>{std::string(ui::kClickSound)});
    EXPECT_EQ(taps->events, 1) << "a silent button still works";
}

TEST_F(ButtonsTest, ASwitchFlipsOffersItsStateAndShowsItsTitle) {
    auto toggle = place(ui::SwitchButton::create(), {200, 200});
    // Only the checked title is given to the switch. Its own normal title stays empty, although
    // the button shows the one set by place, and that is why switching off leaves the checked
    // title on show.
    toggle->setCheckedTitle("已开启");
    auto changes = Counter::create();
    changes->listenTo(*toggle, ControlEvent::valueChanged);
    tap({200, 200});
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(toggle->titleForState(engine::ControlState::normal), "已开启");
    tap({200, 200});
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(toggle->getStringValue(), "0");
    EXPECT_EQ(changes->events, 2);
    EXPECT_EQ(toggle->titleForState(engine::ControlState::normal), "已开启")
        << "an empty normal title keeps what is shown";

    toggle->setKey("music");
    toggle->reloadData(support::textDictionary({{"music", "1"}}).get());
    EXPECT_TRUE(toggle->isChecked());
    // The data has no settings dictionary, so the path ends early. That counts as no answer, not
    // as "0", and the switch stays on.
    toggle->setKey("settings.music");
    toggle->reloadData(support::textDictionary({}).get());
    EXPECT_TRUE(toggle->isChecked()) << "no data on the way keeps the state";
}

class IncreaseButtonTest : public ButtonsTest {
  protected:
    // The base SetUp comes first because place needs the scene. The counter already exists by
    // then, made by its member initialiser.
    void SetUp() override {
        ButtonsTest::SetUp();
        stepper = place(ui::IncreaseButton::create(), {480, 320});
        steps->listenTo(*stepper, ControlEvent::valueChanged);
    }
    engine::Ref<ui::IncreaseButton> stepper;
    engine::Ref<Counter> steps = Counter::create();
};

TEST_F(IncreaseButtonTest, ATapStepsOnceOnRelease) {
    down({480, 320});
    // A hold this short sends nothing by itself; the one step comes from the release.
    seconds(0.3f);
    EXPECT_EQ(steps->events, 0);
    up({480, 320});
    EXPECT_EQ(steps->events, 1);
    EXPECT_EQ(stepper->getStringValue(), "1");
}

TEST_F(IncreaseButtonTest, HoldingRepeatsTenTimesASecondAndTheReleaseAddsNone) {
    stepper->setStep(5);
    down({480, 320});
    seconds(1);
    up({480, 320});
    seconds(1);
    // At ten a second, five steps take up about half of the held second; the rest passes before
    // the repeat begins. The second wait would show a step added by the release or a repeat still
    // running. Five steps of 5 make the 25.
    EXPECT_EQ(steps->events, 5);
    EXPECT_EQ(stepper->getCurrentValue(), 25);
}

TEST_F(IncreaseButtonTest, ACancelledTouchStopsTheRepeat) {
    down({480, 320});
    seconds(0.8f);
    // The count is taken while the finger is still down, so two more seconds of repeating would
    // show up as a difference.
    const int before = steps->events;
    touches().cancelAll();
    seconds(2);
    EXPECT_EQ(steps->events, before);
    EXPECT_FALSE(stepper->isRepeating());
}

}  // namespace
