// A page's replies go through the framework's steps whatever the page does with them: a
// page that takes its replies itself still has its controls enabled again, the tutorial
// told and the layout's follow-ups run, and a request that carries what its answer does has
// exactly its own answer handled so.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Label.h"
#include "protocol/ids/arena.h"
#include "protocol/ids/general_manager.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/HeaderRule.h"
#include "ui/page/PanelPage.h"
#include "ui/page/SoonMessage.h"
#include "ui/page/WindowStack.h"
#include "ui/support/TestWidgets.h"
#include "ui/support/UiFixture.h"

namespace ui_test {
namespace {

using engine::Dictionary;
using engine::Ref;

// Takes every reply itself, doing none of the base's work, and answers a page of the
// ranking by the page it asked for.
class AnsweringPage : public ui::PanelPage {
  public:
    int Callback(int tag, Dictionary*, int result) override {
        seen.emplace_back(tag, result);
        return 0;
    }
    std::function<void(Dictionary*)> answerOf(int command, const Dictionary* fields) override {
        if (command != msg::GetArenaKingScoreInfo || !fields) return {};
        return [this, asked = fields->text("nowPage")](Dictionary* reply) {
            answered.push_back(asked + ":" + (reply ? reply->text("stopTime") : ""));
        };
    }
    std::vector<std::pair<int, int>> seen;
    std::vector<std::string> answered;
};

constexpr const char* kLayout = R"(
<AnsweringPage size="700 460">
  <TestButton name="use" at="120 60" size="160 52" title="使用" int:command="2838"
              alert-soon="使用成功" on-tap="controlAction"/>
  <TestButton name="first" at="300 60" size="160 52" title="第一页" int:command="9249"
              other-parameters="nowPage:1" on-tap="controlAction"/>
  <TestButton name="second" at="480 60" size="160 52" title="第二页" int:command="9249"
              other-parameters="nowPage:2" on-tap="controlAction"/>
</AnsweringPage>)";

Ref<Dictionary> stoppingAt(const char* time) {
    auto reply = Dictionary::create();
    reply->setText("stopTime", time);
    return reply;
}

class PageRepliesTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::NodeLoaderLibrary::shared().registerNodeLoader(
            "AnsweringPage", ui::PageLoaderFor<AnsweringPage>::loader());
        writeLayout("answering", kLayout);
        connect();
        window = ui::Panel::create("answering");
        ASSERT_TRUE(window && window->getPage());
        window->show();
        frames();
    }
    AnsweringPage* page() { return dynamic_cast<AnsweringPage*>(window->getPage()); }
    TestButton* button(const char* name) { return page()->controlNamed<TestButton>(name); }
    ReceivedRequest expectRequest(int id) {
        auto request = receive();
        EXPECT_TRUE(request);
        EXPECT_EQ(request ? request->id : 0, id);
        return request.value_or(ReceivedRequest{});
    }
    std::string toastText() {
        auto* toast = findOnScene<ui::SoonMessage>();
        return toast ? toast->label()->laidOutText() : "(none)";
    }

    Ref<ui::Panel> window;
};

TEST_F(PageRepliesTest, APageThatTakesItsRepliesItselfStillHasTheBasesSteps) {
    // A request the page sends itself, holding the button.
    TestButton* use = button("use");
    page()->sendRequest(
        {msg::ArenaClassicCardUse, Dictionary::create(), Ref<engine::Control>(use)});
    expectRequest(msg::ArenaClassicCardUse);
    EXPECT_FALSE(use->isEnabled());
    reply(msg::ArenaClassicCardUse, 0);
    ASSERT_TRUE(until([&] { return use->isEnabled(); })) << "enabled again";
    EXPECT_EQ(screenHost.operated, std::vector<engine::Node*>{use}) << "the tutorial told";

    // The button's own command.
    tap(use);
    expectRequest(msg::ArenaClassicCardUse);
    EXPECT_FALSE(use->isEnabled());
    reply(msg::ArenaClassicCardUse, 0);
    ASSERT_TRUE(until([&] { return use->isEnabled(); }));
    EXPECT_EQ(toastText(), "使用成功") << "the layout's follow-up";
    EXPECT_EQ(screenHost.operated, (std::vector<engine::Node*>{use, use}));

    // Settled, so a second use goes at once; its refusal frees the button too.
    tap(use);
    expectRequest(msg::ArenaClassicCardUse);
    reply(msg::ArenaClassicCardUse, 2);
    ASSERT_TRUE(until([&] { return use->isEnabled(); }));
    EXPECT_EQ(page()->seen, (std::vector<std::pair<int, int>>{{msg::ArenaClassicCardUse, 0},
                                                              {msg::ArenaClassicCardUse, 0},
                                                              {msg::ArenaClassicCardUse, 2}}));
}

