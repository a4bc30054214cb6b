/* A completion callback for a queued frame: a function with the context it is called
 * back with, and a release function for its user data. The game's own sends pass none. */
#ifndef TIPOFF_TRANSPORT_AC_CALLBACK_H
#define TIPOFF_TRANSPORT_AC_CALLBACK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int (*ac_callback_function)(uint32_t context_word, uint16_t context_value, void* user_data,
                                    int result);
typedef void (*ac_release_function)(void* user_data);

typedef struct ac_callback {
    uint32_t context_word;
    uint16_t context_value;
    void* user_data;
    ac_callback_function function;
    ac_release_function release;
} ac_callback;

ac_callback* callback_alloc(ac_callback_function function, uint32_t context_word,
                            uint16_t context_value, void* user_data, ac_release_function release);
/* Releases the user data (when there is a release function for it), then the record. */
void callback_free(ac_callback* callback);
/* Calls the function with its context and the result code, then releases the user data;
 * the record stays. Answers the function's result, 0 when there is no function. */
int callback_call(ac_callback* callback, int result);
void callback_extra_free(void* block);

#ifdef __cplusplus
}
#endif

#endif
