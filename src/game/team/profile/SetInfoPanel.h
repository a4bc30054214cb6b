// The manager's profile settings ("player_setting"): the club's logo and the manager's
// portrait, each chosen from a grid, saved together with the club's name, description and
// manager name as the hub holds them. The save is two requests at once; the page closes
// once both of one save were answered, and the hub shows the new pictures.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"

namespace game {

class SetInfoPanel : public ui::PageOf<SetInfoPanel> {
  public:
    static constexpr std::string_view kLayout = "player_setting";
    // The grids, by tag.
    static constexpr int kPortraitGrid = 1001, kLogoGrid = 1002;

    // The choices, as the grids show them: {"icon": id} each.
    static engine::Ref<engine::Array> teamLogos();
    static engine::Ref<engine::Array> portraits();

    // Adds the choices ("teams", "players") to the data, which becomes the root.
    void reloadControls(engine::Dictionary* data) override;
    static const engine::SelectorTable<SetInfoPanel> selectors;
    int Callback(int tag, engine::Dictionary* reply, int result) override;

    // The successful answers of the save in flight; the second closes the page.
    int getcmdCound() const { return cmdCound_; }
    void setcmdCound(int count) { cmdCound_ = count; }
    // How many of the two pictures the last save chose.
    int getSelectCount() const { return selectCount_; }
    void setSelectCount(int count) { selectCount_ = count; }

  private:
    void onSave(engine::Control* sender);
    // The "icon" of the grid's selected choice; empty when none is chosen.
    std::string chosen(int grid) const;
    void onSaved(int tag, const engine::Dictionary& reply);
    // The hub's profile takes the picture under the key and shows it.
    void wear(const char* key, const std::string& icon);
    void countSaved();

    int cmdCound_ = 0;
    int selectCount_ = 0;
};

using SetInfoPanelLoader = ui::PageLoaderFor<SetInfoPanel>;

}  // namespace game
