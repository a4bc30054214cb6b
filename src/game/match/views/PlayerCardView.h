// One of the ten player cards beside the court: the player's picture, quality frame,
// position badge, ability number, stamina bar and tactic mark. It flies short texts such
// as "得2分" out towards the court, keeps the player's points, rebounds and blocks in its
// data, and opens a pop-up with them when tapped.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/match/MatchPlayerInfo.h"
#include "game/match/ReplayCards.h"

namespace game::match {

class PlayerCardView : public engine::Layer,
                       public engine::MemberAssigner,
                       public engine::SelectorResolver {
  public:
    // The tags of the card's own button, which choose the pop-up.
    static constexpr int kLeftButton = 101, kRightButton = 102;
    // The pop-up's place on the court, and the card child it is placed by.
    static constexpr int kPopupTag = 31111, kPopupAnchor = 11001;

    static engine::Ref<PlayerCardView> create();
    // "left" or "right"; null for anything else.
    static engine::Ref<PlayerCardView> view(std::string_view side);

    // "icon", "Appraise", "comprehensive", "zhuangtai0L", "zhuangtai1L", "zhuangtai0R",
    // "zhuangtai1R"; other keys change nothing.
    void setCardInfoWithKey(const MatchPlayerInfo* player, std::string_view key);
    void setMyDict(const MatchPlayerInfo* player);
    // Adds to the card's own counts (kinds 1 to 3 points, 4 rebounds, 5 blocks).
    void updateDict(int kind, int amount);
    // Side 0 for a card of the left column, 1 for the right; a text already flying wins.
    void flyPlayerInfo(std::string_view text, int side);
    void resetReportPos();
    // Everything the replay keeps of this card: player, tactic mark, ability, stamina.
    void show(const ReplayCard& card, bool left);
    void showPositionBadge(std::string_view file);

    void onSelect(engine::Control* sender);

    engine::Dictionary* getDict() const { return dict_; }
    bool getActionLock() const { return actionLock_; }
    engine::Label* getLabel() const { return label_; }
    engine::Label* getNengli() const { return nengli_; }
    engine::Label* getNameLabel() const { return name_; }
    engine::Sprite* getPortrait() const { return touxiang_; }
    engine::Sprite* getStaminaBar(bool left) const { return left ? tiliL_ : tiliR_; }
    engine::Sprite* getSprStatus() const { return sprStatus_; }

    engine::MemberResult assignMemberVariable(engine::Object* target, std::string_view name,
                                              engine::Node* node) override;
    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override;

  protected:
    PlayerCardView() = default;

  private:
    void playReportWithString(std::string_view text, std::string_view side);
    void placeLabel(bool left);
    float columnWidth() const;
    void fitToColumn(engine::Label& label) const;
    static std::string linesOf(std::string_view text);
    // How far the text rises: up to just under the name.
    float rise() const;
    void showStamina(const ReplayCard& card, bool left);
    void placePopup(engine::Node* popup, bool left);

    engine::Ref<engine::Label> label_, nengli_, name_;
    engine::Ref<engine::Sprite> tiliL_, tiliR_, weizhi_, pinzhi_, touxiang_, zhuangTai_, sprStatus_;
    bool actionLock_ = false;
    engine::Ref<engine::Dictionary> dict_;
    // Compared only: the card and the replay's players end together.
    const MatchPlayerInfo* shownPlayer_ = nullptr;
};

using PlayerCardViewLoader = engine::LoaderFor<PlayerCardView, engine::LayerLoader>;

}  // namespace game::match
