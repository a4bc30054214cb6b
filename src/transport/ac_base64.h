/* Base64 (the basic alphabet of RFC 4648, "=" padding, no line breaks) as a stream that
 * may be fed in slices, with one-shot forms; the hexadecimal conversion of the chat's
 * colour tags; and an empty logging entry. The stream states are process-wide: one thread
 * at a time. */
#ifndef TIPOFF_TRANSPORT_AC_BASE64_H
#define TIPOFF_TRANSPORT_AC_BASE64_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

void base64_stream_encode_init(void);
/* Continues the current group; count = characters written by this call (no terminator).
 * The output holds 4 characters per 3 input bytes, rounded up, plus 4. */
void base64_stream_encode(const unsigned char* input, size_t length, char* output, size_t* count);
/* Closes an unfinished group: count = 0, 2 or 3. */
void base64_stream_encode_final(char* output, size_t* count);
/* The output holds 4 characters per started group of 3 bytes; no terminator. */
void base64_encode(const unsigned char* input, size_t length, char* output, size_t* count);

void base64_stream_decode_init(void);
/* Continues the current group, writing at most capacity bytes; count = bytes written by
 * this call (no terminator). 1 while the text is sound so far or ended by its padding; 0
 * at a character outside the alphabet, at misplaced padding, when the output is full, and
 * after any of these until the next init. */
int base64_stream_decode(const char* input, size_t length, unsigned char* output, size_t capacity,
                         size_t* count);
int base64_decode(const char* input, size_t length, unsigned char* output, size_t capacity,
                  size_t* count);

/* The hexadecimal number in every character of the text but the last (which is not even
 * looked at); -1 when one of them is no hexadecimal digit; 0 for a text of 0 or 1
 * characters. Beyond 8 digits the value wraps. */
int HexStrToInt(const char* text);

void print_log(const char* format, ...);

#ifdef __cplusplus
}
#endif

#endif
