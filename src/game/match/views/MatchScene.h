// The match court on which a replay is shown, loaded from "match_stadium": the score bar
// and the commentary line, the formation of ten battle cards with the ball, the highlight
// banners, the vs bar of an attack with its arrow and result picture, and the buttons for
// double speed, normal speed and close. Its edges follow the screen's. One at a time:
// curMatchScene is set while it lives.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/controls/Control.h"
#include "engine/core/Ref.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/match/views/ScoreBarView.h"
#include "ui/page/Panel.h"
#include "ui/page/SubPage.h"

namespace game::match {

class MatchScene : public engine::Layer,
                   public engine::MemberAssigner,
                   public engine::SelectorResolver {
  public:
    static constexpr const char* kLayout = "match_stadium";
    // Tags of the court's children.
    static constexpr int kNormalSpeed = 901, kDoubleSpeed = 902;
    static constexpr int kWaypoints = 2010;  // to 2014
    static constexpr int kLeftVsPanel = 20011, kRightVsPanel = 20012, kVsResult = 20013;
    static constexpr int kCentre = 20100;
    static constexpr int kLeftSpots = 20101, kRightSpots = 20112, kSpotsPerSide = 8;
    // The court's halves, which grow into the room a wider screen gives.
    static constexpr int kLeftHalf = 20021, kRightHalf = 20022;
    static constexpr int kLeftCards = 30001, kRightCards = 30002;
    static constexpr int kAnimation = 999, kPopup = 31111;
    // The backing under everything, over the whole screen: a touch on it closes the pop-up.
    static constexpr int kBacking = ui::kWindowBackgroundTag;
    static constexpr int kFreeSpots = 19;

    static engine::Ref<MatchScene> create();
    // Loads the court, centres it on the main scene and fits its edges to the screen.
    static engine::Ref<MatchScene> createMatchScene();
    static MatchScene* curMatchScene();

    void onSpeedX1(engine::Control* sender);
    void onSpeedX2(engine::Control* sender);
    void onClose(engine::Control* sender);
    void onDownInside(engine::Control* sender);
    void closePopup();

    // The formation: cleared at each period start, redrawn for the attacking side.
    void removeAllDot();
    void addDotImage(int side);
    void setTeamPlayers(int side, std::vector<std::string> icons);
    void addShowBar(std::string_view name, std::string_view icon, int kind, int number);
    void removeShowBar();
    void addVsBar(int side, int result, std::string_view attackerName,
                  std::string_view defenderName, std::string_view attackerIcon,
                  std::string_view defenderIcon, std::string_view attackerMove,
                  std::string_view defenderMove, int attackerQuality, int defenderQuality);

    ScoreBarView* getScoreBar() const { return scoreBar_; }
    engine::Label* getComment() const { return comment_; }
    engine::Control* getSaveSender() const { return saveSender_; }
    void setSaveSender(engine::Control* sender) { saveSender_ = sender; }
    engine::Node* getDotLayer() const { return dotLayer_; }
    engine::Node* getShowBarLayer() const { return showBarLayer_; }
    engine::Node* getVsBarLayer() const { return vsBarLayer_; }
    engine::Sprite* getBall() const { return ball_; }
    engine::Sprite* getResult() const { return result_; }
    engine::Sprite* getArrow() const { return arrow_; }
    const std::vector<engine::Ref<ui::SubPage>>& getTeam(int side) const {
        return side == 0 ? team1_ : team2_;
    }

    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override;
    engine::MemberResult assignMemberVariable(engine::Object* target, std::string_view name,
                                              engine::Node* node) override;

  protected:
    MatchScene();
    ~MatchScene() override;

  private:
    engine::MemberResult holdForScoreBar(std::string_view name, engine::Node* node);
    void handHeldMembersToScoreBar();
    void addLayers();
    void fitEdges();
    void spreadCourt(float by);
    void swapSpeedButtons(engine::Control* pressed, int shown, float step);
    void makeBattleCards(int side);
    void passBall(int side);
    void placePair(int i, int side);
    int takeSpot();
    void playVsBarAction(engine::Node* left, engine::Node* right);

    engine::Ref<ScoreBarView> scoreBar_;
    engine::Ref<engine::Label> comment_;
    engine::Ref<engine::Layer> dotLayer_, showBarLayer_, vsBarLayer_;
    engine::Ref<engine::Sprite> result_, arrow_;
    std::vector<engine::Ref<ui::SubPage>> team1_, team2_;
    std::vector<std::string> teamPlayers1_, teamPlayers2_;
    std::vector<std::string> posCount_;
    engine::Ref<engine::Sprite> ball_;
    engine::Ref<engine::Control> saveSender_;
    std::vector<std::pair<std::string, engine::Ref<engine::Node>>> heldForScoreBar_;
};

using MatchSceneLoader = engine::LoaderFor<MatchScene, engine::LayerLoader>;

}  // namespace game::match
