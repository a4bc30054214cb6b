/*
 * Feeds short XML layouts to a LayoutReader and checks the node tree, the order of calls and the
 * log lines that come out. The test loaders and the Probe node write to one shared journal, while
 * the fixture collects log lines through a sink of its own. The fixture registers the loaders by
 * element name before a test reads its text, so an element such as Probe leads to its loader,
 * which makes the node and takes its properties. Tests then compare the journal, the log or the
 * finished nodes.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/controls/ControlButton.h"
#include "engine/controls/ScrollView.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/layout/BaseLoaders.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/MemberTable.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/layout/SelectorTable.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/SceneFixture.h"

namespace {

using namespace engine;

// It lives at file scope because the reader creates probes through loaders that know nothing of
// the fixture. SetUp empties it, so entries do not carry over from one test to the next.
std::vector<std::string> journal;

// A layout class that writes down everything the reader does to it.
class Probe : public Layer, public SelectorResolver, public MemberAssigner {
  public:
    static Ref<Probe> create() {
        auto probe = Ref<Probe>::adopt(new Probe());
        return probe->init() ? probe : nullptr;
    }
    bool init() override {
        // No id has been read at this point, so the entry is the bare word.
        journal.push_back("init");
        return Layer::init();
    }
    using Node::addChild;
    // Declaring this overload hides the shorter addChild forms, which the using line above brings
    // back. Both ids are read at the moment of joining, so a child's id must be set by then:
    // "root+a z3 t11" means a joined root with z 3 and tag 11. A child that is not a Probe is
    // written as "?".
    void addChild(Node* child, int zOrder, int tag) override {
        auto* probe = dynamic_cast<Probe*>(child);
        journal.push_back(
            format("%s+%s z%d t%d", id.c_str(), probe ? probe->id.c_str() : "?", zOrder, tag));
        Layer::addChild(child, zOrder, tag);
    }
    // The table is static and shared by all probes, so the object is passed to bind on each call
    // and the handler runs on the probe that was asked.
    ControlHandler resolveControlSelector(Object* target, std::string_view name) override {
        static const SelectorTable<Probe> selectors{{"hit", &Probe::hit}};
        return selectors.bind(this, target, name);
    }
    // The member's declared type decides which nodes fit: button takes a ControlButton, and the
    // tests expect one log line for a node of another type and a different one for an unknown
    // name.
    MemberResult assignMemberVariable(Object* target, std::string_view name, Node* node) override {
        static const MemberTable<Probe> members{{"button", &Probe::button}};
        return members.assign(this, target, name, node);
    }
    void hit(Control*) { ++hits; }

    // Empty until the "id" property arrives, so journal entries written earlier start with a bare
    // "|".
    std::string id;
    int hits = 0;
    // Stays null unless a layout names a fitting node with member="button".
    Ref<ControlButton> button;

  private:
    Probe() = default;
};

// Journals each property by kind. Points, integers and checks go on to LayerLoader, so "at" and
// "tag" still take effect; floats and strings end here, so a custom float on a Probe is noted and
// nothing more.
class ProbeLoader : public LayerLoader {
  public:
    static Ref<NodeLoader> loader() { return Ref<NodeLoader>::adopt(new ProbeLoader); }
    // The handlers below cast their node to Probe without a check and rely on this being the type
    // made here.
    Ref<Node> createNode(Node*, LayoutReader&) override { return Probe::create(); }

    void onHandlePropTypePoint(Node* node, Node* parent, std::string_view name, Vec2 value,
                               LayoutReader& reader) override {
        note(node, name);
        LayerLoader::onHandlePropTypePoint(node, parent, name, value, reader);
    }
    void onHandlePropTypeInteger(Node* node, Node* parent, std::string_view name, int value,
                                 LayoutReader& reader) override {
        note(node, name);
        LayerLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
    void onHandlePropTypeFloat(Node* node, Node*, std::string_view name, float value,
                               LayoutReader&) override {
        // The value is part of the entry to show that it was parsed; %g drops trailing zeros, so
        // 2.0 gives "gap=2".
        note(node, std::string(name) + "=" + format("%g", value));
    }
    void onHandlePropTypeCheck(Node* node, Node* parent, std::string_view name, bool value,
                               LayoutReader& reader) override {
        note(node, name);
        LayerLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
    void onHandlePropTypeString(Node* node, Node*, std::string_view name, std::string_view value,
                                LayoutReader&) override {
        // The note comes before the id is stored, so the id's own entry is "|id" and the entries
        // after it carry the id, as in "a|flag".
        note(node, name);
        if (name == "id") static_cast<Probe*>(node)->id = value;
    }

  private:
    static void note(Node* node, std::string_view name) {
        journal.push_back(static_cast<Probe*>(node)->id + "|" + std::string(name));
    }
};

// A button loader that keeps the bindings it is given.
class BindingButtonLoader : public ButtonLoader {
  public:
    static Ref<NodeLoader> loader() { return Ref<NodeLoader>::adopt(new BindingButtonLoader); }
    // Records whether a handler was found and the event mask as a number, then passes the binding
    // on; without that last call the button would not receive it from here.
    void onHandlePropTypeBinding(Node* node, Node* parent, const ControlBinding& binding,
                                 LayoutReader& reader) override {
        journal.push_back(format("bind %s %s %u", binding.name.c_str(),
                                 binding.handler ? "handled" : "unhandled",
                                 static_cast<unsigned>(binding.events)));
        ButtonLoader::onHandlePropTypeBinding(node, parent, binding, reader);
    }
};

// The control kind has no factory of its own.
class AbstractControlLoader : public ControlLoader {
  public:
    // There is no createNode override here, so reading a Control element ends in "could not be
    // made", which the broken layouts test expects.
    static Ref<NodeLoader> loader() { return Ref<NodeLoader>::adopt(new AbstractControlLoader); }
};

// Holds the loader library and the captured log. A log line has the form file:line: message, so
// tests can check the place as well as the text.
class LayoutReaderTest : public testing_scene::SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        journal.clear();
        library.registerNodeLoader("Probe", ProbeLoader::loader());
        library.registerNodeLoader("BindingButton", BindingButtonLoader::loader());
        // The sink gets a view, so each line is copied into a string of its own. The lambda holds
        // this, which is why TearDown has to put the old sink back before the fixture goes.
        previousSink = setLogSink([this](std::string_view line) { logged.emplace_back(line); });
        // This is set on the class, not on one reader. Only the styles test writes a file at that
        // path.
        LayoutReader::setThemeFile("layouts/theme.xml");
    }
    void TearDown() override {
        setLogSink(previousSink);
        SceneFixture::TearDown();
    }
    // Uses a fresh reader for each call and drops it on return; a test that asks the reader
    // something afterwards makes its own. The file argument is just the name that log lines begin
    // with, and nothing needs to exist under it.
    Ref<Node> read(std::string_view text, std::string_view file = "page.xml") {
        LayoutReader reader(library);
        return reader.readNodeGraphFromText(text, file);
    }
    void writeFile(const std::string& name, const std::string& text) {
        // An ofstream does not create directories, so they have to exist before the file is
        // opened.
        std::filesystem::create_directories((folder / name).parent_path());
        // The stream is a temporary and closes at the end of the statement, so the text is written
        // out before a test reads it.
        std::ofstream(folder / name) << text;
    }
    // Compares whole lines, so the file name, line number and wording must all match.
    bool loggedLine(const std::string& line) const {
        return std::find(logged.begin(), logged.end(), line) != logged.end();
    }

    NodeLoaderLibrary library;
    std::vector<std::string> logged;
    LogSink previousSink;
};

// The attributes are deliberately out of order in the text: float:gap stands before at and tag,
// yet it is journaled after them.
TEST_F(LayoutReaderTest, InitThenBuiltInsThenCustomsAndChildrenJoinComplete) {
    const auto root = read(R"(<Probe id="root" float:gap="2" at="5 5" tag="7">
  <Probe id="a" z="3" tag="11" check:flag="true">
    <Probe id="a1"/>
  </Probe>
  <Probe id="b" int:cell-height="98"/>
</Probe>)");
    ASSERT_TRUE(root);
    // The z attribute has no property entry of its own and shows up only in the addChild call,
    // while tag appears in both. The prefix int: is dropped and the hyphen in cell-height becomes
    // a space.
    const std::vector<std::string> expected = {
        "init",          "|at",  "|tag",          "|id",
        "root|gap=2",                                        // root: built-ins, then customs
        "init",          "|tag", "|id",           "a|flag",  // a, complete with ...
        "init",          "|id",  "a+a1 z0 t0",               // ... its own child
        "root+a z3 t11",                                     // before it joins
        "init",          "|id",  "b|cell height", "root+b z0 t0",
    };
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(root->position(), (Vec2{5, 5}));
    EXPECT_EQ(root->tag(), 7);
    EXPECT_EQ(LayoutReader::layoutOf(root), "page.xml");
}

TEST_F(LayoutReaderTest, TheRootResolvesHandlersAndTakesMembers) {
    const auto root = read(R"(<Probe id="root">
  <BindingButton on-tap="hit" on-down="nobody" title="go" member="button"/>
</Probe>)");
    ASSERT_TRUE(root);
    auto* probe = static_cast<Probe*>(root.get());
    ASSERT_TRUE(probe->button);
    // The button keeps both names, the unresolved one included, with on-down ahead of on-tap
    // although the text has them the other way round.
    EXPECT_EQ(probe->button->layoutSelector(), "nobody,hit");
    // A missing handler is logged but does not stop the read, so the root is still there.
    EXPECT_TRUE(loggedLine("page.xml:2: no handler \"nobody\""));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "bind hit handled 32"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "bind nobody unhandled 1"), journal.end());
    // This is the event on-tap was bound to, so the root's hit runs once.
    probe->button->sendActionsForControlEvents(ControlEvent::touchUpInside);
    EXPECT_EQ(probe->hits, 1);
}

// A block that is itself an assigner owns the names of its subtree that the root lacks.
TEST_F(LayoutReaderTest, AnEnclosingAssignerTakesWhatTheRootDoesNotKnow) {
    // The button sits two levels below the block, inside a plain Node, so the search has to go
    // past its direct parent.
    const auto root = read(R"(<Layer>
  <Probe id="block"><Node><BindingButton on-tap="hit" member="button"/></Node></Probe>
</Layer>)");
    ASSERT_TRUE(root);
    auto* block = dynamic_cast<Probe*>(root->children().front().get());
    ASSERT_TRUE(block && block->button);
    block->button->sendActionsForControlEvents(ControlEvent::touchUpInside);
    EXPECT_EQ(block->hits, 1);
    // The root's failure to know the name must not be logged once an enclosing block has resolved
    // it.
    EXPECT_FALSE(loggedLine("page.xml:2: no handler \"hit\""));
}

TEST_F(LayoutReaderTest, AMemberOfTheWrongKindIsReportedWithFileAndLine) {
    const auto root =
        read("<Probe>\n\n  <Label member=\"button\"/>\n  <Node member=\"ghost\"/>\n</Probe>");
    ASSERT_TRUE(root);
    EXPECT_FALSE(static_cast<Probe*>(root.get())->button);
    EXPECT_TRUE(loggedLine("page.xml:3: member \"button\" does not take a Label"));
    EXPECT_TRUE(loggedLine("page.xml:4: no member \"ghost\""));
}

TEST_F(LayoutReaderTest, TheMembersATableExpectsAndThoseAFileFilled) {
    // Made here rather than through read(), because takenMembers() is asked of the reader after
    // the layout is done.
    LayoutReader reader(library);
    const auto root = reader.readNodeGraphFromText(
        R"(<Probe><BindingButton member="button"/></Probe>)", "page.xml");
    ASSERT_TRUE(root);
    EXPECT_EQ(reader.takenMembers(), std::vector<std::string>{"button"});
    EXPECT_EQ(memberNamesOf(*static_cast<Probe*>(root.get()), root),
              std::vector<std::string>{"button"});
    // A null root gives an empty list.
    EXPECT_TRUE(memberNamesOf(*static_cast<Probe*>(root.get()), nullptr).empty());
}

// Custom properties that reach the plain node loader: its own names apply, the rest have
// no effect and are reported; "name" is every node's name in its file.
TEST_F(LayoutReaderTest, ACustomPropertyThatNoLoaderTakesIsReported) {
    const auto root = read(R"(<Node int:tag="4" name="box">
  <Sprite int:frames="3" check:visible="false"/>
  <Label colour:shade="#102030" float:scale="2" text:align="left"/>
</Node>)");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->tag(), 4);
    EXPECT_FALSE(root->children()[0]->isVisible());
    EXPECT_EQ(root->children()[1]->scale(), 2);
    // The whole log is compared, so this also proves that tag, visible, scale and name were
    // accepted without a line.
    EXPECT_EQ(logged, (std::vector<std::string>{
                          "page.xml:2: Sprite takes no integer property \"frames\"",
                          "page.xml:3: Label takes no colour property \"shade\"",
                          "page.xml:3: Label takes no string property \"align\"",
                      }));
}

// Each text has one mistake and must give a null root and exactly one log line naming the line of
// the bad element.
TEST_F(LayoutReaderTest, BrokenLayoutsGiveNullAndOneLine) {
    struct Case {
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {"<Node>\n  <Nope/>\n</Node>", "broken.xml:2: unknown class \"Nope\""},
        {"<Node>\n  <Control/>\n</Node>", "broken.xml:2: Control could not be made"},
        {"<Node>\n\n  <Label at=\"1 x\"/>\n</Node>", "broken.xml:3: \"at\" is no point: \"1 x\""},
        {"<Node>\n  <Label long:size=\"1\"/>\n</Node>",
         "broken.xml:2: unknown prefix in \"long:size\""},
        {"<Node>\n  <Label z=\"high\"/>\n</Node>", "broken.xml:2: \"z\" is no integer: \"high\""},
    };
    for (const auto& c : cases) {
        // Cleared on each pass so that a line from the case before is not counted.
        logged.clear();
        // A new library per case holds the engine's kinds and the Control loader, without the
        // fixture's own test kinds.
        NodeLoaderLibrary plain;
        plain.registerNodeLoader("Control", AbstractControlLoader::loader());
        LayoutReader reader(plain);
        EXPECT_FALSE(reader.readNodeGraphFromText(c.text, "broken.xml")) << c.text;
        EXPECT_EQ(logged, std::vector<std::string>{c.line}) << c.text;
    }
    logged.clear();
    EXPECT_FALSE(LayoutReader(library).readNodeGraph("layouts/none.xml"));
    // The file was never opened, so the line number is 0.
    EXPECT_TRUE(loggedLine("layouts/none.xml:0: no such layout"));
}

TEST_F(LayoutReaderTest, RegisteringANameTwiceKeepsTheFirstLoader) {
    // These two references keep both loaders alive, so the pointer comparison below does not
    // depend on what the library holds.
    auto first = ProbeLoader::loader(), second = ProbeLoader::loader();
    library.registerNodeLoader("Twice", first);
    library.registerNodeLoader("Twice", second);
    EXPECT_EQ(library.getNodeLoader("Twice"), first.get());
    library.unregisterNodeLoader("Twice");
    // One removal empties the name: the second loader was not kept waiting behind the first.
    EXPECT_EQ(library.getNodeLoader("Twice"), nullptr);
    for (const char* kind :
         {"Node", "Layer", "Sprite", "NineSlice", "Label", "Button", "ScrollView"})
        EXPECT_NE(library.getNodeLoader(kind), nullptr) << kind;
}

TEST_F(LayoutReaderTest, BuiltInsAndStylesReachTheEngineKinds) {
    // The theme has to be on disk before read(), since the styles named in the layout come from
    // it.
    writeFile("layouts/theme.xml", R"(<theme>
  <style name="figure" font-size="26" color="#F2C14E"/>
  <style name="main-button" preferred-size="160 52" title-color="#0E1726" zoom-on-touch="false"/>
</theme>)");
    const auto root = read(R"(<Node size="922 606">
  <Label style="figure" text="126" at="256 290" tag="3"/>
  <Button style="main-button" title="挑战" title-disabled="比赛中" enabled="false" tag="4"/>
  <ScrollView size="300 200" content-size="300 900" direction="vertical" tag="5">
    <Label text="inside" tag="6"/>
  </ScrollView>
</Node>)");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->contentSize(), (Size{922, 606}));
    auto* label = dynamic_cast<Label*>(root->getChildByTag(3));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->fontSize(), 26);
    EXPECT_EQ(label->color(), (Color3B{0xF2, 0xC1, 0x4E}));
    EXPECT_EQ(label->string(), "126");
    auto* button = dynamic_cast<ControlButton*>(root->getChildByTag(4));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->contentSize(), (Size{160, 52}));
    EXPECT_FALSE(button->zoomsOnTouchDown());
    EXPECT_FALSE(button->isEnabled());
    // The button is disabled, so its label shows the title for that state.
    EXPECT_EQ(button->titleLabel()->string(), "比赛中");
    // The style gives one title colour without a state, and the disabled state falls back to it.
    EXPECT_EQ(button->titleColorForState(ControlState::disabled), (Color3B{0x0E, 0x17, 0x26}));
    auto* view = dynamic_cast<ScrollView*>(root->getChildByTag(5));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->viewSize(), (Size{300, 200}));
    EXPECT_EQ(view->containerSize(), (Size{300, 900}));
    EXPECT_EQ(view->direction(), ScrollDirection::vertical);
    // A child written inside a ScrollView lands in its container, so it scrolls with the content.
    EXPECT_NE(view->container()->getChildByTag(6), nullptr);
}

// The nine-slice is made empty, then takes its picture, its insets and its size in turn.
TEST_F(LayoutReaderTest, ANineSliceTakesItsPictureInsetsAndSizeAsProperties) {
    writePicture("tongyong/frame.png", 60, 90, {255, 0, 0, 255});
    const auto root = read(R"(<Node>
  <NineSlice image="tongyong/frame.png" inset-left="53" inset-right="4" size="300 200" tag="1"/>
  <NineSlice image="tongyong/none.png" tag="2"/>
</Node>)");
    ASSERT_TRUE(root);
    auto* frame = dynamic_cast<NineSliceSprite*>(root->getChildByTag(1));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->originalSize(), (Size{60, 90}));
    EXPECT_EQ(frame->preferredSize(), (Size{300, 200}));
    EXPECT_EQ(frame->insets().left, 53);
    EXPECT_EQ(frame->insets().right, 4);
    // The picture is 90 high, so a third is 30; left and right would have been 20 each without the
    // attributes.
    EXPECT_EQ(frame->insets().top, 30);  // the thirds stand for what the file leaves out
    auto* missing = dynamic_cast<NineSliceSprite*>(root->getChildByTag(2));
    ASSERT_TRUE(missing);
    // A missing picture does not break the layout: the node is made and simply has no texture.
    EXPECT_EQ(missing->texture(), nullptr);
}

}  // namespace
