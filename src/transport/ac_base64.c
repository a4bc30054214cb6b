/*
 * Encodes and decodes base64 in pieces of any size, with a hex parser and a log function that
 * drops its arguments alongside. Each direction keeps its position in one file-wide state, so only
 * one stream per direction can run at a time, and calls from several threads need a lock outside.
 * A stream starts with its init call; an encoded one ends with the final call, which writes the
 * open group and its padding.
 */
#include "transport/ac_base64.h"

#include <stdint.h>
#include <string.h>

static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/* Both lie above the largest letter value, 63, so a single comparison with END catches padding and
   foreign characters. */
enum { END = 64, INVALID = 65 };

/* step counts the input bytes taken in the current group of three; carry holds the bits not yet
   written, already shifted into place for the next letter. */
static struct {
    int step;
    uint8_t carry;
} encoder;

static struct {
    int stopped;
    int step;
    uint8_t carry;
} decoder;

void base64_stream_encode_init(void) {
    encoder.step = 0;
    encoder.carry = 0;
}

static char letter(int value) {
    /* The mask lets a caller pass a whole byte and get the letter of its low six bits. */
    return kAlphabet[value & 63];
}

void base64_stream_encode(const unsigned char* input, size_t length, char* output, size_t* count) {
    char* out = output;
    for (size_t i = 0; i < length; ++i) {
        uint8_t b = input[i];
        if (encoder.step == 0) {
            *out++ = letter(b >> 2);
            encoder.carry = (uint8_t)((b & 0x03) << 4);
        } else if (encoder.step == 1) {
            *out++ = letter(encoder.carry | b >> 4);
            encoder.carry = (uint8_t)((b & 0x0f) << 2);
        } else {
            *out++ = letter(encoder.carry | b >> 6);
            *out++ = letter(b);
        }
        encoder.step = (encoder.step + 1) % 3;
    }
    *count = (size_t)(out - output);
}

/* Needs room for three bytes whenever a group is open, even where count reports two. The state is
   not reset, so the next text needs init first. */
void base64_stream_encode_final(char* output, size_t* count) {
    *count = 0;
    if (encoder.step == 0) return;
    /* The single byte 0x41 gave Q and left carry 16, so this writes Q again and the result is
       QQ==. */
    output[0] = letter(encoder.carry);
    output[1] = '=';
    output[2] = '=';
    *count = encoder.step == 1 ? 3 : 2;
}

void base64_encode(const unsigned char* input, size_t length, char* output, size_t* count) {
    size_t body = 0;
    size_t tail = 0;
    base64_stream_encode_init();
    base64_stream_encode(input, length, output, &body);
    base64_stream_encode_final(output + body, &tail);
    *count = body + tail;
}

static uint8_t value_of(char c) {
    if (c >= 'A' && c <= 'Z') return (uint8_t)(c - 'A');
    if (c >= 'a' && c <= 'z') return (uint8_t)(c - 'a' + 26);
    if (c >= '0' && c <= '9') return (uint8_t)(c - '0' + 52);
    if (c == '+') return 62;
    if (c == '/') return 63;
    return c == '=' ? END : INVALID;
}

void base64_stream_decode_init(void) {
    decoder.stopped = 0;
    decoder.step = 0;
    decoder.carry = 0;
}

/* A padding "=" ends a text properly only where a group can end short. */
static int stop_at(char c) {
    /* At step 2 or 3 the group has already yielded a byte or two; earlier, padding is refused. */
    decoder.stopped = 1;
    return c == '=' && decoder.step >= 2;
}

/* The byte that value v completes, or -1 when step 0 completes none. */
static int take(uint8_t v) {
    int byte = -1;
    /* For QUJD the values are 16, 20, 9 and 3: carry 64, then 64|1 = 65, 64|2 = 66 and 64|3 = 67,
       the bytes ABC. The casts cut off bits that have already gone out. */
    switch (decoder.step) {
        case 0:
            decoder.carry = (uint8_t)(v << 2);
            break;
        case 1:
            byte = decoder.carry | v >> 4;
            decoder.carry = (uint8_t)(v << 4);
            break;
        case 2:
            byte = decoder.carry | v >> 2;
            decoder.carry = (uint8_t)(v << 6);
            break;
        default:
            byte = decoder.carry | v;
            decoder.carry = 0;
    }
    decoder.step = (decoder.step + 1) % 4;
    return byte;
}

int base64_stream_decode(const char* input, size_t length, unsigned char* output, size_t capacity,
                         size_t* count) {
    *count = 0;
    for (size_t i = 0; i < length; ++i) {
        if (decoder.stopped) return 0;
        uint8_t v = value_of(input[i]);
        if (v >= END) return stop_at(input[i]);
        /* The first letter of a group completes no byte, so it is accepted even when the output is
           full. */
        if (decoder.step > 0 && *count == capacity) {
            decoder.stopped = 1;
            return 0;
        }
        int byte = take(v);
        if (byte >= 0) output[(*count)++] = (unsigned char)byte;
    }
    /* Input that ends inside a group still succeeds, since the next piece may continue it; missing
       padding is therefore accepted. */
    return !decoder.stopped;
}

int base64_decode(const char* input, size_t length, unsigned char* output, size_t capacity,
                  size_t* count) {
    base64_stream_decode_init();
    return base64_stream_decode(input, length, output, capacity, count);
}

static int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int HexStrToInt(const char* text) {
    if (text == NULL) return -1;
    size_t digits = strlen(text);
    if (digits > 0) --digits;
    /* Unsigned, so digits beyond eight push the highest ones out without signed overflow. */
    uint32_t value = 0;
    for (size_t i = 0; i < digits; ++i) {
        int digit = hex_digit(text[i]);
        if (digit < 0) return -1;
        value = value << 4 | (uint32_t)digit;
    }
    return (int)value;
}

void print_log(const char* format, ...) {
    (void)format;
}
