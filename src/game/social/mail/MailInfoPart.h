// One mail, opened from the list: its sender, date, title and text, its attachment with the
// button that takes it, the answers to a fight invitation, and the way to reply. The root
// dictionary is the list's own mail, so what changes here shows in the list too.
#pragma once

#include <string_view>

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class MailInfoPart : public ui::PageOf<MailInfoPart> {
  public:
    static constexpr std::string_view kLayout = "mail_info";

    bool init() override;
    void loadPageData() override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    static const engine::SelectorTable<MailInfoPart> selectors;

    // "GetItems": asks for the mail's attachment.
    void btn_GetItems(engine::Control* button);
};

using MailInfoPartLoader = ui::PageLoaderFor<MailInfoPart>;

}  // namespace game
