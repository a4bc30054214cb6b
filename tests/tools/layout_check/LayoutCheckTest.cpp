// The layout check on small layouts that each carry one fault, and on one that carries
// every kind of reference soundly.
#include <gtest/gtest.h>

#include <string>

#include "CheckStage.h"
#include "LayoutCheck.h"
#include "PackagedLayouts.h"
#include "engine/layout/MemberTable.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "support/TempDir.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/LayoutFile.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"
#include "ui/widgets/CcbButton.h"

namespace {

// A screen that expects one member.
class CheckedPage : public ui::PanelPage {
  public:
    // The page's own table is asked first, and PanelPage only when that table answers unknown.
    // Every other result goes back at once, so a node of the wrong type for okButton is not passed
    // on to the base class as if the name were new.
    engine::MemberResult assignMemberVariable(engine::Object* target, std::string_view name,
                                              engine::Node* node) override {
        static const engine::MemberTable<CheckedPage> members{{"okButton", &CheckedPage::ok}};
        const auto result = members.assign(this, target, name, node);
        if (result != engine::MemberResult::unknown) return result;
        return PanelPage::assignMemberVariable(target, name, node);
    }

    // The layouts know this field as okButton, the name in the table, and the missing_member and
    // wrong_member rows below expect that name in the report, so renaming the table entry means
    // changing the fixtures and those rows too.
    engine::Ref<ui::CcbButton> ok;
};

// Nothing is put between folder and name: "good" becomes kLayoutFolder followed by "good.xml". The
// same path is handed to the check, searched for in its reports and used below a temporary folder.
std::string layout(std::string_view name) {
    return std::string(ui::kLayoutFolder) + std::string(name) + ".xml";
}

class LayoutCheckTest : public ::testing::Test {
  protected:
    // Registers the page's loader before any test body reads a layout that names CheckedPage.
    // googletest runs this once for each suite, and EachFault inherits it, so one process may
    // register the same name twice.
    static void SetUpTestSuite() {
        engine::NodeLoaderLibrary::shared().registerNodeLoader(
            "CheckedPage", ui::PageLoaderFor<CheckedPage>::loader());
    }

    // A new LayoutCheck for each call keeps the problems of one layout out of the next one's list,
    // which matters where a test checks two layouts in a row.
    std::vector<std::string> problemsOf(std::string_view name) {
        layout_check::LayoutCheck check;
        check.check(layout(name));
        return check.problems();
    }

    // As a fixture member the stage is built anew for each test and outlives every check that the
    // test body makes.
    layout_check::CheckStage stage{TIPOFF_RESOURCE_DIR, TIPOFF_CHECK_LAYOUTS};
};

// An empty list gives an empty string, so comparing with "" both tests for no problems and prints
// them all when there are some.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

TEST_F(LayoutCheckTest, ALayoutWhoseEveryReferenceHoldsPassesAndSurvivesWrongData) {
    ASSERT_TRUE(stage.ready());
    EXPECT_EQ(joined(problemsOf("good")), "");
    EXPECT_EQ(joined(problemsOf("good_cell")), "");
}

struct Fault {
    const char* fixture;
    // Only a part of the expected problem, looked up as a substring.
    const char* reported;
};

class EachFault : public LayoutCheckTest, public ::testing::WithParamInterface<Fault> {};

// Both searches run over all problems joined, so a fixture may carry several faults and have one
// row for each, as no_field does with three.
TEST_P(EachFault, IsReportedWithItsFile) {
    const auto problems = problemsOf(GetParam().fixture);
    ASSERT_FALSE(problems.empty());
    const std::string text = joined(problems);
    EXPECT_NE(text.find(GetParam().reported), std::string::npos) << text;
    EXPECT_NE(text.find(layout(GetParam().fixture)), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, EachFault,
    ::testing::Values(
        Fault{"unknown_class", ":2: unknown class \"NoSuchWidget\""},
        Fault{"unknown_style", ":2: unknown style \"no-such-style\""},
        Fault{"unknown_property", ":2: CcbLabel takes no string property \"colour scheme\""},
        Fault{"unknown_kind", ":2: unknown prefix in \"long:color-scheme\""},
        Fault{"wrong_kind", ":2: ListContainer takes no integer property \"ccb\""},
        Fault{"bad_value", ":2: \"float:cell-height\" is no float: \"tall\""},
        Fault{"unknown_selector", ":2: no handler \"noSuchHandler\""},
        Fault{"missing_member", ": no node fills the member \"okButton\""},
        Fault{"wrong_member", ":2: member \"okButton\" does not take a CcbLabel"},
        Fault{"missing_picture", ":2: no picture \"tongyong/no_such_picture.png\""},
        Fault{"missing_picture", "names the missing picture \"tongyong/no_such_frame.png\""},
        Fault{"missing_cell", "shows the missing cell layout \"no_such_cell\""},
        Fault{"no_request", ": the page sends 2824, which is no request"},
        Fault{"no_request", ": a control sends 4660, which is no request"},
        Fault{"no_field", ": the page fills \"levle\", which is no field of ArenaListRankRequest"},
        Fault{"no_field", ": the page's paging fills \"rangeMaximum\", which is no field"},
        Fault{"no_field", ": a control fills \"slave\", which is no field of ArenaFightRequest"},
        Fault{"not_inbound", ": the required message \"32767\" never arrives"},
        Fault{"cell_selector",
              ": the page resolves no handler \"takeReward\" of its cell "
              "\"cell_with_unknown_handler\""}),
    [](const auto& info) {
        // Test names must be unique within a suite, and fixtures repeat: the index turns the two
        // missing_picture rows into missing_picture_9 and missing_picture_10.
        return std::string(info.param.fixture) + "_" + std::to_string(info.index);
    });

// Each file plays one case: arena is in both places and is listed once, arena_row is only in the
// assets and is listed but also reported, built_only is only in the tree and is no problem, and
// theme.xml is left out. The list is compared in order.
TEST(PackagedLayoutsTest, FindsTheLayoutsOfEveryAssetFolderAndOfTheTreeButNotTheTheme) {
    support::TempDir assets, tree;
    assets.write("layouts/theme.xml", "<theme/>");
    assets.write("layouts/arena.xml", "<SubPage/>");
    assets.write("arena/layouts/arena_row.xml", "<SubPage/>");
    tree.write(layout("arena"), "<SubPage/>");
    tree.write(layout("built_only"), "<SubPage/>");
    const auto found = layout_check::findPackagedLayouts(assets.path(), tree.path());
    EXPECT_EQ(found.layouts, (std::vector<std::string>{layout("arena"), layout("arena_row"),
                                                       layout("built_only")}));
    ASSERT_EQ(found.problems.size(), 1u);
    EXPECT_NE(found.problems[0].find("arena_row.xml: in the assets but not in the resource tree"),
              std::string::npos);
}

}  // namespace
