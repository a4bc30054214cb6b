/*
 * Stands between the game's requests and the connection, and brings replies back to their
 * listeners. SendCommand sends at once or, without a connection, may park the request in
 * reconnector_ or delaySender_. RecvCommand queues replies, and SetReconnect queues calls from
 * other threads. DispatchCommand, run by the scheduler, takes up those signals and hands out at
 * most one reply a call. Requests given up through dropLater are answered from there with result
 * -1. Listener pointers are not owned, so EraseCommand must run before a listener is destroyed.
 */
#include "network/ConnectorProxy.h"

#include <algorithm>
#include <new>

#include "engine/scene/Director.h"
#include "network/AcModuleManager.h"
#include "network/NetLog.h"
#include "network/SendProtocol.h"
#include "protocol/RequestFactory.h"
#include "protocol/ids/login.h"
#include "protocol/ids/system.h"
#include "protocol/messages/login.h"

namespace {

constexpr const char* kPromptText = "与服务器断开连接, 是否重新连接?";
constexpr const char* kNoticeText = "请检查设备是否连接wifi.";

AcModuleManager& module() {
    return *AcModuleManager::InstancePtr();
}

}  // namespace

ConnectorProxy* ConnectorProxy::Instance() {
    static ConnectorProxy* const proxy = [] {
        auto* made = new ConnectorProxy();
        engine::Director::instance().scheduler().schedule(
            made, engine::ScheduleKey::of(&ConnectorProxy::DispatchCommand),
            [made](float elapsed) { made->DispatchCommand(elapsed); }, 0, engine::kRepeatForever, 0,
            false);
        return made;
    }();
    return proxy;
}

// The thread that makes the proxy counts as the main thread from then on, so the first Instance
// call must come from the thread that runs the scheduler.
ConnectorProxy::ConnectorProxy() : mainThread_(std::this_thread::get_id()) {}

bool ConnectorProxy::connected() const {
    return module().GetConnector()->fd() != 0;
}

bool ConnectorProxy::tutorialRuns() const {
    return host_ != nullptr && host_->tutorialRunning();
}

// 0 means that the request was taken on, not that it was sent: it may also be held for a new
// connection, or dropped and answered later with result -1. An id for which the factory makes no
// request gives -1 at once.
int ConnectorProxy::SendCommand(ProtocolCallback* listener, int id, engine::Dictionary* parameters,
                                int tag) {
    // There is room for one delayed request, and sending now would overtake it, so the new request
    // is dropped.
    if (delaySender_) {
        dropLater(listener, tag);
        return 0;
    }
    std::unique_ptr<AcProtocol> request(GetProtocolResponse(static_cast<uint16_t>(id)));
    if (!request) return -1;
    if (parameters != nullptr) request->LoadDictionary(*parameters);
    if (id == msg::PlayerLogin) {
        loginCommand(listener, *request);
    } else if (id == msg::PlayerLoginOut) {
        logoutCommand();
        return 0;
    } else if (!connected()) {
        return sendWithoutConnection({listener, id, std::move(request), tag, kResendDelay});
    } else if (SendProtocol(module().GetUser(), static_cast<uint16_t>(id), request.get()) < 0) {
        dropLater(listener, tag);
        return 0;
    }
    // Registering after the send loses no reply, since replies wait in a queue until
    // DispatchCommand runs.
    SenderQueuePush(listener, id, tag, false);
    return 0;
}

// Works without a listener: a failed request is neither held nor answered, only reported by -1.
// Without a connection it still asks for a reconnect, except after a logout or during the
// tutorial.
int ConnectorProxy::SendNow(int id, engine::Dictionary* parameters) {
    // A delayed request waits for a login under way: it must go first.
    if (delaySender_) return -1;
    if (!connected()) {
        if (!loggedOut_ && !tutorialRuns()) SetReconnect(1);
        return -1;
    }
    std::unique_ptr<AcProtocol> request(GetProtocolResponse(static_cast<uint16_t>(id)));
    if (!request) return -1;
    if (parameters != nullptr) request->LoadDictionary(*parameters);
    return SendProtocol(module().GetUser(), static_cast<uint16_t>(id), request.get()) < 0 ? -1 : 0;
}

