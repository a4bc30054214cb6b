// What the practice server's threads share with each other and with the test that runs
// it: the answers a test put in place, the log of what arrived, the roles created so far,
// the accounts and the world they share, and the stop mark. Every operation takes the one lock; the
// responder runs outside it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Account.h"
#include "Answer.h"
#include "Frames.h"
#include "Received.h"

namespace practice {

// Decides an answer for a request id before anything else does; nothing lets the usual
// answer stand. Runs on the server's thread.
using Responder = std::function<std::optional<Answer>(uint16_t id)>;

class ServerState {
  public:
    void setAnswer(uint16_t id, Answer answer);
    void forget(uint16_t id);
    void forgetAll();
    void setResponder(Responder responder);
    // The responder's answer, else the answer put in place for the id.
    std::optional<Answer> answerFor(uint16_t id);

    void record(const Frame& frame);
    std::vector<ReceivedRequest> received() const;  // fields are not made here
    std::size_t count(uint16_t id) const;
    bool waitFor(uint16_t id, std::size_t count, std::chrono::milliseconds timeout) const;
    void clearReceived();

    // What the accounts share (the leagues and their wars), made empty on first use; it and
    // every account's settings are forgotten with the answers, before the next exchange
    // starts. Only the server's thread calls them.
    SharedWorld& world();
    void startExchange();

    // The account of the login token, made by `fresh` the first time; forgotten with
    // forgetAccounts, before the next exchange starts. Only the server's thread calls it.
    Account& account(const std::string& token, const std::function<Account()>& fresh);

    std::optional<std::string> roleOf(const std::string& token) const;
    void addRole(const std::string& token, std::string managerName);

    // Every account starts again from the data files at the next exchange.
    void forgetAccounts();
    // The days of the month every account signed in on before this server ran (those before
    // the day count); none set, the sign-in rules' own.
    std::optional<std::set<int64_t>> signedBefore() const;
    void setSignedBefore(std::set<int64_t> days);

    void setHttpAnswer(const std::string& path, HttpAnswer answer);
    void forgetHttp(const std::string& path);
    std::optional<HttpAnswer> httpAnswerFor(const std::string& path) const;
    void recordHttp(HttpReceived request);
    std::vector<HttpReceived> httpReceived() const;

    // Marks the server as stopping and wakes every wait; waitUnlessStopping answers false
    // when the time went by, true when the stop came first.
    void stop();
    bool waitUnlessStopping(std::chrono::milliseconds time) const;

  private:
    std::size_t countLocked(uint16_t id) const;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<uint16_t, Answer> answers_;
    Responder responder_;
    std::vector<ReceivedRequest> received_;
    std::map<std::string, std::string> roles_;
    SharedWorld world_;
    uint64_t keptGeneration_ = 0, keptClearedAt_ = 0;
    std::map<std::string, Account> accounts_;
    bool accountsForgotten_ = false;  // cleared at the next exchange's start, as kept_ is
    std::optional<std::set<int64_t>> signedBefore_;
    std::map<std::string, HttpAnswer> httpAnswers_;
    std::vector<HttpReceived> httpReceived_;
    bool stopping_ = false;
};

}  // namespace practice
