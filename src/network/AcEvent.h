// The one event loop of the process and the network thread that runs it, and the base of
// the objects that own a socket on it: sending frames on the socket and closing it.
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>

#include "transport/ac_event.h"

class AcEvent {
  public:
    AcEvent() = default;
    AcEvent(const AcEvent&) = delete;
    AcEvent& operator=(const AcEvent&) = delete;
    virtual ~AcEvent() = default;

    // Hands the socket's close to the network thread and forgets the descriptor.
    virtual void Close();
    // Opens the object's connection: 0, or -1.
    virtual int Run() = 0;
    // Queues a frame {body length, id, code} with the body, which the transport takes over
    // (it is released at once when the frame is refused). 0, or -1.
    virtual int Send(uint16_t id, uint16_t code, ac_buffer* body, ac_callback* callback);
    virtual int SendHead(uint16_t length, uint16_t id, uint16_t code, ac_callback* callback);

    // The socket's descriptor, also its slot in the loop; 0 means no socket.
    int fd() const { return descriptor_.load(); }

    // Creates the loop with the slot count once; 0, or -1.
    static int _create_event(int slots);
    // Starts the network thread once; 0, or -1.
    static int _create_thread();
    // Asks the loop to stop and forgets it.
    static void DestoryEvent();
    // True while the network thread runs its loop: sends, closes and connects are refused
    // once it has ended, for whatever reason.
    static bool IsRunning();

    static ac_event* _event;
    static std::atomic<bool> s_isok;

  protected:
    // Hands the close of that socket to the network thread and forgets it: true, or false
    // when its close handler had already forgotten it.
    bool closeSocket(int descriptor);

    std::atomic<int> descriptor_{0};

  private:
    static std::atomic<bool> s_ended;
    static pthread_t s_thread;
    static bool s_started;
    friend void* _event_thread(void* loop);
};

// The network thread's body: runs the loop until it is stopped or its wait fails, then
// ends it. The loop record stays allocated until DestoryEvent, so nothing on the main
// thread can reach freed memory; every use of an ended loop is refused.
void* _event_thread(void* loop);
