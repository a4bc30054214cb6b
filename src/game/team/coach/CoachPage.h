// The team coaching page ("coach_main"): the manager's coach (grade, level, rates), the
// friend team's members in their slots, the chosen exercise with its chances and rewards,
// and the three steps of the last training with what each gave. The captain picks the
// exercise in the chooser and starts the training; the others declare themselves ready.
//
// Nearly everything arrives as pushes, or as replies to requests sent without a listener,
// which the page takes through its standing registrations; its controls reload from its
// own page data, never from a reply.
#pragma once

#include <vector>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"

namespace game {

class CoachTeamPlayer;

class CoachPage : public ui::PageOf<CoachPage> {
  public:
    static constexpr const char* kLayout = "coach_main";
    static constexpr int kStartButton = 33, kStepGrid = 69, kStepPicture = 11;
    static constexpr int kFirstGradeSprite = 24;
    // The page's own display key: "1" once a training's results came in.
    static constexpr const char* kTrained = "trained";

    // The page the chooser was opened from, held weakly: the chooser's data lives in the
    // page's own root, and a strong hold would keep the closed page alive.
    class Link : public engine::Object {
      public:
        static engine::Ref<Link> create(CoachPage* page);
        CoachPage* page() const { return page_.get(); }

      private:
        engine::WeakRef<CoachPage> page_;
    };

    bool init() override;

    // Asks for the friend team again, and with the flag for the coach as well.
    void UpdateFriendTeam(bool withCoach);
    void timerLabelFinishCountingDown(ui::TimerLabel* timer) override;

    void onSucceed(int tag, engine::Dictionary* reply) override;
    void onFailed(int tag, int result) override;

    static const engine::SelectorTable<CoachPage> selectors;

    engine::Dictionary* pageData() const { return pageData_; }
    bool stepAnimationRunning() const { return stepAnimationRunning_; }

  private:
    void OpenCoachChooser(engine::Control* sender);
    void OpenTeamMate(engine::Control* sender);

    // Replies (CoachPage.cpp).
    void onReply(int tag, const engine::Dictionary& reply);
    void onTrainingNotStarted(const engine::Dictionary& reply);
    void onGroupInfo(const engine::Dictionary& reply);
    void onCoachInfo(const engine::Dictionary& reply);
    void onCoachChanged();
    void onFriendTeam(const engine::Dictionary& reply);
    void requestCoachInfo();
    // Sent with no listener: the answer comes through the page's standing registration.
    static void sendUnheard(int id, engine::Dictionary* fields = nullptr);

    // Members and the coach (CoachPageMembers.cpp).
    void ReloadTeamData(const engine::Dictionary& reply, std::string_view key, bool show);
    void UpdateType();
    void setGradeSprites();
    const std::vector<engine::Ref<CoachTeamPlayer>>& memberSlots();
    const engine::Dictionary* currentExercise() const;

    // Steps (CoachPageSteps.cpp).
    void UpdateTrainBg(const engine::Dictionary& reply, bool withResults);
    void _run_sprite();
    void SpriteStop();
    void enableStartButton(bool enabled);

    engine::Ref<engine::Dictionary> pageData_ = engine::Dictionary::create();
    engine::Ref<engine::Array> exercises_;
    std::vector<engine::Ref<CoachTeamPlayer>> slots_;
    bool slotsCollected_ = false;
    engine::Ref<engine::Array> entries_ = engine::Array::create();
    bool takeNextTime_ = true;
    bool stepAnimationRunning_ = false;
};

using CoachPageLoader = ui::PageLoaderFor<CoachPage>;

}  // namespace game
