#include "ui/page/LateAnswers.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/Director.h"
#include "network/ConnectorProxy.h"
#include "ui/page/ReplyEffects.h"

namespace ui {

namespace {

// An answer that has not come by then is given up, so that a lost one does not keep the
// screens of its id waiting until the next reconnect.
constexpr float kGiveUpSeconds = 10;

// One request taken over: the listener of its answer, in place of the screen that went.
class LateAnswer final : public engine::Object, public ProtocolCallback {
  public:
    explicit LateAnswer(Request request) : request_(std::move(request)) {}
    int id() const { return request_.id; }
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    void waitAtMost(float seconds);

  private:
    void settle();
    void wakeWaiting(float);
    void giveUp(float);

    Request request_;
};

struct Waiting {
    int id = 0;
    RequestsInFlight* requests = nullptr;
};

std::vector<engine::Ref<LateAnswer>>& awaitedAnswers() {
    static std::vector<engine::Ref<LateAnswer>> answers;
    return answers;
}

std::vector<Waiting>& waitingRequests() {
    static std::vector<Waiting> waiting;
    return waiting;
}

// No longer awaited: neither its answer nor its giving up comes again.
void LateAnswer::settle() {
    engine::Director::instance().scheduler().unschedule(
        this, engine::ScheduleKey::of(&LateAnswer::giveUp));
    ConnectorProxy::Instance()->EraseCommand(this);
    std::erase_if(awaitedAnswers(), [this](const auto& answer) { return answer.get() == this; });
}

int LateAnswer::Callback(int, engine::Dictionary* reply, int result) {
    const engine::Ref<LateAnswer> keep(this);
    settle();
    if (result == 0) {
        if (request_.outside) request_.outside();
        runLastingReplyEffects(request_.id, reply);
    }
    if (LateAnswers::awaited(request_.id) > 0) return 0;
    // Not from inside this dispatch: a request sent now would be handed this very answer.
    engine::Director::instance().scheduler().schedule(
        this, engine::ScheduleKey::of(&LateAnswer::wakeWaiting),
        [keep](float elapsed) { keep->wakeWaiting(elapsed); }, 0, 0, 0, false);
    return 0;
}

void LateAnswer::waitAtMost(float seconds) {
    engine::Director::instance().scheduler().schedule(
        this, engine::ScheduleKey::of(&LateAnswer::giveUp),
        [this](float elapsed) { giveUp(elapsed); }, 0, 0, seconds, false);
}

void LateAnswer::giveUp(float elapsed) {
    const engine::Ref<LateAnswer> keep(this);
    settle();
    if (LateAnswers::awaited(request_.id) == 0) wakeWaiting(elapsed);
}

void LateAnswer::wakeWaiting(float) {
    std::vector<RequestsInFlight*> woken;
    std::erase_if(waitingRequests(), [&](const Waiting& waiting) {
        if (waiting.id != id()) return false;
        woken.push_back(waiting.requests);
        return true;
    });
    for (RequestsInFlight* requests : woken) requests->sendNext(id());
}

}  // namespace

bool LateAnswers::adopt(ProtocolCallback* from, Request request) {
    request.control = nullptr;  // the screen's, and gone with it
    request.undo = nullptr;
    request.answer = nullptr;
    auto answer = engine::Ref<LateAnswer>::adopt(new LateAnswer(std::move(request)));
    if (!ConnectorProxy::Instance()->HandOver(from, answer->id(), answer.get())) return false;
    awaitedAnswers().push_back(answer);
    answer->waitAtMost(kGiveUpSeconds);
    return true;
}

std::size_t LateAnswers::awaited(int id) {
    const auto& answers = awaitedAnswers();
    return static_cast<std::size_t>(std::count_if(
        answers.begin(), answers.end(), [id](const auto& answer) { return answer->id() == id; }));
}

void LateAnswers::wait(int id, RequestsInFlight& waiting) {
    auto& all = waitingRequests();
    const bool known = std::any_of(all.begin(), all.end(), [&](const Waiting& entry) {
        return entry.id == id && entry.requests == &waiting;
    });
    if (!known) all.push_back({id, &waiting});
}

void LateAnswers::forget(const RequestsInFlight& waiting) {
    std::erase_if(waitingRequests(),
                  [&](const Waiting& entry) { return entry.requests == &waiting; });
}

}  // namespace ui
