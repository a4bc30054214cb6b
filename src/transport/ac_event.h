/* The event loop: non-blocking TCP sockets multiplexed with epoll on one thread, in a
 * fixed table of socket slots indexed by descriptor. Each socket reads whole frames and
 * hands them to its on-package handler, and writes its queue of frames in order.
 *
 * The loop's thread runs event_run, every handler and every deletion. Other threads may
 * connect, queue frames and ask for a close; a close only marks the socket and arms it for
 * writing, and the loop deletes it at its next wait. Once the loop has ended (event_end),
 * every send, close and connect on it is refused. */
#ifndef TIPOFF_TRANSPORT_AC_EVENT_H
#define TIPOFF_TRANSPORT_AC_EVENT_H

#include <netinet/in.h>
#include <stdint.h>
#include <sys/epoll.h>

#include "transport/ac_package.h"
#include "transport/ac_rwlock.h"

#ifdef __cplusplus
extern "C" {
#endif

#define AC_EVENT_MIN_SLOTS 64
#define AC_EVENT_WAIT_EVENTS 16

/* Flag bits of a socket; a slot whose flags are all clear is free. */
enum {
    AC_SOCKET_CLOSING = 1,
    AC_SOCKET_RECEIVING = 2,
    AC_SOCKET_SENDING = 4,
    AC_SOCKET_READ_ARMED = 8,
    AC_SOCKET_WRITE_ARMED = 16,
};

struct ac_event;
struct ac_socket;

typedef int (*ac_io_handler)(struct ac_event* loop, struct ac_socket* socket);
/* A negative answer closes the socket. The head and body are valid during the call. */
typedef int (*ac_package_handler)(struct ac_socket* socket, ac_package_head* head, ac_buffer* body);
/* Runs once, when the socket is deleted, under its lock: it must not send on or close it. */
typedef void (*ac_close_handler)(struct ac_socket* socket);

typedef struct ac_socket {
    int fd;
    int id;
    struct sockaddr_in address;
    uint8_t flags; /* changed only atomically */
    struct ac_event* loop;
    ac_io_handler read_handler;
    ac_io_handler write_handler;
    ac_package* recv_package;
    ac_package_handler on_package;
    ac_close_handler on_close;
    ac_package* send_head;
    ac_package** send_tail;
    ac_rwlock lock;
} ac_socket;

typedef struct ac_event {
    int epoll_fd;
    uint8_t shutdown;
    uint16_t slot_count;
    ac_socket* sockets;
    struct epoll_event events[AC_EVENT_WAIT_EVENTS];
    uint8_t ended; /* set by event_end: the loop refuses every further use */
} ac_event;

/* A loop with the given number of slots (at least 64), or NULL. */
ac_event* event_create(int slot_count);
/* Deletes every socket in use (their on-close handlers run) and closes the readiness set;
 * from then on sends, closes and connects on the loop are refused. The record stays valid
 * for other threads until event_close. Runs on the loop's thread. */
void event_end(ac_event* loop);
/* event_end, then frees the slots and the record; NULL does nothing. Call it once no
 * other thread can reach the loop any more. */
void event_close(ac_event* loop);
/* Handles one wait: the number of events handled, 0 when shut down or interrupted by a
 * signal, -1 when the wait fails or the loop has ended. A time-out of -1 waits without
 * limit. */
int event_run(ac_event* loop, int timeout_ms);
void event_shutdown(ac_event* loop);
int event_is_shutdown(ac_event* loop);
int event_is_ended(ac_event* loop);

ac_socket* socket_connecter_create(ac_event* loop, const char* ip, int port,
                                   ac_package_handler on_package, ac_close_handler on_close);
ac_socket* socket_listener_create(ac_event* loop, int port, int backlog,
                                  ac_package_handler on_package, ac_close_handler on_close);
ac_event* event_listener_create(int* fd, int port, int backlog, int slot_count,
                                ac_package_handler on_package, ac_close_handler on_close);
ac_socket* socket_get_handle(ac_event* loop, int fd);
int socket_fd(const ac_socket* socket);
int socket_id(const ac_socket* socket);
void socket_set_id(ac_socket* socket, int id);

/* Queues a frame {body's length, id, result} with the body, which belongs to the socket
 * from now on (released at once when the send is refused). 0, or -1. */
int socket_send(ac_socket* socket, uint16_t msg_id, uint16_t result, ac_buffer* body,
                ac_callback* callback);
/* Queues a head-only frame with the caller's three fields. 0, or -1. */
int socket_head_send(ac_socket* socket, uint16_t length, uint16_t msg_id, uint16_t result,
                     ac_callback* callback);
/* Asks the loop to delete the socket. 0, or -1 when the socket is not in use, the loop has
 * ended or the change of interest failed. */
int socket_close(ac_socket* socket);
/* socket_close of the descriptor's slot; 0 and nothing done when there is no slot. */
int socket_close_fd(ac_event* loop, int fd);

#ifdef __cplusplus
}
#endif

#endif