// The login request is not sent itself: its token goes to the connector, and the login
// sequence connects anew and sends its own login request.
void ConnectorProxy::loginCommand(ProtocolCallback* listener, AcProtocol& request) {
    if (auto* login = dynamic_cast<PlayerLoginRqueset*>(&request)) {
        module().GetConnector()->SetToken(login->token);
    }
    if (ReConnect(false, true) < 0) {
        if (listener != nullptr) deliverReply(*listener, msg::PlayerLogin, nullptr, -1);
    } else {
        loggedOut_ = false;
    }
}

// Nothing of the account that logs out may reach the next login, which may be another's.
void ConnectorProxy::logoutCommand() {
    // Close marks the loss as the user's, so the close handler asks for no reconnect.
    module().GetConnector()->Close();
    loggedOut_ = true;
    replies_.clear();
    // The drop must come before the delete, which destroys the listener and tag it reads.
    if (delaySender_) dropLater(delaySender_->listener, delaySender_->tag);
    DeleteDeylaySender(nullptr);
    if (reconnector_.msgId != 0) dropLater(reconnector_.listener, reconnector_.tag);
    DeleteReconnector(true);
}

int ConnectorProxy::sendWithoutConnection(HeldRequest held) {
    if (loggedOut_) {
        dropLater(held.listener, held.tag);
        return 0;
    }
    if (!tutorialRuns()) {
        // The prompt that this leads to drops a request held before it; one held while the prompt
        // is up stays for ReConnect.
        SetReconnect(1);
        hold(std::move(held));
        return 0;
    }
    const int login = module().Login(false);
    if (login < 0) {
        NET_ERROR("SendCommand", "login error");
        return -1;
    }
    const float delay = login == 1 ? 0.f : kResendDelay;
    if (CreateDelaySender(held.listener, held.msgId, held.tag, held.request.get(), delay) < 0) {
        return -1;
    }
    held.request.release();  // the delay sender owns it now
    return 0;
}

// The reconnector keeps only the latest request; the one it replaces is dropped.
void ConnectorProxy::hold(HeldRequest held) {
    if (reconnector_.msgId != 0) dropLater(reconnector_.listener, reconnector_.tag);
    DeleteReconnector(true);
    reconnector_ = std::move(held);
}

int ConnectorProxy::PushCommand(ProtocolCallback* listener, int id, int tag) {
    if (listener == nullptr) {
        NET_ERROR("PushCommand", "cbk is null.");
        return -1;
    }
    SenderQueuePush(listener, id, tag, true);
    return 0;
}

// Forgets the listener in the four places that can hold its pointer: the delay sender, the
// reconnector, the listener table and the dropped queue. Its requests are not answered after this.
void ConnectorProxy::EraseCommand(ProtocolCallback* listener) {
    if (eraseHook_) eraseHook_(listener);
    DeleteDeylaySender(listener);
    if (reconnector_.msgId != 0 && reconnector_.listener == listener) DeleteReconnector(true);
    listeners_.erase(listener);
    std::erase_if(dropped_, [listener](const CallbackSender& e) { return e.listener == listener; });
}

// Only a request in the listener table can change hands. For one still held, or waiting to be
// answered as dropped, the answer is false and the old listener stays.
bool ConnectorProxy::HandOver(ProtocolCallback* from, int id, ProtocolCallback* to) {
    const auto holds = [&](const HeldRequest& held) {
        return held.listener == from && held.msgId == id;
    };
    if ((delaySender_ && holds(*delaySender_)) || holds(reconnector_)) return false;
    const bool dropped =
        std::any_of(dropped_.begin(), dropped_.end(),
                    [&](const CallbackSender& e) { return e.listener == from && e.tag == id; });
    return !dropped && listeners_.handOver(id, from, to);
}

int ConnectorProxy::SendHeart() {
    if (!connected()) return -1;
    SendProtocol(module().GetUser(), msg::SysHeartBeat, nullptr);
    return 0;
}

int ConnectorProxy::SenderQueuePush(ProtocolCallback* listener, int id, int tag, bool persistent) {
    if (listener == nullptr) return -1;
    try {
        listeners_.add({listener, tag, persistent}, id);
    } catch (const std::bad_alloc&) {
        NET_ERROR("SenderQueuePush", "failed to malloc memory.");
        return -1;
    }
    return 0;
}

