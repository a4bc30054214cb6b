/* The frame reader and writer of a connected socket, run on the loop's thread. Each call
 * moves at most one frame: the level-triggered wait returns at once for the next. */
#include <stddef.h>

#include "transport/ac_event_internal.h"
#include "transport/ac_net.h"

/* Reads what is there towards the buffer's target: -1 on an error or the peer's close, 1
 * when the socket is drained for now, 0 when the target is reached. */
static int fill(ac_socket* socket, ac_buffer* buffer) {
    ac_buffer* head = socket->recv_package->head;
    int target = buffer == head ? AC_PACKAGE_HEAD_SIZE : package_size(head->data);
    int room = target - buffer->write_index;
    int received = 0;
    if (net_recv(&received, socket->fd, buffer->data + buffer->write_index, room) < 0) return -1;
    buffer_increase_write_index(buffer, received);
    return received < room;
}

static int deliver(ac_socket* socket) {
    ac_package* package = socket->recv_package;
    ac_package_head head;
    package_head_decode(package->head->data, &head);
    if (socket->on_package != NULL && socket->on_package(socket, &head, package->body) < 0)
        return -1;
    socket_flags_clear(socket, AC_SOCKET_RECEIVING);
    package_reset(package);
    return 0;
}

int _connect_recv(ac_event* loop, ac_socket* socket) {
    (void)loop;
    int state = AC_PACKAGE_INCOMPLETE;
    ac_buffer* buffer;
    while ((buffer = package_write_complete(socket->recv_package, &state)) != NULL) {
        int drained = fill(socket, buffer);
        if (drained < 0) return -1;
        if (drained) break;
    }
    if (state == AC_PACKAGE_COMPLETE) return deliver(socket);
    if (state == AC_PACKAGE_OVERRUN) {
        socket_flags_clear(socket, AC_SOCKET_RECEIVING);
        return -1;
    }
    socket_flags_set(socket, AC_SOCKET_RECEIVING);
    socket_arm(socket, AC_SOCKET_READ_ARMED);
    return 0;
}

/* Sends what the socket takes: -1 on an error, 1 when it takes no more, 0 when sent. */
static int drain(ac_socket* socket, ac_buffer* buffer) {
    int length = 0;
    const char* data = buffer_read_content(buffer, &length);
    int sent = 0;
    if (net_send(&sent, socket->fd, data, length) < 0) return -1;
    buffer_increase_read_index(buffer, sent);
    return sent < length;
}

static ac_package* queue_head(ac_socket* socket) {
    rwlock_read_lock(&socket->lock);
    ac_package* head = socket->send_head;
    rwlock_read_unlock(&socket->lock);
    return head;
}

static int complete(ac_socket* socket, ac_package* package) {
    if (package_callback(package, 0) < 0) return -1;
    rwlock_write_lock(&socket->lock);
    socket->send_head = package->next;
    if (socket->send_head == NULL) socket->send_tail = &socket->send_head;
    rwlock_write_unlock(&socket->lock);
    package_free(package);
    socket_flags_clear(socket, AC_SOCKET_SENDING);
    return 0;
}

/* Only this thread unlinks, so the head package is sent without holding the lock. */
int _connect_send(ac_event* loop, ac_socket* socket) {
    (void)loop;
    ac_package* package = queue_head(socket);
    if (package == NULL) return 0;
    int state = AC_PACKAGE_INCOMPLETE;
    ac_buffer* buffer;
    while ((buffer = package_read_complete(package, &state)) != NULL) {
        int full = drain(socket, buffer);
        if (full < 0) return -1;
        if (full) break;
    }
    if (state == AC_PACKAGE_COMPLETE) return complete(socket, package);
    if (state == AC_PACKAGE_OVERRUN) {
        socket_flags_clear(socket, AC_SOCKET_SENDING);
        return -1;
    }
    socket_flags_set(socket, AC_SOCKET_SENDING);
    socket_arm(socket, AC_SOCKET_WRITE_ARMED);
    return 0;
}
