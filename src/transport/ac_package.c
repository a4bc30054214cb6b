/*
 * Keeps a frame's buffers and callback together, decides which buffer still has work, and converts
 * the head to and from its wire bytes. Sending and receiving share next_buffer and differ in the
 * completeness test they pass in. The body's target length is read from the head bytes, so the
 * head has to be complete before the body is considered.
 */
#include "transport/ac_package.h"

#include <string.h>

#include "transport/ac_log.h"

ac_package* package_alloc(ac_buffer* head, ac_buffer* body) {
    ac_package* package = calloc(1, sizeof(ac_package));
    if (package == NULL) AC_FATAL("allocate memory failed.");
    package->head = head;
    package->body = body;
    return package;
}

void package_free(ac_package* package) {
    if (package == NULL) return;
    buffer_free(package->head);
    buffer_free(package->body);
    callback_free(package->callback);
    free(package);
}

/* The buffers stay allocated for the next frame, while the callback pointer is cleared so that it
   cannot be freed twice. */
void package_reset(ac_package* package) {
    buffer_reset(package->head);
    if (package->body != NULL) buffer_reset(package->body);
    callback_free(package->callback);
    package->callback = NULL;
}

typedef int (*completeness_test)(const ac_buffer* buffer, int target);

/* The head first, then as many body bytes as the head announces. */
static ac_buffer* next_buffer(ac_package* package, completeness_test test, int* state) {
    *state = test(package->head, AC_PACKAGE_HEAD_SIZE);
    /* An unfinished head is handed back for more work; an overrun head gives NULL and leaves the
       overrun in *state. */
    if (*state != AC_PACKAGE_COMPLETE)
        return *state == AC_PACKAGE_INCOMPLETE ? package->head : NULL;
    int length = package_size(package->head->data);
    /* *state is still complete from the head test here, so a package without a body is finished
       after its 6 head bytes, whatever length they announce. */
    if (length == 0 || package->body == NULL) return NULL;
    *state = test(package->body, length);
    return *state == AC_PACKAGE_INCOMPLETE ? package->body : NULL;
}

ac_buffer* package_read_complete(ac_package* package, int* state) {
    return next_buffer(package, is_buffer_read_complete, state);
}

/* Until all 6 head bytes are in, the length field cannot be relied on, so the answer is 0. */
static int announces_too_much(const ac_package* package) {
    if (package->body == NULL || package->head->write_index < AC_PACKAGE_HEAD_SIZE) return 0;
    return package_size(package->head->data) > package->body->capacity;
}

ac_buffer* package_write_complete(ac_package* package, int* state) {
    if (announces_too_much(package)) {
        AC_ERRORF("package body too long, len=%d", package_size(package->head->data));
        *state = AC_PACKAGE_OVERRUN;
        return NULL;
    }
    return next_buffer(package, is_buffer_write_complete, state);
}

int package_callback(ac_package* package, int result) {
    if (package->callback == NULL) return 0;
    return callback_call(package->callback, result);
}

/* Built byte by byte, so host byte order and alignment do not matter: bytes 0x34, 0x12 give
   0x1234. Index 1 reads bytes 2 and 3. */
static uint16_t field(const uint8_t* bytes, int index) {
    return (uint16_t)(bytes[2 * index] | bytes[2 * index + 1] << 8);
}

int package_size(const void* head) {
    return field(head, 0);
}

void package_head_decode(const void* bytes, ac_package_head* head) {
    head->length = field(bytes, 0);
    head->msg_id = field(bytes, 1);
    head->result = field(bytes, 2);
}

void package_head_encode(const ac_package_head* head, void* bytes) {
    const uint16_t fields[3] = {head->length, head->msg_id, head->result};
    uint8_t* out = bytes;
    for (int i = 0; i < 3; ++i) {
        out[2 * i] = (uint8_t)fields[i];
        out[2 * i + 1] = (uint8_t)(fields[i] >> 8);
    }
}

void* package_head_alloc_and_copy(const void* head) {
    void* copy = malloc(AC_PACKAGE_HEAD_SIZE);
    if (copy == NULL) AC_FATAL("allocate memory failed.");
    memcpy(copy, head, AC_PACKAGE_HEAD_SIZE);
    return copy;
}

int package_head_copy(void* destination, const void* source) {
    memcpy(destination, source, AC_PACKAGE_HEAD_SIZE);
    return 0;
}

void package_head_free(void* head) {
    free(head);
}
