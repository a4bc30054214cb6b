// The chat page: every chat line the server pushes, stored by channel and shown in a table
// under seven tabs (all, world, private, league, team, system, news); sending on the world,
// private, league and team channels and by loudspeaker; the blacklist, whose players' lines
// are never stored. Each stored line is copied to the hub's chat line, each loudspeaker line
// to the hub's loudspeaker strip. The page lives, listening, from the hub's first showing to
// the logout, whether its window is open or not.
//
// Sending (ChatPanelSend.cpp), receiving (ChatPanelLines.cpp) and drawing lines
// (ChatPanelDrawing.cpp), tabs and the private target (ChatPanelTabs.cpp), and taps on
// names and links (ChatPanelLinks.cpp).
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/controls/TableView.h"
#include "engine/core/Ref.h"
#include "game/social/chat/ChatHistory.h"
#include "game/social/chat/ChatLoudSpeaker.h"
#include "game/social/chat/ChatRateLimit.h"
#include "game/social/chat/QuickChatLabel.h"
#include "ui/lists/TableView.h"
#include "ui/page/PageOf.h"
#include "ui/page/Panel.h"
#include "ui/text/ChatLabel.h"

namespace game {

class ChatPanel : public ui::PageOf<ChatPanel>,
                  public engine::TableViewDataSource,
                  public engine::TableViewDelegate {
  public:
    // Node tags of the "chat" layout.
    inline static constexpr int kTable = 1, kPrivateTab = 2, kChannelIcon = 4, kTargetTitle = 21,
                                kTargetName = 22, kTargetCard = 23, kRaisedOnFirstLine = 30,
                                kInput = 1000, kSendButton = 1001;
    // Parts of a line that MakeLabel draws.
    inline static constexpr int kTagPart = 1, kNamePart = 2, kContentPart = 4, kMePart = 8,
                                kWholeLine = 15;

    bool init() override;
    void controlActionNoCall(engine::Control* sender) override;
    void segmentedButtonAction(engine::Control* sender) override;
    void onSucceed(int tag, engine::Dictionary* reply) override;
    static const engine::SelectorTable<ChatPanel> selectors;
    virtual void OpenFriendMenu(engine::Control* sender);

    // --- table
    engine::Size tableCellSizeForIndex(engine::TableView* table, std::size_t index) override;
    engine::Ref<engine::TableViewCell> tableCellAtIndex(engine::TableView* table,
                                                        std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // --- sending (ChatPanelSend.cpp)
    // Sends one line; false when nothing went out, the typed text then stays.
    bool ChatSend(engine::Dictionary* parameters, bool escape);
    // A loudspeaker message: one world line and one loudspeaker line of the same text.
    bool ChatSendHorn(std::string_view text);
    // Makes the player the private target and opens the private tab.
    void OpenPrivateChat(engine::Dictionary* player);

    // --- lines (ChatPanelLines.cpp)
    // Puts the loudspeaker strip and the hub's chat line on the hub; false without them.
    bool MyInit();
    // Draws parts of a line into the label; the line's channel, or -1 when the line is not
    // drawn (another channel than the filter, a dropped channel, an unknown message).
    int MakeLabel(int messageId, int channelFilter, engine::Dictionary* line, ui::ChatLabel* label,
                  int parts);
    void ReloadContent();

    // --- tabs (ChatPanelTabs.cpp)
    bool SetPrivateEdit(std::string_view name, int32_t colour);
    void ReversePrivateEdit();
    // The selected tab, or -1.
    int selectedTab();

    // --- names and links (ChatPanelLinks.cpp)
    engine::Ref<ui::Panel> PopMenuOpen();
    void PopMenuClose();
    void btn_PressNickName(engine::Control* button);
    void btn_PressPlayerData(engine::Control* button);
    void btn_PressManagerData(engine::Control* button);
    // The private partner's card ("managerinfo2"): asks for his role data, which this page
    // shows when it comes (onSucceed).
    void btn_ShowTargetCard(engine::Control* button);

    // --- fields
    int getPrivateTargetId() const { return privateTargetId_; }
    const std::string& getPrivateTargetName() const { return privateTargetName_; }
    void setPrivateTarget(int id, std::string name);
    ui::TableView* getTable() const { return table_; }
    const chat::ChatHistory& history() const { return history_; }
    bool isBlacklisted(int managerId) const { return blacklist_.contains(managerId); }
    const std::set<int>& blacklist() const { return blacklist_; }
    ChatLoudSpeaker* getLoudSpeaker() const { return loudSpeaker_; }
    QuickChatLabel* getQuickChat() const { return quickChat_; }
    int totalHeight() const { return totalHeight_; }

  protected:
    ~ChatPanel() override;
    // Hands a line to the connector proxy; -1 when the client could not send it.
    virtual int sendRequest(int id, engine::Dictionary* parameters);

  private:
    bool rateLimitRefuses(engine::Control* sender);
    int sendLine(engine::Dictionary* parameters, int channel);
    void echoPrivateLine(const std::string& text);
    void clearInput();
    void onBlacklist(engine::Dictionary* reply);
    void onBlacklistChange(engine::Dictionary* reply, bool added);
    void showDetailWindow(std::string_view layout, engine::Dictionary* data);
    void onChatLine(int messageId, engine::Dictionary* line);
    bool fromBlacklisted(int messageId, engine::Dictionary* line) const;
    void showOnLoudSpeaker(int messageId, engine::Dictionary* line);
    bool showOnHubLine(int messageId, engine::Dictionary* line);
    int drawChannelHead(int channelFilter, engine::Dictionary& line, ui::ChatLabel& label,
                        int parts);
    int drawPrivateHead(int channelFilter, engine::Dictionary& line, ui::ChatLabel& label,
                        int parts);
    void drawContent(engine::Dictionary& line, ui::ChatLabel& label);
    void drawChannelName(engine::Dictionary* line, ui::ChatLabel* label, int parts);
    void drawPrivateNames(engine::Dictionary* line, ui::ChatLabel* label, int parts);
    void showChannelIcon(int tab);
    void enableSending(bool enable);
    void showTargetCardButton(bool shown);

    int privateTargetId_ = -1;
    std::string privateTargetName_;
    engine::Ref<ui::TableView> table_;
    chat::ChatHistory history_;
    engine::Size inputSize_;
    int inputX_ = 0;
    engine::Ref<ChatLoudSpeaker> loudSpeaker_;
    engine::Ref<QuickChatLabel> quickChat_;
    std::set<int> blacklist_;
    int totalHeight_ = 0;
    chat::ChatRateLimit rateLimit_;
};

using ChatPanelLoader = ui::PageLoaderFor<ChatPanel>;

}  // namespace game
