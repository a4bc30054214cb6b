#include <errno.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include "transport/ac_event_internal.h"
#include "transport/ac_log.h"

enum { INTEREST = AC_SOCKET_READ_ARMED | AC_SOCKET_WRITE_ARMED };

static ac_socket* _sockets_create(uint16_t count) {
    ac_socket* sockets = calloc(count, sizeof(ac_socket));
    if (sockets == NULL) AC_FATAL("memory allocate failed");
    for (int fd = 0; fd < count; ++fd) {
        sockets[fd].fd = fd;
        sockets[fd].recv_package = package_alloc(buffer_alloc(AC_PACKAGE_HEAD_SIZE),
                                                 buffer_alloc(AC_PACKAGE_RECV_BODY_MAX));
        sockets[fd].send_tail = &sockets[fd].send_head;
    }
    return sockets;
}

static void sockets_free(ac_socket* sockets, int count) {
    for (int fd = 0; fd < count; ++fd) package_free(sockets[fd].recv_package);
    free(sockets);
}

ac_event* event_create(int slot_count) {
    uint16_t count = (uint16_t)slot_count;
    if (count < AC_EVENT_MIN_SLOTS) count = AC_EVENT_MIN_SLOTS;
    ac_socket* sockets = _sockets_create(count);
    ac_event* loop = calloc(1, sizeof(ac_event));
    if (loop == NULL) AC_FATAL("failed to allocate memory");
    loop->epoll_fd = epoll_create(count);
    if (loop->epoll_fd < 0) {
        AC_ERROR("create epoll failed.");
        sockets_free(sockets, count);
        free(loop);
        return NULL;
    }
    loop->sockets = sockets;
    loop->slot_count = count;
    for (int fd = 0; fd < count; ++fd) sockets[fd].loop = loop;
    return loop;
}

void event_end(ac_event* loop) {
    if (loop == NULL || __atomic_exchange_n(&loop->ended, 1, AC_SEQ)) return;
    for (int fd = 0; fd < loop->slot_count; ++fd) _event_del(&loop->sockets[fd]);
    close(loop->epoll_fd);
}

void event_close(ac_event* loop) {
    if (loop == NULL) return;
    event_end(loop);
    sockets_free(loop->sockets, loop->slot_count);
    free(loop);
}

void event_shutdown(ac_event* loop) {
    __atomic_store_n(&loop->shutdown, 1, AC_SEQ);
}

int event_is_shutdown(ac_event* loop) {
    return __atomic_load_n(&loop->shutdown, AC_SEQ);
}

int event_is_ended(ac_event* loop) {
    return __atomic_load_n(&loop->ended, AC_SEQ);
}

static int change_interest(ac_event* loop, ac_socket* socket, int operation, int interest) {
    struct epoll_event event = {.events = EPOLLERR | EPOLLHUP, .data.fd = socket->fd};
    if (interest & AC_SOCKET_READ_ARMED) event.events |= EPOLLIN;
    if (interest & AC_SOCKET_WRITE_ARMED) event.events |= EPOLLOUT;
    if (epoll_ctl(loop->epoll_fd, operation, socket->fd, &event) < 0) return -1;
    /* In one step: the flags are read without the lock as the mark of a slot in use, and
     * a live socket must never show none, not even between clearing and setting. */
    uint8_t flags = socket_flags(socket);
    while (!__atomic_compare_exchange_n(&socket->flags, &flags,
                                        (uint8_t)((flags & ~INTEREST) | (interest & INTEREST)), 0,
                                        AC_SEQ, AC_SEQ)) {
    }
    return 0;
}

int _event_add(ac_event* loop, ac_socket* socket, int interest) {
    if (change_interest(loop, socket, EPOLL_CTL_ADD, interest) == 0) return 0;
    AC_ERROR("event add failed");
    return -1;
}

