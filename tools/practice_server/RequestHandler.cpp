/*
 * Turns one incoming frame into the frames to send back and a flag that drops the connection. Once
 * the start frame has been seen, a request is decoded and answered in one of two ways: from an
 * answer held by ServerState, or from the data's fields as changed by the rule of its id. Replies
 * and pushes alike go through build, which encodes them and logs what went wrong.
 */
#include "RequestHandler.h"

#include "Account.h"
#include "FirstRewards.h"
#include "MessageCodec.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"
#include "protocol/ids/auto_manager.h"
#include "protocol/ids/login.h"

namespace practice {

namespace {

using engine::Dictionary;
using engine::Ref;

// Null stands for a missing or empty text as well as for one that does not parse, and only the
// last is logged. Callers put an empty dictionary in its place or let build encode without fields.
Ref<Dictionary> parsed(const std::string* json) {
    if (!json || json->empty()) return nullptr;
    auto fields = engine::JsonReader::parseDictionary(*json);
    if (!fields)
        engine::log("practice server: answer fields are no JSON object: %s", json->c_str());
    return fields;
}

// The action's rule, then the first-time reward the request earns, if any.
void runWithFirstReward(const Rule& rule, Exchange& exchange) {
    // The rule goes first, so the reward works on the account as the rule left it. The result code
    // is not looked at here, so this step also follows a refusal.
    rule(exchange);
    Account* account = accountOf(exchange);
    if (!account) return;
    if (giveFirstReward(exchange, *account)) exchange.figuresChanged = true;
}

// The hub's figures as a push, from the account's wallet.
Exchange::Push figuresPush(Exchange& exchange, const PracticeData& data) {
    // A second exchange with a reply of its own keeps the figures out of the reply being answered,
    // while the request, session, state and time stay the same.
    Exchange figures{msg::AutoManagerInfo,
                     exchange.request,
                     exchange.session,
                     exchange.state,
                     exchange.now,
                     parsed(data.fields(msg::AutoManagerInfo)),
                     0,
                     {},
                     &data};
    if (!figures.reply) figures.reply = Dictionary::create();
    showFigures(walletOf(exchange), figures);
    return {msg::AutoManagerInfo, figures.reply};
}

}  // namespace

Outcome RequestHandler::handle(Session& session, const Frame& frame) {
    state_.record(frame);
    if (!session.started) {
        // The first frame is never answered: the start frame opens the session with an empty
        // outcome, and anything else sets the drop flag.
        session.started = isStartFrame(frame);
        if (!session.started)
            engine::log("practice server: a connection opened without the start frame");
        return {{}, !session.started};
    }
    const auto request = MessageCodec::decodeRequest(frame.id, frame.body);
    if (!request) {
        engine::log("practice server: request 0x%04x is unknown or does not decode; not answered",
                    frame.id);
        return {};
    }
    // A login marks the connection for pushes whatever answers it.
    if (frame.id == msg::PlayerLogin) session.token = request->text("token");
    // An answer found here returns before fromData, so neither the rule nor the first-time reward
    // runs for the request.
    if (auto answer = state_.answerFor(frame.id)) return fromAnswer(frame.id, *answer);
    return fromData(session, frame.id, *request);
}

std::optional<Frame> RequestHandler::message(uint16_t id, const std::string& json,
                                             uint16_t result) {
    return build(id, parsed(&json), result);
}

// Drop closes the connection without a frame. A kind that is neither Drop nor Reply sends nothing
// and leaves the connection open.
Outcome RequestHandler::fromAnswer(uint16_t id, const Answer& answer) const {
    if (answer.kind == Answer::Kind::Drop) return {{}, true};
    Outcome outcome;
    if (answer.kind == Answer::Kind::Reply)
        if (auto frame = message(id, answer.fields, answer.result))
            outcome.frames.push_back(*frame);
    return outcome;
}

Outcome RequestHandler::fromData(Session& session, uint16_t id, const Dictionary& request) {
    auto reply = parsed(data_.fields(id));
    Exchange exchange{
        id, request, session, state_, engine::wallSeconds(), reply ? reply : Dictionary::create(),
        0,  {},      &data_};
    const auto rule = allRules().find(id);
    state_.startExchange();
    if (rule != allRules().end()) runWithFirstReward(rule->second, exchange);
    // This has to follow the rule and the first-time reward, as both can change the wallet and set
    // the flag; the push then goes behind those already queued.
    if (exchange.figuresChanged) exchange.after.push_back(figuresPush(exchange, data_));
    Outcome outcome;
    if (auto frame = build(id, exchange.reply, exchange.result)) outcome.frames.push_back(*frame);
    for (const auto& push : exchange.after)
        if (auto frame = build(push.id, push.fields, 0)) outcome.frames.push_back(*frame);
    return outcome;
}

std::optional<Frame> RequestHandler::build(uint16_t id, const Dictionary* fields, uint16_t result) {
    std::vector<std::string> problems;
    auto body = MessageCodec::encodeInbound(id, fields, engine::wallSeconds(), problems);
    for (const auto& problem : problems) engine::log("practice server: %s", problem.c_str());
    if (!body && MessageCodec::hasInbound(id))
        engine::log("practice server: reply 0x%04x is too long for a frame; not sent", id);
    if (!body) return std::nullopt;
    return Frame{id, result, std::move(*body)};
}

}  // namespace practice
