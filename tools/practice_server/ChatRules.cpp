/*
 * Plays the other side of the chat with a fixed set of managers and lines. An ordinary line is
 * echoed as the reply, a loudspeaker line is queued in exchange.after as a separate PlayerChat
 * message, and a private line gets a set answer or a refusal. The opening talk is queued in the
 * same way by startTalking, which addChatRules does not register, so it has to be called for the
 * blacklist request. Public lines are all built by channelLine and so have the same fields.
 */
#include "ChatRules.h"

#include <string_view>

#include "BagAccount.h"
#include "engine/core/Array.h"
#include "protocol/ids/chat.h"
#include "protocol/ids/friends.h"

namespace practice {

namespace {

// The name is a view of a string literal, so the table owns nothing and pointers into it stay
// valid.
struct Manager {
    int id;
    std::string_view name;
};
constexpr Manager kManagers[] = {
    {9001, "赤岩猛犸"}, {9002, "银湾海燕"}, {9003, "墨谷山猫"},
    {9004, "金沙旋风"}, {9005, "翠岭角鹿"},
};
// A sender other than 0 should be an id of kManagers, since the nickname is looked up there. The
// content may carry markup and is passed on unchanged.
struct Line {
    int sender;  // 0: the server itself
    int channel;
    std::string_view content;
};
constexpr Line kOpeningLines[] = {
    {9001, 1, "今晚竞技场谁来切磋？我的首发刚练满级。"},
    {9002, 1, "世界挑战第三关的防守战术有人研究过吗"},
    {0, 5, "服务器将于周四凌晨 4:00 例行维护，预计 30 分钟。"},
    {9003, 3, "联盟赛今晚八点开打，大家记得上线签到！"},
    {0, 6, "<a href=\"event:9004||金沙旋风\">金沙旋风</a>在竞技场取得十连胜！"},
    {9004, 1, "新秀<a href=\"event:[9004,301]\">林远川</a>三分太准了 &amp; 速度也快"},
    {9005, 1, "低价出售金币，私聊我！"},
    {9002, 10, "银湾海燕的球队招募队友，一起冲击联赛冠军！"},
};

// Returns null for an unknown id, which covers the server's own 0.
const Manager* managerOf(int id) {
    for (const Manager& manager : kManagers)
        if (manager.id == id) return &manager;
    return nullptr;
}

// Falls back to a fixed name while the session's token has no role.
std::string playerName(const Exchange& exchange) {
    return exchange.state.roleOf(exchange.session.token).value_or("练习经理");
}

engine::Ref<engine::Dictionary> channelLine(int sender, std::string_view name, int channel,
                                            std::string_view content) {
    auto line = engine::Dictionary::create();
    line->setInt("senderId", sender);
    line->setInt("channel", channel);
    line->setText("nickname", std::string(name));
    line->setText("info", "");
    line->setText("content", std::string(content));
    return line;
}

void echoLine(Exchange& exchange) {
    // Replaces the whole reply instead of adding to it, so no field of the earlier one remains.
    // Channel and content come back as they were sent.
    exchange.reply =
        channelLine(kPracticeManagerId, playerName(exchange), exchange.request.intValue("channel"),
                    exchange.request.text("content"));
}

void echoLoudspeaker(Exchange& exchange) {
    bag::useLoudspeaker(exchange);
    // The spoken line travels under PlayerChat, not under the PhpChat being answered, so it takes
    // the same form as an ordinary line.
    exchange.after.push_back({msg::PlayerChat, channelLine(kPracticeManagerId, playerName(exchange),
                                                           exchange.request.intValue("channel"),
                                                           exchange.request.text("content"))});
}

// The sender already shows their own line; what comes back is the other side's answer.
void answerPrivately(Exchange& exchange) {
    // Only the ids of kManagers can answer; for another id the result is set and the reply stays
    // untouched.
    const Manager* other = managerOf(exchange.request.intValue("recverId"));
    if (!other) {
        exchange.result = kManagerOffline;
        return;
    }
    // The roles are turned round: the one written to becomes the sender and the practice manager
    // the receiver. The content is the same whatever was written.
    exchange.reply->setInt("playerId", other->id);
    exchange.reply->setInt("recverId", kPracticeManagerId);
    exchange.reply->setText("senderNickname", std::string(other->name));
    exchange.reply->setText("recverNickname", playerName(exchange));
    exchange.reply->setText("content", "收到！打完这场比赛就回你。");
}

}  // namespace

void startTalking(Exchange& exchange) {
    // Other types queue nothing. Nothing remembers that the talk was given, so each request of
    // type 1 queues all the lines again, in table order.
    if (exchange.request.intValue("type") != 1) return;
    for (const Line& line : kOpeningLines) {
        const Manager* sender = managerOf(line.sender);
        exchange.after.push_back(
            {msg::PlayerChat,
             channelLine(line.sender, sender ? sender->name : "", line.channel, line.content)});
    }
}

void addChatRules(RuleTable& rules) {
    rules[msg::PlayerChat] = echoLine;
    rules[msg::PhpChat] = echoLoudspeaker;
    rules[msg::PlayerPrivateChat] = answerPrivately;
}

}  // namespace practice
