// The map's replies: its data, which redraws the ladder, the reports it plays, the end of a
// training and the running match it joins.
#include "engine/core/Format.h"
#include "engine/scene/Sprite.h"
#include "game/compete/king/KingChallengeMainPanel.h"
#include "game/compete/king/KingLadder.h"
#include "network/ConnectorProxy.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/battle_report.h"
#include "protocol/ids/king_match.h"
#include "ui/lists/MapScrollView.h"
#include "ui/page/ScreenHost.h"
#include "ui/widgets/GrayTexture.h"

namespace game {

namespace {

using engine::Dictionary;
using engine::Node;

constexpr const char* kOpponentPicture = "game_pic/S_duihui/king_challenge/wz_%d.png";
constexpr const char* kWinPicture = "game_pic/wangzhe/wz_win.png";
constexpr const char* kFlagPicture = "game_pic/wangzhe/wz_flag.png";
constexpr float kMarkScale = 0.5f;

}  // namespace

// Every failure closes the map; the base's steps run around the page's own handling.
int KingChallengeMainPanel::Callback(int tag, Dictionary* reply, int result) {
    if (result != 0) {
        close(false);
        onFailed(tag, result);
        return 0;
    }
    onReply(tag, reply);
    return 0;
}

void KingChallengeMainPanel::onReply(int tag, Dictionary* reply) {
    switch (tag) {
        case msg::KingMatchMain:
            return takeMain(reply);
        case msg::BattleReport:
            return playReport(reply);
        case msg::KingMatchTrainEnd:
            return askForMain();
        case msg::AutoReportInfo:
            return takeRunningReports(reply);
        default:
            return;
    }
}

void KingChallengeMainPanel::askForMain() {
    sendRequest({msg::KingMatchMain, Dictionary::create()});
}

// The reply is shared with every listener of it: the map decorates a copy.
void KingChallengeMainPanel::takeMain(Dictionary* reply) {
    if (!reply) return;
    const engine::Ref<Dictionary> main = reply->shallowCopy();
    king::decorateMain(*main, king::loadedTables().kingMatch);
    reloadControls(main);
    if (main->intValue("status") == kTraining && !king::shownWindow(kProgressLayout))
        if (auto* opener = dynamic_cast<engine::Control*>(getChildByTag(kProgressControl)))
            openPanel(opener);
    drawMap();
}

// A report joins the running match at the time it was asked for, once; later reports play
// from the start.
void KingChallengeMainPanel::playReport(Dictionary* reply) {
    const std::string report = reply ? reply->text("report") : std::string();
    const int64_t start = timeLeft_;
    timeLeft_ = 0;
    ui::ScreenHost::current().playMatchReport(report, start);
}

void KingChallengeMainPanel::takeRunningReports(Dictionary* reply) {
    timeLeft_ = ui::ScreenHost::current().serverTime();
    const engine::Array* reports = reply ? reply->array("reportInfo") : nullptr;
    const Dictionary* running = reports ? reports->dictAt(0) : nullptr;
    if (!running) return;
    auto fields = Dictionary::create();
    fields->set("reportType", running->object("type"));
    fields->set("reportName", running->object("reportUrl"));
    sendRequest({msg::BattleReport, fields});
}

Node* KingChallengeMainPanel::mapContainer() const {
    auto* map = dynamic_cast<ui::MapScrollView*>(
        const_cast<KingChallengeMainPanel*>(this)->getControlByName("map_view"));
    return map ? map->container() : nullptr;
}

// Every club grey, a win badge on each beaten one, the next club in colour, one flag at the
// highest club reached. A club the layout or the list lacks is left out.
void KingChallengeMainPanel::drawMap() {
    Node* container = mapContainer();
    const Dictionary* root = getRootDict();
    if (!container || !root) return;
    container->setVisible(true);
    const engine::Array* teams = root->array("kingMatchTeams");
    for (int team = 1; team <= king::kOpponents; ++team) {
        container->removeChildByTag(kWinBadgeBase + team);
        placeOpponent(container, team, true);
        const Dictionary* element = teams ? teams->dictAt(team - 1) : nullptr;
        const Node* placed = container->getChildByTag(team);
        if (!element || !placed || element->intValue("isPass") != 1) continue;
        if (auto badge = engine::Sprite::create(kWinPicture)) {
            badge->setPosition(placed->position());
            badge->setScale(kMarkScale);
            container->addChild(badge, 0, kWinBadgeBase + team);
        }
    }
    const int fight = getCurFightId(teams);
    if (fight >= 1 && fight <= king::kOpponents) placeOpponent(container, fight, false);
    placeFlag(container, root->intValue("kingMatchIdMax"));
}

void KingChallengeMainPanel::placeOpponent(Node* container, int team, bool grey) {
    const engine::Ref<Node> old(container->getChildByTag(team));
    Node* parent = old ? old->parent() : nullptr;
    if (!parent) return;
    auto picture = engine::Sprite::create(engine::format(kOpponentPicture, team));
    if (!picture) return;
    if (grey)
        if (auto texture = ui::grayTextureWithSprite(picture, false)) picture->setTexture(texture);
    picture->setPosition(old->position());
    parent->removeChild(old);
    parent->addChild(picture, old->zOrder(), team);
}

void KingChallengeMainPanel::placeFlag(Node* container, int highest) {
    if (highest < 1) return;
    for (int team = 1; team <= king::kOpponents; ++team)
        container->removeChildByTag(kFlagBase + team);
    const Node* at = container->getChildByTag(highest);
    Node* parent = at ? at->parent() : nullptr;
    auto flag = parent ? engine::Sprite::create(kFlagPicture) : nullptr;
    if (!flag) return;
    flag->setPosition(at->position());
    flag->setScale(kMarkScale);
    flag->setAnchorPoint({1, 0});
    parent->addChild(flag, 0, kFlagBase + highest);
}

}  // namespace game
