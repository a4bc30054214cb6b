// The escort's start: the mascot the server offers for the next run (refreshed for free
// twice a day, then for tickets, or replaced by buying the best one), a friend invited to
// escort it, and the start of the run on the escort map.
//
// Layout "mascot_choose": the mascot pictures tagged by their ids, 1001 the selection, 101
// the refresh button's label, 102 the buy button, 2001 the picked friend's name, and the
// named "timecount", "lab_leftTime" and "btn_invite".
#pragma once

#include "engine/controls/Control.h"
#include "ui/page/PageOf.h"

namespace game {

class MascotChoosePanel : public ui::PageOf<MascotChoosePanel> {
  public:
    MascotChoosePanel();
    // The open start page, or null.
    static MascotChoosePanel* curMascotChoosePanel();

    inline static constexpr int kSelection = 1001, kRefreshLabel = 101, kBuyButton = 102;
    inline static constexpr int kFriendName = 2001;
    inline static constexpr int kBestMascot = 4, kFreeRefreshes = 2;

    void reloadControls(engine::Dictionary* data) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    static const engine::SelectorTable<MascotChoosePanel> selectors;

    engine::Dictionary* getSelectFriendDict() const { return selectFriendDict_; }
    void setSelectFriendDict(engine::Dictionary* chosen) { selectFriendDict_ = chosen; }
    int getFreeNum() const { return freeNum_; }
    void setFreeNum(int count) { freeNum_ = count; }

    void onBuy(engine::Control* sender);
    void onBegin(engine::Control* sender);
    void onSelectFriend(engine::Control* sender);
    void onInvite(engine::Control* sender);
    void onUndoInvite(engine::Control* sender);
    void onReInvite(engine::Control* sender);
    void onUpdate(engine::Control* sender);
    void onOk(engine::Object* sender);

  protected:
    ~MascotChoosePanel() override;

  private:
    void takeOffer(engine::Dictionary* reply);
    void takeRefresh(engine::Dictionary* reply);
    void takeInvitation(engine::Dictionary* reply);
    void takeCancelledInvitation();
    void select(int mascotId);
    void show(std::string_view name, bool visible);
    void send(int id, engine::Ref<engine::Dictionary> fields, engine::Control* sender = nullptr);

    engine::Ref<engine::Dictionary> selectFriendDict_;
    int freeNum_ = 0;
};

using MascotChoosePanelLoader = ui::PageLoaderFor<MascotChoosePanel>;

}  // namespace game
