// The one broker between the screens and the network module. Screens send every request
// through it and register as listeners of message ids; the network thread hands it every
// decoded reply, and a dispatcher on the main thread passes one reply a frame to the
// listeners. When no connection exists it offers the player a reconnect (or, in the
// tutorial, reconnects silently) and keeps one request to send afterwards.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/Object.h"
#include "network/ListenerTable.h"
#include "network/ProtocolCallback.h"
#include "network/ProxyHost.h"
#include "network/ReplyQueue.h"
#include "protocol/AcProtocol.h"
#include "transport/ac_package.h"

// A request kept for sending later, by the delay sender or the reconnector.
struct HeldRequest {
    ProtocolCallback* listener = nullptr;
    int msgId = 0;  // 0: empty
    std::unique_ptr<AcProtocol> request;
    int tag = 0;
    float delay = 0;  // seconds left
};

class ConnectorProxy final : public engine::Object {
  public:
    static constexpr float kResendDelay = 0.05f;

    // The proxy, made on the first call, which comes from the main thread once the
    // director exists; it schedules the dispatcher every frame.
    static ConnectorProxy* Instance();
    // The game's prompt, notice and tutorial status; null logs them and has no tutorial.
    void SetHost(ProxyHost* host) { host_ = host; }

    // Makes, fills and sends the request of the id, and registers the listener for one
    // reply. 0 when handled (a request that is dropped is answered with -1 on a later
    // frame), -1 without a request class for the id or when a deferred send fails.
    int SendCommand(ProtocolCallback* listener, int id, engine::Dictionary* parameters, int tag);
    // For a request that has no answer of its own, whose sender must know whether it went:
    // sends it over the connection there is now, 0 once its frame is queued on the socket.
    // Without a connection nothing is kept to go later: -1, and the player is offered the
    // reconnect as for any request. -1 too without a request class or when the frame cannot
    // be queued.
    int SendNow(int id, engine::Dictionary* parameters);
    // Registers the listener for every message of the id: 0, or -1 without a listener.
    int PushCommand(ProtocolCallback* listener, int id, int tag);
    // Forgets the listener everywhere; call it before the listener goes.
    void EraseCommand(ProtocolCallback* listener);
    // The heartbeat, a bare head: 0, or -1 without a connection.
    int SendHeart();

    int SenderQueuePush(ProtocolCallback* listener, int id, int tag, bool persistent);
    int CreateDelaySender(ProtocolCallback* listener, int id, int tag, AcProtocol* request,
                          float delay);
    // -1 while a delayed request still waits, else 0.
    int DelayRunSender(float elapsed);
    int DeleteDeylaySender(ProtocolCallback* listener);
    void SetReconnect(int value);
    int DeleteReconnector(bool deleteRequest);
    // Logs in again; the prompt's OK (fromPrompt, not forced) and the login request's path.
    int ReConnect(bool fromPrompt, bool force);
    // The prompt's cancel: the request held for resending is answered with -1.
    void CancelConnect();

    // The dispatcher, every frame on the main thread.
    void DispatchCommand(float elapsed);
    // The network thread's hand-over of one decoded reply: 0 when queued, else -1.
    int RecvCommand(ac_package_head* head, AcProtocol* reply);

  private:
    ConnectorProxy();
    ~ConnectorProxy() override = default;

    bool connected() const;
    bool tutorialRuns() const;
    void applyReconnect(int value);
    void loginCommand(ProtocolCallback* listener, AcProtocol& request);
    void logoutCommand();
    int sendWithoutConnection(HeldRequest held);
    void hold(HeldRequest held);
    void raisePrompt();
    void showNotice(const char* text);
    void dropLater(ProtocolCallback* listener, int tag);
    void dropRequestsOfAnEarlierConnection();
    void answerDropped();

    ListenerTable listeners_;
    ReplyQueue replies_;
    std::optional<HeldRequest> delaySender_;
    int reconnect_ = 0;
    bool loggedOut_ = false;
    HeldRequest reconnector_;
    bool running_ = false;
    bool promptUp_ = false;
    // Dropped requests, answered with -1 at the start of the next frame.
    std::deque<CallbackSender> dropped_;
    std::thread::id mainThread_;
    ProxyHost* host_ = nullptr;
};
