/*
 * Builds the POST that asks for the servers, turns the response into either a parsed dictionary or
 * a text for the player, and picks a server from the parsed reply. Nothing is kept between these
 * steps. The caller sends the request, gives the response to read, and may pass the reply on to
 * choose only when it is not null. choose writes "lastList" into that same dictionary, so the
 * reply can then fill both server lists of the page.
 */
#include "game/login/ServerList.h"

#include "engine/core/Array.h"
#include "engine/core/Format.h"
#include "engine/io/JsonReader.h"
#include "game/login/FormEncoding.h"
#include "game/shell/GameSettings.h"
#include "game/shell/PlatformManager.h"

namespace game {

namespace {

constexpr int kHttpOk = 200;
constexpr const char* kDevice = "android";

// An id of 0 in the stored record matches nothing. The id alone is not enough either: a server
// that changed its name or port no longer counts as the last one.
bool isLastServer(const engine::Dictionary& entry, const engine::Dictionary* stored) {
    if (stored == nullptr) return false;
    const int64_t lastId = stored->int64Value("id");
    return lastId != 0 && entry.int64Value("id") == lastId &&
           entry.text("name") == stored->text("name") && entry.text("port") == stored->text("port");
}

}  // namespace

std::string httpFailureText(const engine::HttpResponse& response) {
    if (response.status < 0) return "连接服务器失败，请检查网络后重试。";
    return engine::format("网络请求发生错误(代码: %d)，请检查网络后重试。", response.status);
}

engine::HttpRequest ServerList::request(bool withVersion) {
    const auto& settings = GameSettings::shared();
    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::Post;
    request.url = settings.serverListURL();
    const std::string version =
        withVersion ? PlatformManager::sharedInstance()->bundleVersion() : std::string();
    request.body =
        withVersion
            ? formBody({{"mixflag", settings.channelCode}, {"device", kDevice}, {"ver", version}})
            : formBody({{"mixflag", settings.channelCode}});
    return request;
}

ServerListAnswer ServerList::read(const engine::HttpResponse& response) {
    const bool answered = response.status == kHttpOk && response.completed;
    auto reply = answered && !response.body.empty()
                     ? engine::JsonReader::parseDictionary(response.body)
                     : nullptr;
    if (reply) return {std::move(reply), {}};
    // A 200 that is no JSON object is as useless as no answer: a proxy's page, a cut body.
    engine::HttpResponse failed = response;
    // The status is still 200 here, so -1 selects the no-connection text. A complete 200 with an
    // unreadable body keeps its code and is reported with it.
    if (response.status == kHttpOk && !response.completed) failed.status = -1;
    return {nullptr, httpFailureText(failed)};
}

ServerList::Choice ServerList::choose(engine::Dictionary& reply, const engine::Dictionary* stored) {
    auto* servers = reply.array("allserver");
    if (servers == nullptr) return {};
    Choice choice;
    engine::Ref<engine::Dictionary> recommended;
    for (std::size_t i = 0; i < servers->count(); ++i) {
        auto* entry = servers->at<engine::Dictionary>(i);
        if (entry == nullptr) continue;
        if (isLastServer(*entry, stored)) choice.last = entry;
        if (entry->intValue("type") != 0) recommended = entry;  // the last one wins
    }
    auto lastList = engine::Array::create();
    // The last-used server owns index 0, so an empty entry holds the place when there is none and
    // the recommended server stays at index 1.
    lastList->add(choice.last ? choice.last : engine::Dictionary::create());
    if (recommended) lastList->add(recommended);
    reply.set("lastList", lastList);
    // With A stored and B of type 1, "lastList" is [A, B] and B is picked; without B the pick is
    // A.
    choice.pick = recommended ? recommended : engine::Ref(lastList->at<engine::Dictionary>(0));
    return choice;
}

}  // namespace game
