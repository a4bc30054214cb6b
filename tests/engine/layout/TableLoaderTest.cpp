/*
 * Checks loaders built from tables of names and setters, stacked two deep on top of the engine's
 * sprite loader. A property of a Knob is looked up in the Knob's table, then in the Dial's, then
 * reaches WitnessLoader, which records string names before handing them to SpriteLoader. The
 * fixture registers both loaders and captures the log, so one element can show where each name was
 * taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/layout/BaseLoaders.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/PropertyNames.h"
#include "engine/layout/TableLoader.h"
#include "engine/scene/SceneFixture.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

// A picture with a few settings of its own, and a knob that is a dial with a grip.
class Dial : public Sprite {
  public:
    static Ref<Dial> create() {
        auto dial = Ref<Dial>::adopt(new Dial);
        return dial->init() ? dial : nullptr;
    }
    int turns = 0;
    bool locked = false;
    std::string caption, label;
};

class Knob : public Dial {
  public:
    static Ref<Knob> create() {
        auto knob = Ref<Knob>::adopt(new Knob);
        return knob->init() ? knob : nullptr;
    }
    float grip = 0;
};

// Filled by WitnessLoader and emptied in SetUp; a name appears here only if the tables above let
// it through.
std::vector<std::string> reachedBase;

// The base of the dial's loader writes down the strings that reach it.
class WitnessLoader : public SpriteLoader {
  public:
    void onHandlePropTypeString(Node* node, Node* parent, std::string_view name,
                                std::string_view value, LayoutReader& reader) override {
        reachedBase.emplace_back(name);
        SpriteLoader::onHandlePropTypeString(node, parent, name, value, reader);
    }
};

using K = PropertyKind;
// Lets turns be written as a plain attribute, turns="3", with no int: prefix.
constexpr BuiltInAttribute kDialAttributes[] = {{"turns", "turns", K::integer}};

// A name found here stops at its setter unless its row says Then::passOn. So label ends in the
// Dial, while caption is stored and then also goes to the base.
const LoaderTable<Dial> kDialProperties{
    .attributes = kDialAttributes,
    .integers = {{"turns", [](Dial& dial, int turns) { dial.turns = turns; }}},
    .checks = {{"locked", [](Dial& dial, bool on) { dial.locked = on; }}},
    .strings = {{"label", [](Dial& dial, std::string_view text) { dial.label = text; }},
                {"caption", [](Dial& dial, std::string_view text) { dial.caption = text; },
                 Then::passOn}},
};
using DialLoader = TableLoader<Dial, WitnessLoader, kDialProperties>;

// Holds just the name the Knob adds; turns, locked, label and caption are left to DialLoader.
const LoaderTable<Knob> kKnobProperties{
    .floats = {{"grip", [](Knob& knob, float grip) { knob.grip = grip; }}},
};
using KnobLoader = TableLoader<Knob, DialLoader, kKnobProperties>;

class TableLoaderTest : public testing_scene::SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        reachedBase.clear();
        library.registerNodeLoader("Dial", DialLoader::loader());
        library.registerNodeLoader("Knob", KnobLoader::loader());
        previousSink = setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override {
        // The sink's lambda holds this fixture, so it is taken out before the fixture is torn
        // down.
        setLogSink(previousSink);
        SceneFixture::TearDown();
    }
    template <class T>
    Ref<T> read(const std::string& element) {
        // Wraps the element in a Node and returns that one child. The result is null if the read
        // failed, if there is not exactly one child, or if the child is not a T. The returned
        // reference keeps the child alive after the root is dropped.
        LayoutReader reader(library);
        const auto root = reader.readNodeGraphFromText("<Node>" + element + "</Node>", "t.xml");
        if (!root || root->childCount() != 1) return nullptr;
        return Ref<T>(dynamic_cast<T*>(root->children()[0].get()));
    }

    NodeLoaderLibrary library;
    std::vector<std::string> logged;
    LogSink previousSink;
};

// A derived table applies its names, then its base's names and the engine's still apply to
// its node; a name passed on reaches the base, a name handled there does not.
TEST_F(TableLoaderTest, ATableAppliesItsNamesAndHandsTheRestToItsBase) {
    // The attributes cover each level: grip from the Knob's table, four names from the Dial's, and
    // visible and tag from the engine.
    const auto knob = read<Knob>(
        R"(<Knob turns="3" float:grip="0.5" check:locked="true" label="fast" caption="slow"
                 visible="false" tag="4"/>)");
    ASSERT_TRUE(knob);
    EXPECT_EQ(knob->turns, 3);
    EXPECT_EQ(knob->grip, 0.5f);
    EXPECT_TRUE(knob->locked);
    EXPECT_EQ(knob->label, "fast");
    EXPECT_EQ(knob->caption, "slow");
    EXPECT_FALSE(knob->isVisible());
    EXPECT_EQ(knob->tag(), 4);
    EXPECT_EQ(reachedBase, std::vector<std::string>{"caption"});
    // The front element is evaluated only when the check fails, and then the log is not empty.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

}  // namespace
