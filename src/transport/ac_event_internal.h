/* What the loop, the socket slots and the frame reader and writer share inside the
 * transport. Interest changes and deletions run under the socket's write lock. */
#ifndef TIPOFF_TRANSPORT_AC_EVENT_INTERNAL_H
#define TIPOFF_TRANSPORT_AC_EVENT_INTERNAL_H

#include "transport/ac_event.h"

static inline uint8_t socket_flags(ac_socket* socket) {
    return __atomic_load_n(&socket->flags, AC_SEQ);
}
static inline void socket_flags_set(ac_socket* socket, uint8_t bits) {
    __atomic_fetch_or(&socket->flags, bits, AC_SEQ);
}
static inline void socket_flags_clear(ac_socket* socket, uint8_t bits) {
    __atomic_fetch_and(&socket->flags, (uint8_t)~bits, AC_SEQ);
}

ac_socket* _get_socket(ac_event* loop, int fd);
/* Caller holds the socket's write lock for these three. */
int _event_add(ac_event* loop, ac_socket* socket, int interest);
int _event_mod(ac_event* loop, ac_socket* socket, int interest);
void _event_del_locked(ac_socket* socket);
/* Deletes a socket in use; a free slot is left alone. Takes the lock. */
void _event_del(ac_socket* socket);
/* _event_mod under the lock; closes the socket when the change fails. */
void socket_arm(ac_socket* socket, int interest);

int _connect_recv(ac_event* loop, ac_socket* socket);
int _connect_send(ac_event* loop, ac_socket* socket);

#endif