void ConnectorProxy::dropLater(ProtocolCallback* listener, int tag) {
    if (listener != nullptr) dropped_.push_back({listener, tag, false});
}

// Requests dropped from inside a call (a send, a callback) are answered here, at the start
// of a frame, so that no listener is called back from inside its own SendCommand.
void ConnectorProxy::answerDropped() {
    // The count is fixed at the start: with two entries queued, a third dropped by a callback
    // waits for the next frame. The empty test is needed because a callback may call EraseCommand
    // and shorten the queue.
    for (std::size_t n = dropped_.size(); n > 0 && !dropped_.empty(); --n) {
        // Copied and removed first, because the callback may change the queue.
        const CallbackSender entry = dropped_.front();
        dropped_.pop_front();
        deliverReply(*entry.listener, entry.tag, nullptr, -1);
    }
}

// Takes over the request only when it returns 0. Both failures return before the pointer is
// wrapped, so the caller still owns it then.
int ConnectorProxy::CreateDelaySender(ProtocolCallback* listener, int id, int tag,
                                      AcProtocol* request, float delay) {
    if (delaySender_) return -1;
    try {
        delaySender_.emplace();
    } catch (const std::bad_alloc&) {
        NET_ERROR("CreateDelaySender", "failed to allocate memory.");
        return -1;
    }
    *delaySender_ = {listener, id, std::unique_ptr<AcProtocol>(request), tag, delay};
    return 0;
}

// 0 when nothing is left to wait for, -1 while the delay still runs. DispatchCommand calls it only
// with a connection and no queued reply, so other frames do not count: a delay of 0.05 under
// frames of 0.02 goes 0.03, 0.01, -0.01 and is sent in the third.
int ConnectorProxy::DelayRunSender(float elapsed) {
    if (!delaySender_ || !delaySender_->request) return 0;
    delaySender_->delay -= elapsed;
    if (delaySender_->delay > 0.000001f) return -1;
    HeldRequest held = std::move(*delaySender_);
    delaySender_.reset();
    const auto id = static_cast<uint16_t>(held.msgId);
    if (SendProtocol(module().GetUser(), id, held.request.get()) < 0) {
        dropLater(held.listener, held.tag);
    } else {
        SenderQueuePush(held.listener, held.msgId, held.tag, false);
    }
    return 0;
}

int ConnectorProxy::DeleteDeylaySender(ProtocolCallback* listener) {
    if (delaySender_ && (listener == nullptr || listener == delaySender_->listener)) {
        delaySender_.reset();
    }
    return 0;
}

void ConnectorProxy::SetReconnect(int value) {
    if (std::this_thread::get_id() != mainThread_) {
        replies_.pushReconnect(value);  // applied by the dispatcher, in order
        return;
    }
    applyReconnect(value);
}

void ConnectorProxy::applyReconnect(int value) {
    if (tutorialRuns()) {
        reconnect_ = 0;
        // The connection a delayed request waited for is gone: it would wait for good and
        // swallow every later request.
        if (value == 1 && delaySender_) {
            dropLater(delaySender_->listener, delaySender_->tag);
            DeleteDeylaySender(nullptr);
        }
        return;
    }
    if (value == 0) {
        reconnect_ = 0;
        return;
    }
    reconnect_ = value;
    // Also when the flag was set already: a prompt that is not up must still come.
    if (!promptUp_) running_ = true;
}

int ConnectorProxy::DeleteReconnector(bool deleteRequest) {
    if (reconnector_.msgId == 0) return 0;
    // Not deleting means that the request has moved to the delay sender.
    if (!deleteRequest) (void)reconnector_.request.release();
    reconnector_ = HeldRequest{};
    return 0;
}

