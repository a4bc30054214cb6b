#include "ui/text/Conditions.h"

#include <gtest/gtest.h>

#include "support/TextDictionary.h"

namespace {

using support::textDictionary;
using ui::Comparison;

std::string describe(const ui::ConditionList& conditions) {
    static const char* const marks[] = {"?", "=", "!=", ">=", "<=", ">", "<"};
    std::string text;
    for (const auto& c : conditions) {
        if (!text.empty()) text += " ; ";
        text += "[" + c.key + "]" + marks[static_cast<int>(c.comparison)] + "[" + c.value + "]";
    }
    return text;
}

TEST(LogicConditions, SplitsEachItemAtTheFirstOperatorThatCutsItInTwo) {
    struct Case {
        const char* text;
        const char* parsed;
    } cases[] = {
        {"status=1,level>=10", "[status]=[1] ; [level]>=[10]"},
        {"level > 3", "[level ]>[ 3]"},  // blanks belong to key and value
        {"vip!=0", "[vip]!=[0]"},
        {"a<=5,b<5,c>5", "[a]<=[5] ; [b]<[5] ; [c]>[5]"},
        {"a!=b=c", "[a]!=[b=c]"},
        {"a=b=c", "[]?[]"},  // three parts at "=", then none at ">" or "<"
        {"name", "[]?[]"},
        {"=5", "[]=[5]"},
        {"a,,b=1", "[]?[] ; []?[] ; [b]=[1]"},
        {"", "[]?[]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(ui::logicConditionsFromConfigString(c.text)), c.parsed) << c.text;
}

class ConditionsAgainstData : public ::testing::Test {
  protected:
    bool holds(const char* conditions) const {
        return ui::showOrEnableFromConditions(ui::logicConditionsFromConfigString(conditions),
                                              scope);
    }

    engine::Ref<engine::Dictionary> data = textDictionary({
        {"status", "1"},
        {"level", "12"},
        {"vip", "abc"},
        {"zero", "0"},
        {"count", "5.0"},
        {"flag", "true"},
        {"state", "open"},
        {"open", "open"},
        {"name", "Bob"},
        {"blank", ""},
    });
    engine::Ref<engine::Dictionary> manager =
        textDictionary({{"managerLevel", "30"}, {"team.name", "Tigers"}, {"blank", "5"}});
    engine::Ref<engine::Dictionary> page = textDictionary({{"pageOnly", "7"}});
    ui::DataScope scope{data, manager, page};
};

TEST_F(ConditionsAgainstData, KeepTheLanguagesRules) {
    struct Case {
        const char* conditions;
        bool holds;
    } cases[] = {
        {"status=1,level>=10", true},
        {"status=1,level>=13", false},
        {"vip!=0", true},
        {"zero!=0", false},
        {"missing!=0", false},  // a left side found nowhere fails every operator
        {"count>=5", true},
        {"count=5", false},  // "=" compares texts
        {"level>9.5,level<1e2", true},
        {"flag=true", true},      // true, false and null are literals
        {"state=open", true},     // a word names data: open holds "open"
        {"state=closed", false},  // closed is found nowhere
        {"level > 3", false},     // the key "level " does not exist
        {"name", false},          // no operator
        {"status=1,name", false},
        {"name=", false},  // the manager's entry under "" is empty
        {"=1", false},
        {"managerLevel>=30", true},    // left side from the manager's information
        {"team.name>=0", true},        // the manager's entry is named whole
        {"team.name=Tigers", false},   // Tigers names data and is found nowhere
        {"level<managerLevel", true},  // right side from the manager's information
        {"pageOnly=7", true},          // left side from the page's root
        {"blank=5", true},             // an empty value falls back as a missing one
        {"name=球队", false},
    };
    for (const auto& c : cases) EXPECT_EQ(holds(c.conditions), c.holds) << c.conditions;
}

TEST_F(ConditionsAgainstData, WithoutTheManagerOrThePageOnlyTheDataCounts) {
    scope.managerInfo = nullptr;
    scope.pageRoot = nullptr;
    EXPECT_FALSE(holds("managerLevel>=30"));
    EXPECT_FALSE(holds("pageOnly=7"));
    EXPECT_TRUE(holds("name!="));  // the right side stays empty
    EXPECT_TRUE(holds("status=1"));
}

TEST_F(ConditionsAgainstData, NoListHoldsAndNoDataFails) {
    EXPECT_TRUE(ui::showOrEnableFromConditions(ui::ConditionList{}, scope));
    scope.data = nullptr;
    EXPECT_FALSE(holds("managerLevel>=30"));
}

TEST(ConditionsAgainstText, CompareTheTextWithEachValueLiterally) {
    struct Case {
        const char* conditions;
        const char* text;
        bool holds;
    } cases[] = {
        {"tag=2", "2", true},     {"tag=2", "3", false},    {"x>=2,x<5", "3", true},
        {"x>=2,x<5", "5", false}, {"x=open", "open", true}, {"x!=1", "2", true},
        {"x=1", "", false},       {"x!=1", "", false},      {"bare", "bare", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::showOrEnableFromConditions(ui::logicConditionsFromConfigString(c.conditions),
                                                 std::string_view(c.text)),
                  c.holds)
            << c.conditions << " with " << c.text;
    EXPECT_TRUE(ui::showOrEnableFromConditions(ui::ConditionList{}, std::string_view()));
}

TEST(ResultFromValue, OrderingComparesNumbersAndEqualityBytes) {
    EXPECT_TRUE(ui::resultFromValue("10", "9", Comparison::Greater));
    EXPECT_FALSE(ui::resultFromValue("10", "9", Comparison::Less));
    EXPECT_TRUE(ui::resultFromValue(" 5abc", "5", Comparison::AtLeast));
    EXPECT_TRUE(ui::resultFromValue("abc", "0", Comparison::AtMost));  // no number reads 0
    EXPECT_TRUE(ui::resultFromValue("-2.5e1", "-25", Comparison::AtLeast));
    EXPECT_FALSE(ui::resultFromValue("05", "5", Comparison::Equal));
    EXPECT_TRUE(ui::resultFromValue("05", "5", Comparison::NotEqual));
}

}  // namespace
