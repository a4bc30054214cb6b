// What every screen class would otherwise write again: its create() and the binding of its
// layout's handler names. A screen derives from PageOf<Screen> (or PageOf<Screen, Base> for
// another page class) and gives only its own handlers, as a public table defined in its
// source file:
//
//     class ArenaPanel : public ui::PageOf<ArenaPanel> {
//       public:
//         static const engine::SelectorTable<ArenaPanel> selectors;
//         void openRulePanel(engine::Control* sender);
//     };
//
//     const engine::SelectorTable<ArenaPanel> ArenaPanel::selectors{
//         {"openRulePanel", &ArenaPanel::openRulePanel},
//     };
//
// A name the table lacks goes to the base's resolver, and so on to the page's own names
// ("controlAction", "openPanel", ...). A screen without handlers of its own gives no table.
// create() makes the page with its default constructor, so a screen that declares one
// declares it public; one made with arguments keeps a create of its own. Its loader stays
// one line, `using ArenaPanelLoader = ui::PageLoaderFor<ArenaPanel>;`.
#pragma once

#include <string_view>
#include <type_traits>

#include "engine/controls/ControlHandler.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/layout/SelectorTable.h"
#include "ui/loaders/PanelPageLoader.h"
#include "ui/page/Panel.h"  // complete where a page, which holds its window, is made
#include "ui/page/PanelPage.h"

namespace ui {

template <class Page, class Base = PanelPage>
class PageOf : public Base {
  public:
    // A new page, initialised; null when its init fails.
    static engine::Ref<Page> create() {
        auto page = engine::Ref<Page>::adopt(new Page);
        return page->init() ? page : nullptr;
    }

    // The page's own table first (one it inherits from its base does not count), then the
    // base's resolver.
    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override {
        if constexpr (requires {
                          requires std::is_same_v<decltype(Page::selectors),
                                                  const engine::SelectorTable<Page>>;
                      }) {
            if (engine::ControlHandler own =
                    Page::selectors.bind(static_cast<Page*>(this), target, name))
                return own;
        }
        return Base::resolveControlSelector(target, name);
    }

  protected:
    using Base::Base;
};

}  // namespace ui