// Logs in first and only then moves a held request to the delay sender, so that the login request
// goes out ahead of it. A failure that began at the prompt shows no notice.
int ConnectorProxy::ReConnect(bool fromPrompt, bool force) {
    if (fromPrompt) promptUp_ = false;
    const int result = module().Login(force);
    if (result < 0) {
        if (!fromPrompt) showNotice(kNoticeText);
        SetReconnect(0);
        return result;
    }
    if (reconnector_.msgId != 0 && reconnector_.request) {
        const HeldRequest& held = reconnector_;
        if (CreateDelaySender(held.listener, held.msgId, held.tag, held.request.get(),
                              held.delay) == 0) {
            // After a successful create two owners point at the same request; false makes the
            // reconnector let go without deleting it.
            DeleteReconnector(false);
        } else {
            dropLater(held.listener, held.tag);
            DeleteReconnector(true);
        }
    }
    return result;
}

void ConnectorProxy::CancelConnect() {
    promptUp_ = false;
    SetReconnect(0);
    if (reconnector_.msgId == 0) return;
    // Moved out before the callback, which may send again and fill reconnector_ anew.
    HeldRequest held = std::move(reconnector_);
    reconnector_ = HeldRequest{};
    if (held.listener != nullptr) deliverReply(*held.listener, held.tag, nullptr, -1);
}

// Works in a fixed order: queued signals, then dropped requests, then either the reconnect prompt
// or one reply. While running_ is false it stops after the dropped requests.
void ConnectorProxy::DispatchCommand(float elapsed) {
    auto signals = replies_.takeSignals();
    for (const int value : signals.reconnects) applyReconnect(value);
    if (signals.woken) running_ = true;
    answerDropped();
    if (!running_) return;
    if (!connected()) {
        // Replies still queued after a logout belong to the account that left.
        if (loggedOut_) replies_.clear();
        if (loggedOut_ || reconnect_ == 0 || promptUp_) return;
        raisePrompt();
        return;
    }
    auto reply = replies_.pop();
    if (!reply) {
        // Reached only when no reply is queued, so replies go before the delayed request. A delay
        // still running returns -1 and keeps running_ set for the next frame.
        if (DelayRunSender(elapsed) == 0) running_ = false;
        return;
    }
    // Must come before the dispatch: requests that the login's listener sends from its callback
    // belong to the new connection.
    if (reply->msgId == msg::PlayerLogin) dropRequestsOfAnEarlierConnection();
    listeners_.dispatch(reply->msgId, reply->dictionary.get(), reply->result);
}

// A login answers on a new connection, and every reply that came on the one before was queued
// ahead of it: a request still waiting went out on a connection that is gone and will never
// be answered. It is answered as dropped, so that nothing waits for it for good.
void ConnectorProxy::dropRequestsOfAnEarlierConnection() {
    for (const CallbackSender& lost : listeners_.takeOneShots(msg::PlayerLogin))
        dropLater(lost.listener, lost.tag);
}

void ConnectorProxy::raisePrompt() {
    running_ = false;
    if (delaySender_) dropLater(delaySender_->listener, delaySender_->tag);
    DeleteDeylaySender(nullptr);
    if (reconnector_.msgId != 0) dropLater(reconnector_.listener, reconnector_.tag);
    DeleteReconnector(true);
    // Set before the host is asked, because a host that answers at once has it cleared by
    // ReConnect or CancelConnect.
    promptUp_ = true;
    if (host_ == nullptr) {
        engine::log("%s", kPromptText);
        return;
    }
    host_->showReconnectPrompt(
        kPromptText, [this] { ReConnect(true, false); }, [this] { CancelConnect(); });
}

void ConnectorProxy::showNotice(const char* text) {
    if (host_ == nullptr) {
        engine::log("%s", text);
        return;
    }
    host_->showNotice(text);
}

// Turns a decoded reply into a dictionary and queues that with the id and result; listeners are
// called later by DispatchCommand. The reply object itself is not kept.
int ConnectorProxy::RecvCommand(ac_package_head* head, AcProtocol* reply) {
    if (head->msg_id == 0) {
        NET_ERROR("RecvCommand", "recv command error msgid = 0");
        return -1;
    }
    engine::Ref<engine::Dictionary> dictionary;
    try {
        dictionary = engine::Dictionary::create();
    } catch (const std::bad_alloc&) {
        NET_ERROR("RecvCommand", "failed to malloate memory.");
        return -1;
    }
    reply->SetDictionary(*dictionary);
    const bool loginReply = head->msg_id == msg::PlayerLogin;
    replies_.push({std::move(dictionary), head->msg_id, head->result}, loginReply);
    return 0;
}
