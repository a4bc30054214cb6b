// The line-up screen: a tab window with one tab per section of a match (four quarters and
// overtime), each showing the page "squad_main" for that quarter. The manager drags player
// cards between the court, the bench and the list of reserves; each drop goes to the server,
// whose answer reloads the page. The data lives in a LineupModel shared by the tabs; each
// request in flight owns the undo of the drop it carries.
#pragma once

#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "game/team/lineup/FormPlayerCard.h"
#include "game/team/lineup/LineupModel.h"
#include "network/ProtocolCallback.h"
#include "ui/page/RequestsInFlight.h"
#include "ui/page/TabPanel.h"

namespace game {

class FormInfoPanel : public ui::TabPanel,
                      public ProtocolCallback,
                      public ui::RequestOwner,
                      public FormPlayerCardDelegate {
  public:
    static constexpr const char* kPageLayout = "squad_main";
    static constexpr const char* kTitle = "阵容";
    static constexpr float kWidth = 922, kHeight = 640;
    // Tags of the page: court anchors 400 + position, bench anchors 406 + index, and the
    // lit frames over the natural positions of a dragged player.
    static constexpr int kCourtAnchor = 400, kBenchAnchor = 406, kLitFrame = 33333;
    static constexpr int kTouchPriority = -99;

    static engine::Ref<FormInfoPanel> create();
    using TabPanel::init;
    bool init() override;
    // The open screen, or null.
    static FormInfoPanel* curFormInfoPanel();

    int Callback(int tag, engine::Dictionary* reply, int result) override;
    ui::RequestsInFlight& requestsInFlight() override { return requests_; }
    void close(bool flag) override;
    // Opens the tactics page as soon as the line-up data is there.
    void autoOpenPanel();
    void updateMascotList();
    void reloadMascotInfo();

    void addCard(FormPlayerCard* card) override;
    engine::Array* getArr1() const { return arr1_; }
    engine::Dictionary* getRootDict() const { return model_.root(); }
    const LineupModel& model() const { return model_; }
    bool getIsReload() const { return isReload_; }

    bool touchBegan(engine::Touch& touch) override;
    void touchMoved(engine::Touch& touch) override;
    void touchEnded(engine::Touch& touch) override;
    void touchCancelled(engine::Touch& touch) override;

  protected:
    FormInfoPanel() = default;
    ~FormInfoPanel() override;
    void loadDataForPage(ui::PanelPage* page) override;

  private:
    void reloadPage();
    void autoOpen(float);
    bool onReply(int tag, engine::Dictionary* reply);
    void onRegistered(engine::Dictionary* reply);
    void onExchanged();
    void onSlotBought(engine::Dictionary* reply);
    void onFailure(int tag, int result);
    void send(LineupRequest request, ui::WhenBusy whenBusy = ui::WhenBusy::Wait);
    void request(int id, engine::Ref<engine::Dictionary> fields = nullptr);
    void showMascotName();

    // Touches (FormInfoPanelTouches.cpp).
    bool coveredAt(engine::Vec2 world) const;
    engine::Vec2 onPage(const engine::Touch& touch) const;
    FormPlayerCard* cardAt(engine::Vec2 point) const;
    void liftReserve(engine::Vec2 point);
    void dropReserve(engine::Vec2 point);
    void dropCard(engine::Vec2 point);
    bool dropOn(FormPlayerCard& target);
    void sendHome(FormPlayerCard* card) const;
    void lightNaturalPositions(const engine::Dictionary* player);
    void removeLitFrames();

    LineupModel model_;
    // After the model: the undos it holds write into the model.
    ui::RequestsInFlight requests_{*this};
    engine::Ref<engine::Array> arr1_, suitArr_;
    engine::Ref<FormPlayerCard> curCard_, moveCard_;
    engine::Ref<engine::Node> guideSaveNode_;
    bool guideLock_ = false, revertLock_ = false, guideMoveLock_ = false;
    bool isReload_ = false, skipMascotReload_ = false;
};

}  // namespace game
