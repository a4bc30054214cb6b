/*
 * Manages the loop's socket slots, in which the descriptor is the index and flags of 0 mark a free
 * slot. The create functions open a descriptor and pass it to register_socket, which fills the
 * slot and adds it to the loop. Sending builds a package, links it into the slot's queue and arms
 * writing, after which _connect_send transmits it. Registering, queueing and closing each take the
 * slot's write lock and check the flags and the loop's end under it, so none of them acts on a
 * slot whose state has just changed.
 */
#include <string.h>
#include <unistd.h>

#include "transport/ac_event_internal.h"
#include "transport/ac_log.h"
#include "transport/ac_net.h"

/* slot_count limits the descriptor number, not the number of connections: with 64 slots the
   highest usable descriptor is 63, and the process's other open files use up numbers too. The slot
   returned may be a free one. */
ac_socket* _get_socket(ac_event* loop, int fd) {
    if (fd < 0 || fd >= loop->slot_count) {
        AC_ERRORF("client full? fd=%d", fd);
        return NULL;
    }
    return &loop->sockets[fd];
}

ac_socket* socket_get_handle(ac_event* loop, int fd) {
    return _get_socket(loop, fd);
}

int socket_fd(const ac_socket* socket) {
    return socket->fd;
}

int socket_id(const ac_socket* socket) {
    return socket->id;
}

void socket_set_id(ac_socket* socket, int id) {
    socket->id = id;
}

/* Caller holds the write lock. */
static void _socket_init(ac_socket* socket, const struct sockaddr_in* address, ac_io_handler reader,
                         ac_package_handler on_package, ac_close_handler on_close) {
    /* A slot is used again when its descriptor number comes back, so the id, handlers and queue of
       the previous connection are overwritten. */
    socket->id = 0;
    socket->address = *address;
    socket->read_handler = reader;
    socket->write_handler = _connect_send;
    socket->on_package = on_package;
    socket->on_close = on_close;
    socket->send_head = NULL;
    /* An empty queue's tail points at send_head itself, so the first package is linked in the same
       way as later ones. */
    socket->send_tail = &socket->send_head;
}

/* Initialises and registers the descriptor's slot under its lock, so that the loop sees
 * the socket whole or not at all; NULL (the descriptor still open) when there is no free
 * slot, the loop has ended or the registration fails. */
static ac_socket* register_socket(ac_event* loop, int fd, const struct sockaddr_in* address,
                                  ac_io_handler reader, ac_package_handler on_package,
                                  ac_close_handler on_close, int interest) {
    ac_socket* socket = _get_socket(loop, fd);
    if (socket == NULL) return NULL;
    ac_socket* registered = NULL;
    rwlock_write_lock(&socket->lock);
    /* Non-zero flags mean that the slot is still taken, and initialising it then would drop its
       queue. */
    if (!event_is_ended(loop) && socket_flags(socket) == 0) {
        _socket_init(socket, address, reader, on_package, on_close);
        if (_event_add(loop, socket, interest) == 0)
            registered = socket;
        else
            _event_del_locked(socket);
    }
    rwlock_write_unlock(&socket->lock);
    return registered;
}

ac_socket* socket_connecter_create(ac_event* loop, const char* ip, int port,
                                   ac_package_handler on_package, ac_close_handler on_close) {
    struct sockaddr_in address;
    memset(&address, 0, sizeof address);
    int fd = new_tcp_client(ip, port, &address, 0);
    /* Descriptor 0 is refused as well, and closed here because no slot will hold it. */
    if (fd <= 0) {
        if (fd == 0) close(fd);
        AC_ERROR("create client socket failed.");
        return NULL;
    }
    /* The connection has only been started, so the first interest is writing, which is reported
       once the handshake ends. */
    ac_socket* socket = register_socket(loop, fd, &address, _connect_recv, on_package, on_close,
                                        AC_SOCKET_WRITE_ARMED);
    if (socket == NULL) close(fd);
    return socket;
}

/* The listener's read handler: it takes one connection per call and gives it the listener's own
   callbacks. When no slot can be had the new connection is closed and the answer is still 0, so
   that it does not count as a failure of the listener. */
static int _listener_accept(ac_event* loop, ac_socket* listener) {
    struct sockaddr_in address;
    int fd = net_accept(listener->fd, &address, 0);
    if (fd <= 0) return fd;
    if (register_socket(loop, fd, &address, _connect_recv, listener->on_package, listener->on_close,
                        AC_SOCKET_READ_ARMED) == NULL)
        close(fd);
    return 0;
}

