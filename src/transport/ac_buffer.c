#include "transport/ac_buffer.h"

#include <string.h>

#include "transport/ac_log.h"

ac_buffer* buffer_alloc(int size) {
    if (size < 0 || size > AC_BUFFER_MAX) return NULL;
    ac_buffer* buffer = calloc(1, sizeof(ac_buffer));
    if (buffer == NULL) AC_FATAL("memory allocate failed.");
    if (size > 0) {
        buffer->data = calloc((size_t)size, 1);
        if (buffer->data == NULL) AC_FATAL("memory allocate failed.");
    }
    buffer->capacity = (uint16_t)size;
    return buffer;
}

ac_buffer* buffer_extra_alloc(int size) {
    return buffer_alloc(size + 32);
}

void buffer_free(ac_buffer* buffer) {
    if (buffer == NULL) return;
    free(buffer->data);
    free(buffer);
}

int buffer_size(const ac_buffer* buffer) {
    return buffer->write_index;
}

int buffer_reset(ac_buffer* buffer) {
    buffer->read_index = 0;
    buffer->write_index = 0;
    if (buffer->capacity > 0) memset(buffer->data, 0, buffer->capacity);
    return 0;
}

int buffer_resize(ac_buffer* buffer, int size) {
    if (size <= 0 || size > AC_BUFFER_MAX) return -1;
    if (size <= buffer->capacity) return 0;
    char* grown = realloc(buffer->data, (size_t)size);
    if (grown == NULL) AC_FATAL("allocate memory failed.");
    buffer->data = grown;
    buffer->capacity = (uint16_t)size;
    return 0;
}

int buffer_copy(ac_buffer* buffer, const void* source, int length) {
    if (length < 0 || length > AC_BUFFER_MAX) return -1;
    if (length > buffer->capacity && buffer_resize(buffer, length) != 0) return -1;
    if (length > 0) memcpy(buffer->data, source, (size_t)length);
    buffer->write_index = (uint16_t)length;
    return 0;
}

ac_buffer* buffer_alloc_and_copy(const ac_buffer* source) {
    ac_buffer* copy = buffer_alloc(source->write_index);
    if (source->write_index > 0) memcpy(copy->data, source->data, source->write_index);
    copy->write_index = source->write_index;
    return copy;
}

int buffer_read(ac_buffer* buffer, void* destination, int length) {
    if (length < 0 || length > buffer_read_remain_len(buffer)) return 0;
    if (length > 0) memcpy(destination, buffer->data + buffer->read_index, (size_t)length);
    buffer->read_index = (uint16_t)(buffer->read_index + length);
    return 1;
}

int buffer_write(ac_buffer* buffer, const void* source, int length) {
    if (length < 0 || buffer->write_index + length > AC_BUFFER_MAX) return 0;
    if (length > buffer->capacity - buffer->write_index &&
        buffer_resize(buffer, buffer->write_index + length) != 0)
        return 0;
    if (length > 0) memcpy(buffer->data + buffer->write_index, source, (size_t)length);
    buffer_increase_write_index(buffer, length);
    return 1;
}

void buffer_increase_read_index(ac_buffer* buffer, int count) {
    int index = buffer->read_index + count;
    if (index > buffer->write_index) index = buffer->write_index;
    if (index < 0) index = 0;
    buffer->read_index = (uint16_t)index;
}

void buffer_increase_write_index(ac_buffer* buffer, int count) {
    int index = buffer->write_index + count;
    if (index > buffer->capacity) index = buffer->capacity;
    if (index < buffer->read_index) index = buffer->read_index;
    buffer->write_index = (uint16_t)index;
}

int buffer_read_remain_len(const ac_buffer* buffer) {
    return buffer->write_index - buffer->read_index;
}

char* buffer_content(ac_buffer* buffer, int* length) {
    *length = buffer->write_index;
    return buffer->data;
}