TEST_F(PageRepliesTest, TheHeaderRuleMovesOffWhatAReplyBroughtIntoItsLine) {
    const engine::Node* rule = window->getChildByTag(ui::kHeaderRuleTag);
    ASSERT_TRUE(rule && rule->isVisible());
    const engine::Node& root = *screenHost.rootLayer();
    // A row the reply fills in, standing where the rule runs.
    auto row = engine::Label::create("第 1 档基金", "Helvetica", 20);
    row->setAnchorPoint({0.5f, 0.5f});
    const engine::Rect line = ui::boxOnRoot(*rule, root);
    row->setPosition(page()->convertToNodeSpace(
        root.convertToWorldSpace({line.x + line.width / 2, line.y + line.height / 2})));
    page()->addChild(row);
    page()->sendRequest({msg::ArenaClassicCardUse, Dictionary::create(), nullptr});
    expectRequest(msg::ArenaClassicCardUse);
    reply(msg::ArenaClassicCardUse, 0);
    ASSERT_TRUE(until([&] { return !page()->seen.empty(); }));
    const engine::Rect both = ui::boxOnRoot(*rule, root).intersection(ui::boxOnRoot(*row, root));
    EXPECT_FALSE(rule->isVisible() && both.width > 0 && both.height > 0);
}

TEST_F(PageRepliesTest, EachRequestCarriesWhatItsOwnAnswerDoes) {
    tap(button("first"));
    tap(button("second"));
    EXPECT_EQ(expectRequest(msg::GetArenaKingScoreInfo).text("nowPage"), "1");
    reply(msg::GetArenaKingScoreInfo, stoppingAt("21:00"));
    EXPECT_EQ(expectRequest(msg::GetArenaKingScoreInfo).text("nowPage"), "2");
    reply(msg::GetArenaKingScoreInfo, stoppingAt("22:00"));
    ASSERT_TRUE(until([&] { return page()->answered.size() == 2; }));
    EXPECT_EQ(page()->answered, (std::vector<std::string>{"1:21:00", "2:22:00"}));
    EXPECT_TRUE(page()->seen.empty()) << "answered by the requests, not the page's Callback";
    EXPECT_TRUE(button("first")->isEnabled() && button("second")->isEnabled());

    // A refusal goes to the Callback, and the undo puts back what the request changed.
    bool undone = false;
    ui::Request refused{msg::GetArenaKingScoreInfo, Dictionary::create(), nullptr,
                        [&] { undone = true; }};
    refused.answer = [&](Dictionary*) { page()->answered.push_back("refused"); };
    page()->sendRequest(std::move(refused));
    expectRequest(msg::GetArenaKingScoreInfo);
    reply(msg::GetArenaKingScoreInfo, 3);
    ASSERT_TRUE(until([&] { return !page()->seen.empty(); }));
    EXPECT_EQ(page()->seen.front(), std::make_pair(int(msg::GetArenaKingScoreInfo), 3));
    EXPECT_TRUE(undone);
    EXPECT_EQ(page()->answered.size(), 2u);

    // The answer goes with its page: once the page has closed, its answer does nothing.
    auto ran = std::make_shared<int>(0);
    ui::Request late{msg::GetArenaKingScoreInfo, Dictionary::create()};
    late.answer = [ran](Dictionary*) { ++*ran; };
    page()->sendRequest(std::move(late));
    expectRequest(msg::GetArenaKingScoreInfo);
    engine::WeakRef<ui::PanelPage> gone(window->getPage());
    window->close(true);
    window = nullptr;
    ASSERT_TRUE(until([&] { return !gone; }));
    reply(msg::GetArenaKingScoreInfo, stoppingAt("23:00"));
    frames(5);
    EXPECT_EQ(*ran, 0);
}

// The one control a page keeps beside its requests: one whose command goes without a
// listener waits for the reply that reaches the page as a message it listens for.
TEST_F(PageRepliesTest, AControlSentWithoutListeningIsFreedByTheReplyThePageListensFor) {
    writeLayout("unheard", R"(
<PanelPage size="400 300" required-messages="2838">
  <TestButton name="use" at="200 150" size="160 52" title="使用" int:command="2838"
              on-tap="controlActionNoCall"/>
</PanelPage>)");
    Ref<ui::Panel> unheard = ui::Panel::create("unheard");
    ASSERT_TRUE(unheard && unheard->getPage());
    unheard->show();
    frames();
    auto* use = unheard->getPage()->controlNamed<TestButton>("use");
    tap(use);
    expectRequest(msg::ArenaClassicCardUse);
    EXPECT_FALSE(use->isEnabled());
    reply(msg::ArenaClassicCardUse, 0);
    ASSERT_TRUE(until([&] { return use->isEnabled(); }));
    EXPECT_EQ(screenHost.operated, std::vector<engine::Node*>{use});
    unheard->close(true);
}

}  // namespace
}  // namespace ui_test
