// The registration of the framework's classes and the way their loaders pass properties on,
// as the layout check sees it: what a loader applies is never reported, what has no effect
// is.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/layout/LayoutReader.h"
#include "ui/lists/FormList.h"
#include "ui/lists/GridControl.h"
#include "ui/lists/GridScrollView.h"
#include "ui/lists/ListContainer.h"
#include "ui/lists/LogList.h"
#include "ui/lists/MapScrollView.h"
#include "ui/loaders/FrameworkLoaders.h"
#include "ui/text/ChatLabel.h"
#include "ui/widgets/CcbButton.h"
#include "ui/widgets/CcbLabelAtlas.h"
#include "ui/widgets/CcbLabelTTF.h"
#include "ui/widgets/CcbSprite.h"
#include "ui/widgets/CustomCard.h"
#include "ui/widgets/DoubleProgressBar.h"
#include "ui/widgets/IncreaseButton.h"
#include "ui/widgets/NumberPickerControl.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/SwitchButton.h"
#include "ui/widgets/TextField.h"
#include "ui/widgets/TimerLabel.h"
#include "ui/widgets/WidgetFixture.h"

namespace {

using engine::Node;

// Pairs the element name used in a layout with a check that the node made from it is of the
// expected class.
struct FrameworkClass {
    const char* name;
    std::function<bool(Node*)> isOfClass;
};

// The check is a dynamic_cast, so a node of a class derived from T passes too, and a null node
// fails. The template turns each T into a plain function, which lets classes of different types
// share one list.
template <class T>
FrameworkClass named(const char* name) {
    return {name, [](Node* node) { return dynamic_cast<T*>(node) != nullptr; }};
}

// CcbLabelTTF and CcbLabel are two names for one class. They are listed separately because each
// name must still have a loader of its own.
const std::vector<FrameworkClass> kClasses = {
    named<ui::PanelPage>("PanelPage"),
    named<ui::TextField>("TextField"),
    named<ui::CcbButton>("CcbButton"),
    named<ui::Panel>("Panel"),
    named<ui::CcbSprite>("CcbSprite"),
    named<ui::ChatLabel>("ChatLabel"),
    named<ui::CcbLabelTTF>("CcbLabelTTF"),
    named<ui::CcbLabelTTF>("CcbLabel"),
    named<ui::CcbLabelAtlas>("CcbLabelAtlas"),
    named<ui::TimerLabel>("TimerLabel"),
    named<ui::ListContainer>("ListContainer"),
    named<ui::FormList>("FormList"),
    named<ui::SubPage>("SubPage"),
    named<ui::DoubleProgressBar>("DoubleProgressBar"),
    named<ui::IncreaseButton>("IncreaseButton"),
    named<ui::GridScrollView>("GridScrollView"),
    named<ui::MapScrollView>("MapScrollView"),
    named<ui::NumberPickerControl>("NumberPickerControl"),
    named<ui::GridControl>("GridControl"),
    named<ui::CustomCard>("CustomCard"),
    named<ui::ProgressBar>("ProgressBar"),
    named<ui::SwitchButton>("SwitchButton"),
    named<ui::LogList>("LogList"),
};

class FrameworkLoadersTest : public testing_widgets::WidgetFixture {
  protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The loaders go into the fixture's own library, not the shared one, so each test starts
        // with exactly this registration.
        ui::registerFrameworkLoaders(library);
        writePicture(std::string(ui::kBarWell), 24, 14, {14, 23, 38, 255});
    }
    // The node read from the element inside a plain node, and what the reader logged.
    Node* read(const std::string& element) {
        engine::LayoutReader reader(library);
        logged.clear();
        // The sink is swapped only for the duration of the read and put back right after it, so
        // logged holds the lines of this one element and nothing from the rest of the test.
        const auto previous =
            engine::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
        // The tree is kept in root because the caller gets a plain pointer into it. That pointer
        // is good until the next call of read replaces the tree.
        root = reader.readNodeGraphFromText("<Node>" + element + "</Node>", "test.xml");
        engine::setLogSink(previous);
        // Null means that the read failed or that the wrapper did not end up with exactly one
        // child.
        return root && root->childCount() == 1 ? root->children()[0].get() : nullptr;
    }

    // Members are destroyed in reverse order, so with the library declared first the tree in root
    // is released before the loaders that made it.
    engine::NodeLoaderLibrary library;
    engine::Ref<Node> root;
    std::vector<std::string> logged;
};

TEST_F(FrameworkLoadersTest, EveryClassOfTheFrameworkHasALoaderOfItsOwnThatMakesIt) {
    std::set<engine::NodeLoader*> loaders;
    for (const auto& frameworkClass : kClasses) {
        SCOPED_TRACE(frameworkClass.name);
        engine::NodeLoader* loader = library.getNodeLoader(frameworkClass.name);
        ASSERT_TRUE(loader);
        // Inserting a pointer that is already in the set gives false, which reveals two names that
        // lead to the same loader object.
        EXPECT_TRUE(loaders.insert(loader).second) << "a loader shared with another name";
        // The element has no properties, so each class must also be able to be made from its
        // defaults alone.
        Node* node = read(std::string("<") + frameworkClass.name + "/>");
        ASSERT_TRUE(node);
        EXPECT_TRUE(frameworkClass.isOfClass(node));
    }
}

