/* One frame in memory: a 6-byte head, an optional body and completion callback, and the
 * link to the next frame of a socket's send queue. On the wire a frame is the head
 * {body length, message id, result code}, each unsigned 16-bit little-endian, followed by
 * the body, with nothing between frames. */
#ifndef TIPOFF_TRANSPORT_AC_PACKAGE_H
#define TIPOFF_TRANSPORT_AC_PACKAGE_H

#include <stdint.h>

#include "transport/ac_buffer.h"
#include "transport/ac_callback.h"

#ifdef __cplusplus
extern "C" {
#endif

#define AC_PACKAGE_HEAD_SIZE 6
/* One less than the length field can announce: a longer body closes the connection. */
#define AC_PACKAGE_RECV_BODY_MAX 65534

typedef struct ac_package_head {
    uint16_t length;
    uint16_t msg_id;
    uint16_t result;
} ac_package_head;

typedef struct ac_package {
    ac_buffer* head;
    ac_buffer* body;
    ac_callback* callback;
    struct ac_package* next;
} ac_package;

/* Completeness states of package_read_complete and package_write_complete. */
enum { AC_PACKAGE_OVERRUN = -1, AC_PACKAGE_INCOMPLETE = 0, AC_PACKAGE_COMPLETE = 1 };

/* The package takes over both buffers; the body may be NULL. */
ac_package* package_alloc(ac_buffer* head, ac_buffer* body);
void package_free(ac_package* package);
/* Empties and zero-fills both buffers and frees the callback. */
void package_reset(ac_package* package);
/* Sending side: the buffer that still has bytes to send, or NULL with the state. */
ac_buffer* package_read_complete(ac_package* package, int* state);
/* Receiving side: the buffer that still has to be filled, or NULL with the state. A head
 * announcing more than the body buffer holds is an overrun. */
ac_buffer* package_write_complete(ac_package* package, int* state);
int package_callback(ac_package* package, int result);

/* The body-length field of 6 head bytes. */
int package_size(const void* head);
/* The three fields of 6 head bytes, and their wire form. */
void package_head_decode(const void* bytes, ac_package_head* head);
void package_head_encode(const ac_package_head* head, void* bytes);
void* package_head_alloc_and_copy(const void* head);
int package_head_copy(void* destination, const void* source);
void package_head_free(void* head);

#ifdef __cplusplus
}
#endif

#endif
