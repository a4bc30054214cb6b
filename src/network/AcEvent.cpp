/*
 * Owns the event loop and its thread, and sends and closes on the sockets of that loop.
 * _create_event must come before _create_thread, which fails without a loop. The thread runs
 * _event_thread until shutdown or a failed wait, then reports its end through s_isok and s_ended.
 * IsRunning guards sends and closes, and DestoryEvent reads s_ended to decide whether the loop can
 * be freed.
 */
#include "network/AcEvent.h"

#include "network/Traffic.h"

ac_event* AcEvent::_event = nullptr;
std::atomic<bool> AcEvent::s_isok{false};
std::atomic<bool> AcEvent::s_ended{false};
pthread_t AcEvent::s_thread{};
bool AcEvent::s_started = false;

int AcEvent::_create_event(int slots) {
    if (_event != nullptr) return 0;
    _event = event_create(slots);
    return _event != nullptr ? 0 : -1;
}

int AcEvent::_create_thread() {
    if (s_started) return 0;
    if (_event == nullptr) return -1;
    if (pthread_create(&s_thread, nullptr, _event_thread, _event) != 0) return -1;
    s_started = true;
    s_isok = true;
    return 0;
}

void AcEvent::DestoryEvent() {
    if (_event != nullptr) {
        // Comes before anything else, since the thread tests for the shutdown between its waits.
        event_shutdown(_event);
        if (s_started && s_ended) {
            // The thread is done with the loop: it can be freed.
            pthread_join(s_thread, nullptr);
            event_close(_event);
        } else if (s_started) {
            // The thread is still waiting; it ends the loop at its next wake-up.
            pthread_detach(s_thread);
        } else {
            // No thread was started, so nothing else uses the loop.
            event_close(_event);
        }
        _event = nullptr;
        s_started = false;
    }
    s_isok = false;
}

bool AcEvent::IsRunning() {
    return s_isok && _event != nullptr && !event_is_ended(_event);
}

int AcEvent::Send(uint16_t id, uint16_t code, ac_buffer* body, ac_callback* callback) {
    const int descriptor = fd();
    if (!IsRunning() || descriptor <= 0) {
        // The caller gives up body and callback with the call, so a refused frame frees them here.
        buffer_free(body);
        callback_free(callback);
        return -1;
    }
    const int sent = socket_send(socket_get_handle(_event, descriptor), id, code, body, callback);
    if (sent == 0) ++Traffic::framesSent;
    return sent;
}

int AcEvent::SendHead(uint16_t length, uint16_t id, uint16_t code, ac_callback* callback) {
    const int descriptor = fd();
    if (!IsRunning() || descriptor <= 0) {
        callback_free(callback);
        return -1;
    }
    const int sent =
        socket_head_send(socket_get_handle(_event, descriptor), length, id, code, callback);
    if (sent == 0) ++Traffic::framesSent;
    return sent;
}

void AcEvent::Close() {
    const int descriptor = fd();
    if (descriptor > 0) closeSocket(descriptor);
}

bool AcEvent::closeSocket(int descriptor) {
    if (IsRunning()) socket_close_fd(_event, descriptor);
    // The close handler may have put 0 here first. With descriptor 7, a stored 7 becomes 0 and the
    // answer is true; a stored 0, or another socket's 9, stays and the answer is false.
    return descriptor_.compare_exchange_strong(descriptor, 0);
}

void* _event_thread(void* loop) {
    auto* event = static_cast<ac_event*>(loop);
    if (event == nullptr) return nullptr;
    while (!event_is_shutdown(event) && event_run(event, -1) >= 0) {
    }
    // The order matters: new work is refused before the loop is ended, and s_ended comes last
    // because DestoryEvent may free the loop once it is set.
    AcEvent::s_isok = false;
    event_end(event);
    AcEvent::s_ended = true;
    return nullptr;
}