int _event_mod(ac_event* loop, ac_socket* socket, int interest) {
    if (change_interest(loop, socket, EPOLL_CTL_MOD, interest) == 0) return 0;
    AC_ERROR("event modify failed1");
    return -1;
}

static void release_queue(ac_socket* socket) {
    while (socket->send_head != NULL) {
        ac_package* next = socket->send_head->next;
        package_free(socket->send_head);
        socket->send_head = next;
    }
    socket->send_tail = &socket->send_head;
}

void _event_del_locked(ac_socket* socket) {
    if (socket->on_close != NULL) socket->on_close(socket);
    if (socket_flags(socket) != 0) {
        if (epoll_ctl(socket->loop->epoll_fd, EPOLL_CTL_DEL, socket->fd, NULL) < 0)
            AC_ERROR("event del failed");
        __atomic_store_n(&socket->flags, 0, AC_SEQ);
        shutdown(socket->fd, SHUT_WR);
        close(socket->fd);
    }
    socket->id = 0;
    memset(&socket->address, 0, sizeof socket->address);
    socket->on_package = NULL;
    socket->on_close = NULL;
    release_queue(socket);
    package_reset(socket->recv_package);
}

void _event_del(ac_socket* socket) {
    rwlock_write_lock(&socket->lock);
    if (socket_flags(socket) != 0) _event_del_locked(socket);
    rwlock_write_unlock(&socket->lock);
}

void socket_arm(ac_socket* socket, int interest) {
    rwlock_write_lock(&socket->lock);
    int changed = _event_mod(socket->loop, socket, interest);
    rwlock_write_unlock(&socket->lock);
    if (changed < 0) socket_close(socket);
}

/* The handlers are chosen by the flags, not by which event came. */
static void handle_event(ac_event* loop, const struct epoll_event* event) {
    ac_socket* socket = _get_socket(loop, event->data.fd);
    if (socket == NULL || socket_flags(socket) == 0) return;
    if (event->events != EPOLLIN && event->events != EPOLLOUT) {
        socket_flags_set(socket, AC_SOCKET_CLOSING);
        return;
    }
    if (socket_flags(socket) & AC_SOCKET_CLOSING) return;
    if ((socket_flags(socket) & AC_SOCKET_READ_ARMED) && socket->read_handler(loop, socket) < 0) {
        socket_flags_set(socket, AC_SOCKET_CLOSING);
        return;
    }
    if ((socket_flags(socket) & (AC_SOCKET_SENDING | AC_SOCKET_WRITE_ARMED)) &&
        socket->write_handler(loop, socket) < 0)
        socket_flags_set(socket, AC_SOCKET_CLOSING);
}

/* Under the write lock, so that a frame queued meanwhile on another thread is never
 * left without write interest. */
static void rearm_or_delete(ac_event* loop, int fd) {
    ac_socket* socket = _get_socket(loop, fd);
    if (socket == NULL) return;
    rwlock_write_lock(&socket->lock);
    uint8_t flags = socket_flags(socket);
    int wanted = socket->send_head != NULL ? AC_SOCKET_WRITE_ARMED : AC_SOCKET_READ_ARMED;
    if (flags != 0 && ((flags & AC_SOCKET_CLOSING) || _event_mod(loop, socket, wanted) < 0))
        _event_del_locked(socket);
    rwlock_write_unlock(&socket->lock);
}

int event_run(ac_event* loop, int timeout_ms) {
    if (event_is_ended(loop)) return -1;
    if (event_is_shutdown(loop)) return 0;
    int count = epoll_wait(loop->epoll_fd, loop->events, AC_EVENT_WAIT_EVENTS, timeout_ms);
    if (count < 0) return errno == EINTR ? 0 : -1;
    for (int i = 0; i < count; ++i) handle_event(loop, &loop->events[i]);
    for (int i = 0; i < count; ++i) rearm_or_delete(loop, loop->events[i].data.fd);
    return count;
}
