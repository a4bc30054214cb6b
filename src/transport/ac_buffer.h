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

int buffer_read_char(ac_buffer* buffer, char* value);
int buffer_write_char(ac_buffer* buffer, int value);
int buffer_read_byte(ac_buffer* buffer, uint8_t* value);
int buffer_write_byte(ac_buffer* buffer, int value);
int buffer_read_short(ac_buffer* buffer, int16_t* value);
int buffer_write_short(ac_buffer* buffer, int value);
int buffer_read_ushort(ac_buffer* buffer, uint16_t* value);
int buffer_write_ushort(ac_buffer* buffer, int value);
int buffer_read_int(ac_buffer* buffer, int32_t* value);
int buffer_write_int(ac_buffer* buffer, int32_t value);
int buffer_read_uint(ac_buffer* buffer, uint32_t* value);
int buffer_write_uint(ac_buffer* buffer, uint32_t value);
int buffer_read_float(ac_buffer* buffer, float* value);
int buffer_write_float(ac_buffer* buffer, float value);
int buffer_read_int64(ac_buffer* buffer, int64_t* value);
int buffer_write_int64(ac_buffer* buffer, int64_t value);
int buffer_read_uint64(ac_buffer* buffer, uint64_t* value);
int buffer_write_uint64(ac_buffer* buffer, uint64_t value);
int buffer_read_double(ac_buffer* buffer, double* value);
int buffer_write_double(ac_buffer* buffer, double value);

/* Counted arrays: a 16-bit count, then the elements. A read takes the destination's
 * capacity in elements through count and gives the count read back in it. */
int buffer_read_char_array(ac_buffer* buffer, char* destination, int* count);
int buffer_write_char_array(ac_buffer* buffer, const char* source, int count);
int buffer_read_byte_array(ac_buffer* buffer, uint8_t* destination, int* count);
int buffer_write_byte_array(ac_buffer* buffer, const uint8_t* source, int count);
int buffer_read_string(ac_buffer* buffer, char* destination, int* count);
int buffer_write_string(ac_buffer* buffer, const char* source, int count);
int buffer_read_short_array(ac_buffer* buffer, int16_t* destination, int* count);
int buffer_write_short_array(ac_buffer* buffer, const int16_t* source, int count);
int buffer_read_ushort_array(ac_buffer* buffer, uint16_t* destination, int* count);
int buffer_write_ushort_array(ac_buffer* buffer, const uint16_t* source, int count);
int buffer_read_int_array(ac_buffer* buffer, int32_t* destination, int* count);
int buffer_write_int_array(ac_buffer* buffer, const int32_t* source, int count);
int buffer_read_uint_array(ac_buffer* buffer, uint32_t* destination, int* count);
int buffer_write_uint_array(ac_buffer* buffer, const uint32_t* source, int count);
int buffer_read_float_array(ac_buffer* buffer, float* destination, int* count);
int buffer_write_float_array(ac_buffer* buffer, const float* source, int count);
int buffer_read_int64_array(ac_buffer* buffer, int64_t* destination, int* count);
int buffer_write_int64_array(ac_buffer* buffer, const int64_t* source, int count);
int buffer_read_uint64_array(ac_buffer* buffer, uint64_t* destination, int* count);
int buffer_write_uint64_array(ac_buffer* buffer, const uint64_t* source, int count);
int buffer_read_double_array(ac_buffer* buffer, double* destination, int* count);
int buffer_write_double_array(ac_buffer* buffer, const double* source, int count);

#ifdef __cplusplus
}
#endif

#endif
