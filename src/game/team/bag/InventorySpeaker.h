// The loudspeaker page ("inventory_lv3_loudspeaker"): one line of text that goes out over the
// chat window's loudspeaker, to every player's loudspeaker strip. The keyboard opens with the
// page; a line the chat could not send stays typed.
#pragma once

#include <string_view>

#include "engine/controls/Control.h"
#include "engine/core/Dictionary.h"
#include "ui/page/PageOf.h"

namespace game {

class InventorySpeaker : public ui::PageOf<InventorySpeaker> {
  public:
    static constexpr std::string_view kContentField = "content";

    void reloadControls(engine::Dictionary* data) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<InventorySpeaker> selectors;

    void onSend(engine::Control* sender);
};

using InventorySpeakerLoader = ui::PageLoaderFor<InventorySpeaker>;

}  // namespace game
