// The daily login lottery, the welfare window's first tab: a wheel of prizes (cells tagged
// 1, 2, ...) with a marker that spins round it to the prize a draw won, the start button
// that draws (free draws first, else for tickets after asking), and a ticker of other
// managers' wins that shows one line every two seconds, from the last received to the first.
// Its root is the window's login-gift state (8196), to which it adds the ticker's source
// ("message") and the lines shown ("msg").
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/page/PageOf.h"

namespace game {

class WelfareMainPanel : public ui::PageOf<WelfareMainPanel> {
  public:
    static constexpr int kMarkerTag = 101, kStartButtonTag = 102;
    // Seconds between two ticker lines and between two steps of the spin.
    static constexpr float kTickerSeconds = 2.0f, kSpinStepSeconds = 0.1f;
    // A spin runs this many steps more than the won cell's number.
    static constexpr int kSpinLead = 20;

    bool init() override;

    // The base reload, with each wheel cell's prize under its own key first.
    void reloadControls(engine::Dictionary* data) override;
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    static const engine::SelectorTable<WelfareMainPanel> selectors;

    // The start button: draws at once when the draw is free, else asks for the price first.
    void onStart(engine::Control* sender);
    void sendCmd();
    void getGiftEveryDayMsg();
    void changePos(float);
    void playMsg(float);

    int getRewardTag() const { return rewardTag_; }
    void setRewardTag(int tag) { rewardTag_ = tag; }
    int getposIndex() const { return posIndex_; }
    void setposIndex(int index) { posIndex_ = index; }
    int getActionCount() const { return actionCount_; }
    void setActionCount(int count) { actionCount_ = count; }
    int getTotal() const { return total_; }
    void setTotal(int total) { total_ = total; }
    int getMsgCount() const { return msgCount_; }
    void setMsgCount(int index) { msgCount_ = index; }
    int getMaxCount() const { return maxCount_; }
    void setMaxCount(int count) { maxCount_ = count; }
    const std::string& getGiftStr() const { return giftStr_; }
    void setGiftStr(std::string text) { giftStr_ = std::move(text); }
    int getSelectCount() const { return selectCount_; }
    void setSelectCount(int count) { selectCount_ = count; }

  protected:
    ~WelfareMainPanel() override;

  private:
    void acceptPrice(engine::Object*) { sendCmd(); }
    void onDraw(engine::Dictionary* reply);
    std::string prizeName(int cell) const;
    void startSpin();
    void onTicker(engine::Dictionary* reply);
    void endSpin();
    void moveMarkerTo(int cell);
    void setStartEnabled(bool enabled);
    // The wheel's cell of that number, or null when the wheel has none.
    engine::Node* wheelCell(int cell) const;
    std::string tickerLine(const engine::Dictionary& win) const;

    int rewardTag_ = 0;
    int posIndex_ = 1;
    int actionCount_ = 1;
    int total_ = 0;
    int msgCount_ = -1;
    int maxCount_ = 0;
    std::string giftStr_;
    int selectCount_ = 0;
};

using WelfareMainPanelLoader = ui::PageLoaderFor<WelfareMainPanel>;

}  // namespace game