ac_socket* socket_listener_create(ac_event* loop, int port, int backlog,
                                  ac_package_handler on_package, ac_close_handler on_close) {
    struct sockaddr_in address;
    int fd = new_tcp_server(port, &address, backlog);
    if (fd < 0) {
        AC_ERROR("create server socket failed.");
        return NULL;
    }
    ac_socket* socket = register_socket(loop, fd, &address, _listener_accept, on_package, on_close,
                                        AC_SOCKET_READ_ARMED);
    if (socket == NULL) close(fd);
    return socket;
}

ac_event* event_listener_create(int* fd, int port, int backlog, int slot_count,
                                ac_package_handler on_package, ac_close_handler on_close) {
    ac_event* loop = event_create(slot_count);
    if (loop == NULL) return NULL;
    ac_socket* listener = socket_listener_create(loop, port, backlog, on_package, on_close);
    if (listener == NULL) {
        /* The loop was made here and the caller never sees it, so it is closed here too. */
        event_close(loop);
        return NULL;
    }
    if (fd != NULL) *fd = listener->fd;
    return loop;
}

static ac_package* frame_package(const ac_package_head* fields, ac_buffer* body,
                                 ac_callback* callback) {
    uint8_t bytes[AC_PACKAGE_HEAD_SIZE];
    package_head_encode(fields, bytes);
    ac_buffer* head = buffer_alloc(AC_PACKAGE_HEAD_SIZE);
    buffer_copy(head, bytes, AC_PACKAGE_HEAD_SIZE);
    ac_package* package = package_alloc(head, body);
    package->callback = callback;
    return package;
}

/* Links the package at the tail and arms the socket for writing, which wakes the loop;
 * a refused package is freed with its body and callback. */
static int enqueue(ac_socket* socket, ac_package* package) {
    int answer = -1;
    int queued = 0;
    if (socket == NULL) {
        package_free(package);
        return -1;
    }
    rwlock_write_lock(&socket->lock);
    if (!event_is_ended(socket->loop) && socket_flags(socket) != 0) {
        *socket->send_tail = package;
        /* The tail moves on to the new package's next field: the first package lands in send_head,
           the second in the first one's next. */
        socket->send_tail = &package->next;
        queued = 1;
        answer = _event_mod(socket->loop, socket, AC_SOCKET_WRITE_ARMED);
    }
    /* Unlock before the steps below: socket_close takes the same lock, which is not recursive and
       would spin forever. */
    rwlock_write_unlock(&socket->lock);
    if (!queued) package_free(package);
    /* Once linked, the package belongs to the queue and must not be freed here, even if arming
       failed; the socket is closed instead. */
    if (queued && answer < 0) socket_close(socket);
    return answer;
}

/* Takes over body and callback whatever it returns, so the caller must not free or reuse them
   after -1. */
int socket_send(ac_socket* socket, uint16_t msg_id, uint16_t result, ac_buffer* body,
                ac_callback* callback) {
    if (body == NULL) {
        callback_free(callback);
        return -1;
    }
    /* The head announces the whole content, so the whole content is sent. */
    body->read_index = 0;
    const ac_package_head fields = {body->write_index, msg_id, result};
    return enqueue(socket, frame_package(&fields, body, callback));
}

/* Sends the given length as it stands, with no body behind it; the package counts as sent after
   the head. */
int socket_head_send(ac_socket* socket, uint16_t length, uint16_t msg_id, uint16_t result,
                     ac_callback* callback) {
    const ac_package_head fields = {length, msg_id, result};
    return enqueue(socket, frame_package(&fields, NULL, callback));
}

/* Only marks the slot and arms writing to wake the loop; close is not called here. The answer is
   -1 for a free slot or an ended loop. */
int socket_close(ac_socket* socket) {
    int answer = -1;
    if (socket == NULL) return -1;
    rwlock_write_lock(&socket->lock);
    if (!event_is_ended(socket->loop) && socket_flags(socket) != 0) {
        socket_flags_set(socket, AC_SOCKET_CLOSING);
        answer = _event_mod(socket->loop, socket, AC_SOCKET_WRITE_ARMED);
    }
    rwlock_write_unlock(&socket->lock);
    return answer;
}

/* A descriptor outside the slot table answers 0, while a free slot inside it answers -1. */
int socket_close_fd(ac_event* loop, int fd) {
    ac_socket* socket = _get_socket(loop, fd);
    return socket == NULL ? 0 : socket_close(socket);
}
