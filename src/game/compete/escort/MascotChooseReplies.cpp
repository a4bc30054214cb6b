// The start page's replies: the offer, a refresh or a purchase, an invitation sent or
// cancelled, and the invited friend's answer.
#include "game/compete/escort/MascotChoosePanel.h"

#include <limits>

#include "network/ConnectorProxy.h"
#include "protocol/ids/mascot_escort.h"
#include "protocol/ids/match_room.h"
#include "ui/page/ScreenHost.h"

namespace game {

using engine::Dictionary;

// Refresh and the tags not listed go on to the base's onSucceed; the other cases return before it.
// The friend's answer is not read from the push itself: the page loads its data again.
void MascotChoosePanel::onSucceed(int tag, Dictionary* reply) {
    // Holds the page until the call ends, even if a handler causes its last other reference to be
    // dropped.
    const engine::Ref<MascotChoosePanel> keep(this);
    switch (tag) {
        case msg::RegInit:
            return takeOffer(reply);
        case msg::Refresh:
            takeRefresh(reply);
            break;
        case msg::InviteFriend:
            return takeInvitation(reply);
        case msg::InviteCancel:
            return takeCancelledInvitation();
        case msg::PushReplyApplyFriendResult:
            return loadPageData();
        default:
            break;
    }
    PanelPage::onSucceed(tag, reply);
}

// The reply is every listener's: the page keeps a copy as its root.
void MascotChoosePanel::takeOffer(Dictionary* reply) {
    if (!reply) return;
    const engine::Ref<Dictionary> root = reply->shallowCopy();
    select(root->intValue("checkMascotId"));
    // The friend's answer is listened for once an offer has arrived; the destructor ends it.
    ConnectorProxy::Instance()->PushCommand(this, msg::PushReplyApplyFriendResult,
                                            msg::PushReplyApplyFriendResult);
    root->setText("mascotId", root->text("checkMascotId"));
    // A friendId of 57 gives "bInvite" "0" and shows the countdown; 0 gives "1", so a friend can
    // still be invited.
    const bool invited = root->intValue("friendId") >= 1;
    root->setText("bInvite", invited ? "0" : "1");
    if (invited) {
        show("timecount", true);
        show("lab_leftTime", true);
    }
    // Must be set before reloadControls, which picks the refresh label by it.
    freeNum_ = root->intValue("freeRefreshNum");
    setRootDict(root);
    reloadControls(root);
}

// Buying the best mascot counts as a refresh too.
void MascotChoosePanel::takeRefresh(Dictionary* reply) {
    // Counted here until the next offer brings the server's number: a reply at count 1 makes it 2,
    // and the reload below turns the label to paid. The check stops at the largest int, since
    // going past it is undefined.
    if (freeNum_ < std::numeric_limits<int>::max()) ++freeNum_;
    Dictionary* root = getRootDict();
    if (reply) {
        select(reply->intValue("mascotId"));
        if (root) {
            // Both keys get the new id, as takeOffer also keeps them equal.
            root->setText("checkMascotId", reply->text("mascotId"));
            root->setText("mascotId", reply->text("mascotId"));
        }
    }
    reloadControls(root);
    if (engine::Node* name = getChildByTag(kFriendName)) name->setVisible(false);
    // A paid refresh or a purchase may have changed what the top bar shows.
    ui::ScreenHost::current().refreshHubTopBar();
}

void MascotChoosePanel::takeInvitation(Dictionary* reply) {
    Dictionary* root = getRootDict();
    if (!root) return;
    // Without a reply the time left is written as "0", and the page still changes to its invited
    // state.
    root->setText("leftTime", reply ? reply->text("leftTime") : "0");
    root->setText("bInvite", "0");
    show("timecount", true);
    show("lab_leftTime", true);
    reloadControls(root);
    if (engine::Node* name = getChildByTag(kFriendName)) name->setVisible(false);
}

// Undoes what takeInvitation wrote and showed. The reload comes last in both, so the rule for
// "timecount" in reloadControls is applied after the show calls.
void MascotChoosePanel::takeCancelledInvitation() {
    Dictionary* root = getRootDict();
    if (!root) return;
    root->setText("bInvite", "1");
    root->setText("leftTime", "0");
    show("timecount", false);
    show("lab_leftTime", false);
    reloadControls(root);
}

}  // namespace game
