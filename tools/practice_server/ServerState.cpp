/*
 * Guards the practice server's shared data with one mutex and one condition variable. Arriving
 * requests are logged and wake the waits, while answers are looked up by id, the responder first.
 * Forgetting accounts or kept data only leaves a mark; startExchange does the clearing, because
 * account and world hand out references that are used after the lock is released. Most other reads
 * return copies, which later changes do not touch.
 */
#include "ServerState.h"

#include <algorithm>

namespace practice {

using Lock = std::unique_lock<std::mutex>;

void ServerState::setAnswer(uint16_t id, Answer answer) {
    Lock lock(mutex_);
    answers_[id] = std::move(answer);
}

void ServerState::forget(uint16_t id) {
    Lock lock(mutex_);
    answers_.erase(id);
}

void ServerState::forgetAll() {
    Lock lock(mutex_);
    answers_.clear();
    responder_ = nullptr;
    // Makes the counters differ, so the next startExchange empties the world and the settings. The
    // request log, the roles and the HTTP answers stay.
    ++keptGeneration_;
}

// Forgotten here, on the server's thread, which alone touches what is kept, and never
// while a rule holds some of it.
void ServerState::startExchange() {
    Lock lock(mutex_);
    // This mark drops whole accounts, while the counters below clear only each account's settings;
    // both empty the world.
    if (accountsForgotten_) {
        accounts_.clear();
        world_ = {};
    }
    accountsForgotten_ = false;
    // Several forgetAll calls between two exchanges cost one clearing: with the counters at 3 and
    // 1, the world is emptied once and both stand at 3.
    if (keptClearedAt_ == keptGeneration_) return;
    world_ = {};
    for (auto& [token, account] : accounts_) account.settings = {};
    keptClearedAt_ = keptGeneration_;
}

SharedWorld& ServerState::world() {
    Lock lock(mutex_);
    return world_;
}

void ServerState::setResponder(Responder responder) {
    Lock lock(mutex_);
    responder_ = std::move(responder);
}

std::optional<Answer> ServerState::answerFor(uint16_t id) {
    Lock lock(mutex_);
    // The copy lets the responder run unlocked, so it may call back into this object, and
    // setResponder may replace the stored one meanwhile.
    const Responder responder = responder_;
    lock.unlock();
    if (responder)
        if (auto answer = responder(id)) return answer;
    lock.lock();
    const auto found = answers_.find(id);
    if (found == answers_.end()) return std::nullopt;
    return found->second;
}

void ServerState::record(const Frame& frame) {
    Lock lock(mutex_);
    received_.push_back({frame.id, frame.body, engine::steadyClock(), nullptr});
    changed_.notify_all();
}

std::vector<ReceivedRequest> ServerState::received() const {
    Lock lock(mutex_);
    return received_;
}

std::size_t ServerState::count(uint16_t id) const {
    Lock lock(mutex_);
    return countLocked(id);
}

// The caller must already hold mutex_. It is not recursive, so waitFor could not call count here
// without locking itself out.
std::size_t ServerState::countLocked(uint16_t id) const {
    return static_cast<std::size_t>(
        std::count_if(received_.begin(), received_.end(),
                      [id](const auto& request) { return request.id == id; }));
}

bool ServerState::waitFor(uint16_t id, std::size_t wanted,
                          std::chrono::milliseconds timeout) const {
    Lock lock(mutex_);
    // A stop also ends the wait, so the count is tested again: with 2 wanted and 1 logged, a stop
    // answers false. Requests logged before the call count too, back to the last clearReceived.
    return changed_.wait_for(lock, timeout, [&] {
        return stopping_ || countLocked(id) >= wanted;
    }) && countLocked(id) >= wanted;
}

void ServerState::clearReceived() {
    Lock lock(mutex_);
    received_.clear();
}

std::optional<std::string> ServerState::roleOf(const std::string& token) const {
    Lock lock(mutex_);
    const auto found = roles_.find(token);
    if (found == roles_.end()) return std::nullopt;
    return found->second;
}

void ServerState::addRole(const std::string& token, std::string managerName) {
    Lock lock(mutex_);
    roles_[token] = std::move(managerName);
}

Account& ServerState::account(const std::string& token, const std::function<Account()>& fresh) {
    Lock lock(mutex_);
    const auto found = accounts_.find(token);
    if (found != accounts_.end()) return found->second;
    // `fresh` runs with the lock held, so it must not call this object. Adding further accounts
    // leaves earlier references valid, as map entries do not move.
    return accounts_.emplace(token, fresh()).first->second;
}

void ServerState::forgetAccounts() {
    Lock lock(mutex_);
    accountsForgotten_ = true;
}

std::optional<std::set<int64_t>> ServerState::signedBefore() const {
    Lock lock(mutex_);
    return signedBefore_;
}

void ServerState::setSignedBefore(std::set<int64_t> days) {
    Lock lock(mutex_);
    signedBefore_ = std::move(days);
}

void ServerState::setHttpAnswer(const std::string& path, HttpAnswer answer) {
    Lock lock(mutex_);
    httpAnswers_[path] = std::move(answer);
}

void ServerState::forgetHttp(const std::string& path) {
    Lock lock(mutex_);
    httpAnswers_.erase(path);
}

std::optional<HttpAnswer> ServerState::httpAnswerFor(const std::string& path) const {
    Lock lock(mutex_);
    const auto found = httpAnswers_.find(path);
    if (found == httpAnswers_.end()) return std::nullopt;
    return found->second;
}

void ServerState::recordHttp(HttpReceived request) {
    Lock lock(mutex_);
    httpReceived_.push_back(std::move(request));
}

std::vector<HttpReceived> ServerState::httpReceived() const {
    Lock lock(mutex_);
    return httpReceived_;
}

void ServerState::stop() {
    Lock lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
}

bool ServerState::waitUnlessStopping(std::chrono::milliseconds time) const {
    Lock lock(mutex_);
    // The predicate is tested before sleeping, so a stop made earlier answers true at once.
    return changed_.wait_for(lock, time, [this] { return stopping_; });
}

}  // namespace practice
