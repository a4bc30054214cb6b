/* A byte buffer with a read index and a write index, the carrier of every frame head and
 * body. Indexes and capacity are 16-bit, so one buffer holds at most 65535 bytes; a write
 * that would pass that fails instead of wrapping. Multi-byte values are little-endian.
 * Reads and writes answer 1 for success and 0 for failure; the set-up operations answer
 * 0 for success and -1 for failure. */
#ifndef TIPOFF_TRANSPORT_AC_BUFFER_H
#define TIPOFF_TRANSPORT_AC_BUFFER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define AC_BUFFER_MAX 65535

typedef struct ac_buffer {
    uint16_t read_index;
    uint16_t write_index;
    char* data;
    uint16_t capacity;
} ac_buffer;

/* A new zero-filled buffer of the given capacity; NULL for a size outside 0..65535. */
ac_buffer* buffer_alloc(int size);
/* buffer_alloc of size + 32: room for a little more than asked. */
ac_buffer* buffer_extra_alloc(int size);
void buffer_free(ac_buffer* buffer);
int buffer_size(const ac_buffer* buffer);
int buffer_reset(ac_buffer* buffer);
int buffer_resize(ac_buffer* buffer, int size);
int buffer_copy(ac_buffer* buffer, const void* source, int length);
ac_buffer* buffer_alloc_and_copy(const ac_buffer* source);

int buffer_read(ac_buffer* buffer, void* destination, int length);
int buffer_write(ac_buffer* buffer, const void* source, int length);
void buffer_increase_read_index(ac_buffer* buffer, int count);
void buffer_increase_write_index(ac_buffer* buffer, int count);
int buffer_read_remain_len(const ac_buffer* buffer);
char* buffer_content(ac_buffer* buffer, int* length);
char* buffer_read_content(ac_buffer* buffer, int* length);
char* buffer_write_content(ac_buffer* buffer, int* room, int limit);
int is_buffer_read_complete(const ac_buffer* buffer, int target);
int is_buffer_write_complete(const ac_buffer* buffer, int target);

/* The typed scalars, each as a read and a write: buffer_read_NAME (buffer, TYPE* value) and
 * buffer_write_NAME (buffer, ARG value), ARG being what a write takes (a char or short write
 * takes an int and stores its low 8 or 16 bits). IMAGE is the unsigned type of the width that
 * holds the value's bits; floating values travel as their IEEE 754 bit pattern.
 * Each line is X(NAME, TYPE, ARG, IMAGE). */
#define AC_BUFFER_SCALARS(X)                \
    X(char, char, int, uint8_t)             \
    X(byte, uint8_t, int, uint8_t)          \
    X(short, int16_t, int, uint16_t)        \
    X(ushort, uint16_t, int, uint16_t)      \
    X(int, int32_t, int32_t, uint32_t)      \
    X(uint, uint32_t, uint32_t, uint32_t)   \
    X(float, float, float, uint32_t)        \
    X(int64, int64_t, int64_t, uint64_t)    \
    X(uint64, uint64_t, uint64_t, uint64_t) \
    X(double, double, double, uint64_t)

/* Counted arrays: a 16-bit count, then the elements. buffer_read_NAME (buffer, TYPE*
 * destination, int* count) takes the destination's capacity in elements through count and
 * gives the count read back in it; buffer_write_NAME (buffer, const TYPE* source, int count).
 * A string is a counted array of bytes with no terminator. */
#define AC_BUFFER_ARRAYS(X)   \
    X(char_array, char)       \
    X(byte_array, uint8_t)    \
    X(string, char)           \
    X(short_array, int16_t)   \
    X(ushort_array, uint16_t) \
    X(int_array, int32_t)     \
    X(uint_array, uint32_t)   \
    X(float_array, float)     \
    X(int64_array, int64_t)   \
    X(uint64_array, uint64_t) \
    X(double_array, double)

#define AC_BUFFER_DECLARE_SCALAR(name, type, arg, image)    \
    int buffer_read_##name(ac_buffer* buffer, type* value); \
    int buffer_write_##name(ac_buffer* buffer, arg value);
#define AC_BUFFER_DECLARE_ARRAY(name, type)                                   \
    int buffer_read_##name(ac_buffer* buffer, type* destination, int* count); \
    int buffer_write_##name(ac_buffer* buffer, const type* source, int count);

AC_BUFFER_SCALARS(AC_BUFFER_DECLARE_SCALAR)
AC_BUFFER_ARRAYS(AC_BUFFER_DECLARE_ARRAY)

#ifdef __cplusplus
}
#endif

#endif
