// The form every screen class takes: made and initialised by create(), its layout's handler
// names bound from its own table first, then from its base page's, then the page's own.
#include "ui/page/PageOf.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ui_test {
namespace {

std::vector<std::string> notes;

class ShopPage : public ui::PageOf<ShopPage> {
  public:
    static const engine::SelectorTable<ShopPage> selectors;
    void buy(engine::Control*) { notes.push_back("shop buy"); }
    void sell(engine::Control*) { notes.push_back("shop sell"); }
};

const engine::SelectorTable<ShopPage> ShopPage::selectors{
    {"buy", &ShopPage::buy},
    {"sell", &ShopPage::sell},
};

// A page made from another: its own names come first, the rest are its base's.
class GiftShopPage : public ui::PageOf<GiftShopPage, ShopPage> {
  public:
    static const engine::SelectorTable<GiftShopPage> selectors;
    void buy(engine::Control*) { notes.push_back("gift buy"); }
    void wrap(engine::Control*) { notes.push_back("gift wrap"); }
};

const engine::SelectorTable<GiftShopPage> GiftShopPage::selectors{
    {"buy", &GiftShopPage::buy},
    {"wrap", &GiftShopPage::wrap},
};

// No names of its own: the table it inherits is its base's, used once.
class OutletPage : public ui::PageOf<OutletPage, ShopPage> {};

class BrokenPage : public ui::PageOf<BrokenPage> {
  public:
    bool init() override { return false; }
};

// What tapping the handler the page binds to the name writes down; "none" when it binds none.
template <class Page>
std::string tapped(std::string_view name, bool boundToThePage = true) {
    const engine::Ref<Page> page = Page::create();
    const engine::Ref<ShopPage> stranger = ShopPage::create();
    engine::Object* target = boundToThePage ? static_cast<engine::Object*>(page.get())
                                            : static_cast<engine::Object*>(stranger.get());
    const engine::ControlHandler handler = page->resolveControlSelector(target, name);
    if (!handler) return "none";
    notes.clear();
    handler(nullptr, engine::ControlEvent::touchUpInside);
    return notes.size() == 1 ? notes.front() : std::to_string(notes.size()) + " notes";
}

TEST(PageOf, CreateGivesAnInitialisedPageOrNone) {
    const engine::Ref<ShopPage> page = ShopPage::create();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->tag(), ui::kPageTag) << "the page's init ran";
    EXPECT_TRUE((std::is_same_v<decltype(GiftShopPage::create()), engine::Ref<GiftShopPage>>));
    EXPECT_FALSE(BrokenPage::create());
}

TEST(PageOf, NamesBindToThePageThenItsBasesInTurn) {
    EXPECT_EQ(tapped<ShopPage>("buy"), "shop buy");
    EXPECT_EQ(tapped<ShopPage>("sell"), "shop sell");
    EXPECT_EQ(tapped<ShopPage>("wrap"), "none");
    EXPECT_EQ(tapped<GiftShopPage>("buy"), "gift buy") << "the page's own name wins";
    EXPECT_EQ(tapped<GiftShopPage>("wrap"), "gift wrap");
    EXPECT_EQ(tapped<GiftShopPage>("sell"), "shop sell");
    EXPECT_EQ(tapped<OutletPage>("buy"), "shop buy");
    EXPECT_EQ(tapped<OutletPage>("wrap"), "none");
}

TEST(PageOf, AFrameworkNameStillReachesThePage) {
    const engine::Ref<GiftShopPage> page = GiftShopPage::create();
    EXPECT_TRUE(page->resolveControlSelector(page.get(), "controlAction"));
    EXPECT_TRUE(page->resolveControlSelector(page.get(), "close"));
    EXPECT_FALSE(page->resolveControlSelector(page.get(), "noSuchHandler"));
}

TEST(PageOf, ABindingToAnotherObjectTakesNoneOfThePagesNames) {
    EXPECT_EQ(tapped<GiftShopPage>("buy", false), "none");
    EXPECT_EQ(tapped<GiftShopPage>("sell", false), "none");
}

}  // namespace
}  // namespace ui_test