char* buffer_read_content(ac_buffer* buffer, int* length) {
    *length = buffer_read_remain_len(buffer);
    return buffer->data + buffer->read_index;
}

char* buffer_write_content(ac_buffer* buffer, int* room, int limit) {
    if (limit <= 0) limit = buffer->capacity;
    *room = limit - buffer->write_index;
    return buffer->data + buffer->write_index;
}

static int completeness(int remaining) {
    if (remaining > 0) return 0;
    return remaining == 0 ? 1 : -1;
}

int is_buffer_read_complete(const ac_buffer* buffer, int target) {
    int end = target > 0 ? target : buffer->write_index;
    return completeness(end - buffer->read_index);
}

int is_buffer_write_complete(const ac_buffer* buffer, int target) {
    int end = target > 0 ? target : buffer->capacity;
    return completeness(end - buffer->write_index);
}

/* Little-endian scalars, whatever the host's byte order. */

static void store_le(uint8_t* out, uint64_t value, int width) {
    for (int i = 0; i < width; ++i) out[i] = (uint8_t)(value >> (8 * i));
}

static uint64_t load_le(const uint8_t* in, int width) {
    uint64_t value = 0;
    for (int i = 0; i < width; ++i) value |= (uint64_t)in[i] << (8 * i);
    return value;
}

static int write_le(ac_buffer* buffer, uint64_t value, int width) {
    uint8_t bytes[8];
    store_le(bytes, value, width);
    return buffer_write(buffer, bytes, width);
}

static int read_le(ac_buffer* buffer, uint64_t* value, int width) {
    uint8_t bytes[8];
    if (!buffer_read(buffer, bytes, width)) return 0;
    *value = load_le(bytes, width);
    return 1;
}

/* A value goes through the unsigned image of its width, so that a signed or floating value
 * keeps its bits and a wider argument gives only its low bytes. */
#define AC_SCALAR(name, type, arg, image)                                              \
    _Static_assert(sizeof(type) == sizeof(image), #name " has an image of its width"); \
    int buffer_read_##name(ac_buffer* buffer, type* value) {                           \
        uint64_t raw;                                                                  \
        if (!read_le(buffer, &raw, (int)sizeof(image))) return 0;                      \
        const image bits = (image)raw;                                                 \
        memcpy(value, &bits, sizeof bits);                                             \
        return 1;                                                                      \
    }                                                                                  \
    int buffer_write_##name(ac_buffer* buffer, arg value) {                            \
        const type typed = (type)value;                                                \
        image bits;                                                                    \
        memcpy(&bits, &typed, sizeof bits);                                            \
        return write_le(buffer, bits, (int)sizeof bits);                               \
    }

AC_BUFFER_SCALARS(AC_SCALAR)

/* Counted arrays. Both hosts we run on are little-endian, so an element's memory image
 * is its wire form (64-bit values low word first). */
_Static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the wire form is little-endian");

static int write_counted(ac_buffer* buffer, const void* source, int count, int width) {
    if (count <= 0 || count > 0xffff) return 0;
    if (buffer->write_index + 2 + count * width > AC_BUFFER_MAX) return 0;
    return buffer_write_ushort(buffer, count) && buffer_write(buffer, source, count * width);
}

static int read_counted(ac_buffer* buffer, void* destination, int* count, int width) {
    uint16_t stated;
    if (!buffer_read_ushort(buffer, &stated)) return 0;
    if (stated > *count) return 0;
    *count = stated;
    return buffer_read(buffer, destination, stated * width);
}

#define AC_ARRAY(name, type)                                                    \
    int buffer_read_##name(ac_buffer* buffer, type* destination, int* count) {  \
        return read_counted(buffer, destination, count, (int)sizeof(type));     \
    }                                                                           \
    int buffer_write_##name(ac_buffer* buffer, const type* source, int count) { \
        return write_counted(buffer, source, count, (int)sizeof(type));         \
    }

AC_BUFFER_ARRAYS(AC_ARRAY)
