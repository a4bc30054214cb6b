/*
 * Assembles the practice server and passes its callers' wishes on to the parts. The shared
 * ServerState holds the answers put in place and the requests received; the request handler and
 * the HTTP side both work on it and on the loaded data, and the game loop calls on the handler.
 * start() builds these in the order in which they refer to each other and sets the two sides
 * running only when both have a port. Most other methods hand straight on to the state or the game
 * loop.
 */
#include "PracticeServer.h"

#include "GameLoop.h"
#include "HttpSide.h"
#include "MessageCodec.h"
#include "PracticeData.h"
#include "RequestHandler.h"
#include "engine/core/Log.h"

namespace practice {

namespace {

void logProblems(const PracticeData& data) {
    for (const auto& problem : data.problems()) engine::log("practice server: %s", problem.c_str());
}

}  // namespace

std::string PracticeServer::defaultDataDirectory() {
    return TIPOFF_PRACTICE_DATA;
}

// The data folder keeps its default. With anyPortIfTaken set, the ports in use may differ from
// these two, so callers should ask gamePort() and httpPort().
PracticeServer::Options PracticeServer::playing() {
    Options options;
    options.gamePort = kPlayingGamePort;
    options.httpPort = kPlayingHttpPort;
    options.anyPortIfTaken = true;
    return options;
}

// The state exists from construction on, so stop() can use it even when start() gives up early.
PracticeServer::PracticeServer() : state_(std::make_unique<ServerState>()) {}

PracticeServer::~PracticeServer() {
    stop();
}

std::unique_ptr<PracticeServer> PracticeServer::start(Options options) {
    // The constructor is private, out of std::make_unique's reach, hence the plain new.
    std::unique_ptr<PracticeServer> server(new PracticeServer());
    server->data_ = std::make_unique<PracticeData>(PracticeData::load(options.dataDirectory));
    logProblems(*server->data_);
    server->handler_ = std::make_unique<RequestHandler>(*server->data_, *server->state_);
    server->game_ = std::make_unique<GameLoop>(*server->handler_, options.gamePort);
    // Port 0 asks for a free port. If that was the request to begin with, a second try would be
    // the same, so there is none.
    if (!server->game_->listening() && options.anyPortIfTaken && options.gamePort != 0)
        server->game_ = std::make_unique<GameLoop>(*server->handler_, 0);
    if (!server->game_->listening()) {
        engine::log("practice server: cannot listen on 127.0.0.1:%u", options.gamePort);
        // Returning here destroys the half-built server, whose destructor runs stop() while http_
        // is still null.
        return nullptr;
    }
    // The HTTP side is given the port the game loop really got, which differs from the option when
    // that was 0 or taken; so it can only be made after the game loop has settled.
    server->http_ = std::make_unique<HttpSide>(*server->data_, *server->state_,
                                               server->game_->port(), options.httpPort);
    if (!server->http_->listening() && options.anyPortIfTaken && options.httpPort != 0)
        server->http_ =
            std::make_unique<HttpSide>(*server->data_, *server->state_, server->game_->port(), 0);
    if (!server->http_->listening()) {
        engine::log("practice server: cannot listen for HTTP on 127.0.0.1:%u", options.httpPort);
        return nullptr;
    }
    server->game_->start();
    server->http_->start();
    return server;
}

void PracticeServer::stop() {
    state_->stop();
    // Null when start() failed before making it.
    if (http_) http_->stop();
    if (game_) game_->stop();
}

uint16_t PracticeServer::gamePort() const {
    return game_->port();
}

uint16_t PracticeServer::httpPort() const {
    return http_->port();
}

std::string PracticeServer::serverListBase() const {
    return "http://127.0.0.1:" + std::to_string(httpPort());
}

std::string PracticeServer::roleCheckUrl() const {
    return serverListBase() + HttpSide::kRoleCheckPath;
}

void PracticeServer::reply(uint16_t id, std::string fields, uint16_t result) {
    answer(id, Answer::reply(std::move(fields), result));
}

void PracticeServer::answer(uint16_t id, Answer answer) {
    state_->setAnswer(id, std::move(answer));
}

void PracticeServer::forget(uint16_t id) {
    state_->forget(id);
}

void PracticeServer::forgetAll() {
    state_->forgetAll();
}

void PracticeServer::setResponder(Responder responder) {
    state_->setResponder(std::move(responder));
}

void PracticeServer::addRole(const std::string& token, std::string managerName) {
    state_->addRole(token, std::move(managerName));
}

void PracticeServer::forgetAccounts() {
    state_->forgetAccounts();
}

void PracticeServer::setSignedBefore(std::set<int64_t> days) {
    state_->setSignedBefore(std::move(days));
}

// The frame is built once and the same one goes to every logged-in connection. 0 means a good
// message that reached nobody; -1 means that no frame could be built and nothing was sent.
int PracticeServer::push(uint16_t id, const std::string& fields, uint16_t result) {
    const auto frame = RequestHandler::message(id, fields, result);
    if (!frame) return -1;
    return static_cast<int>(game_->pushToLoggedIn(*frame));
}

void PracticeServer::disconnectAll() {
    game_->disconnectAll();
}

namespace {

// Works on its own copy, so the dictionaries are made anew at each call and the state's records
// stay without them. Id 0, the start frame, has no message to decode.
std::vector<ReceivedRequest> withFields(std::vector<ReceivedRequest> requests) {
    for (auto& request : requests)
        if (request.id != 0) request.fields = MessageCodec::decodeRequest(request.id, request.body);
    return requests;
}

}  // namespace

std::vector<ReceivedRequest> PracticeServer::received() const {
    return withFields(state_->received());
}

std::vector<ReceivedRequest> PracticeServer::received(uint16_t id) const {
    auto requests = state_->received();
    // Filtered before decoding, so that only the requests asked for are decoded.
    std::erase_if(requests, [id](const ReceivedRequest& request) { return request.id != id; });
    return withFields(std::move(requests));
}

std::size_t PracticeServer::count(uint16_t id) const {
    return state_->count(id);
}

bool PracticeServer::waitFor(uint16_t id, std::size_t wanted,
                             std::chrono::milliseconds timeout) const {
    return state_->waitFor(id, wanted, timeout);
}

PracticeServer::Traffic PracticeServer::traffic() const {
    return {game_->framesIn(), game_->framesOut(), game_->connectionsClosed()};
}

void PracticeServer::clearReceived() {
    state_->clearReceived();
}

void PracticeServer::serveHttp(const std::string& path, HttpAnswer answer) {
    state_->setHttpAnswer(path, std::move(answer));
}

void PracticeServer::forgetHttp(const std::string& path) {
    state_->forgetHttp(path);
}

std::vector<HttpReceived> PracticeServer::httpReceived() const {
    return state_->httpReceived();
}

}  // namespace practice