TEST_F(FrameworkLoadersTest, ACommandIsThePagesOnAPageAndTheControlsOnAButton) {
    engine::LayoutReader reader(library);
    // The Ref takes hold of the page within the same expression, before the reader's temporary
    // result is gone. If the root is of another class the cast gives null and the assertion below
    // stops the test.
    auto page = engine::Ref<ui::PanelPage>(
        dynamic_cast<ui::PanelPage*>(reader
                                         .readNodeGraphFromText(R"(<PanelPage int:command="2821">
                                        <CcbButton int:command="2823"/></PanelPage>)",
                                                                "page.xml")
                                         .get()));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getPageDataCommand(), 2821);
    auto* button = dynamic_cast<ui::CcbButton*>(page->children().back().get());
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getCommand(), 2823);
}

// Names that a loader applies and then offers to the configuration and the engine too.
TEST_F(FrameworkLoadersTest, NamesAppliedAndPassedOnAreNotReportedAsUnknown) {
    // Each element mixes names that its loader uses itself with names such as key that are meant
    // for others. A value without a kind in front counts as text, even one like "4 rows".
    for (const char* element : {
             R"(<CcbLabel format="第%s名" replaces="state=0:开,1:关" key="rank"/>)",
             R"(<ChatLabel int:font-size="20" format="%s" enter-string="#" replaces="a=1:x"/>)",
             R"(<CcbLabelAtlas texture="digits.png" key="level"/>)",
             R"(<GridScrollView ccb="cell" cells-per-row="4 rows" my-key="mine" dir="1"/>)",
             R"(<DoubleProgressBar textures="a:b" directory="bars"/>)",
             R"(<SwitchButton title="开" checked-title="关"/>)",
             R"(<CcbSprite key="icon" name="picture"/>)",
         }) {
        SCOPED_TRACE(element);
        EXPECT_TRUE(read(element));
        // The message is built only when the check fails, that is when there is at least one line,
        // so front is not called on an empty list.
        EXPECT_TRUE(logged.empty()) << logged.front();
    }
}

// A name of the wrong kind, one that a class ignores, or one nobody knows: the node is
// made all the same, and the log says which property had no effect.
TEST_F(FrameworkLoadersTest, APropertyWithoutEffectIsReportedAndTheReadGoesOn) {
    // The log names a property with spaces where the layout has hyphens, so no-such-thing is
    // looked for as "no such thing". The kind matters as much as the name: a page takes command as
    // an integer, as the test above shows, but not as a check.
    const struct {
        const char* element;
        const char* reported;
    } cases[] = {
        {R"(<CcbLabel no-such-thing="x"/>)", "CcbLabel takes no string property \"no such thing\""},
        {R"(<CustomCard key="card"/>)", "CustomCard takes no string property \"key\""},
        {R"(<ListContainer colour:tint="#FF0000"/>)",
         "ListContainer takes no colour property \"tint\""},
        {R"(<GridControl text:cells-per-row="4"/>)",
         "GridControl takes no string property \"cells per row\""},
        {R"(<PanelPage check:command="true"/>)", "PanelPage takes no check property \"command\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        EXPECT_TRUE(read(c.element));
        // Exactly one line is expected for each element. The assertion also guards the reads of
        // logged[0] below, which need a line to be there.
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find(c.reported), std::string::npos) << logged[0];
        EXPECT_NE(logged[0].find("test.xml:1:"), std::string::npos) << logged[0];
    }
}

// Each loader offers its configuration only some kinds: what it does not offer goes
// straight to the engine, which has no "command" or "close when finish" of its own.
TEST_F(FrameworkLoadersTest, TheConfigurationSeesOnlyTheKindsItsLoaderOffers) {
    // The flags say whether an integer and a check property reach the configuration of that class.
    const struct {
        const char* name;
        bool integers, checks;
    } cases[] = {
        {"ListContainer", false, true},   {"GridControl", true, true},
        {"ProgressBar", false, true},     {"TextField", true, false},
        {"LogList", false, false},        {"CcbLabelAtlas", false, false},
        {"GridScrollView", false, false}, {"CcbSprite", true, true},
        {"ChatLabel", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every class gets both properties, whatever it offers, so a kind that is not offered must
        // leave its setting untouched and be reported.
        Node* node = read(std::string("<") + c.name +
                          R"( int:command="7" check:close-when-finish="true"/>)");
        const ui::ControlConfigure* config = ui::configureOf(node);
        ASSERT_TRUE(config);
        EXPECT_EQ(config->getCommand() == 7, c.integers);
        EXPECT_EQ(config->getCloseWhenFinish(), c.checks);
        // Each kind that is not offered costs one log line. ListContainer takes the check but not
        // the integer, so 1 + 0 gives one line; LogList takes neither and gives two; CcbSprite
        // takes both and gives none.
        EXPECT_EQ(logged.size(), std::size_t{!c.integers} + std::size_t{!c.checks});
    }
}

}  // namespace
