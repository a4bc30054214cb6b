#include "transport/ac_callback.h"

#include "transport/ac_log.h"

ac_callback* callback_alloc(ac_callback_function function, uint32_t context_word,
                            uint16_t context_value, void* user_data, ac_release_function release) {
    ac_callback* callback = calloc(1, sizeof(ac_callback));
    if (callback == NULL) AC_FATAL("alloc callback failed.");
    callback->function = function;
    callback->context_word = context_word;
    callback->context_value = context_value;
    callback->user_data = user_data;
    callback->release = release;
    return callback;
}

static void release_user_data(ac_callback* callback) {
    if (callback->release == NULL || callback->user_data == NULL) return;
    callback->release(callback->user_data);
    callback->user_data = NULL;
    callback->release = NULL;
}

void callback_free(ac_callback* callback) {
    if (callback == NULL) return;
    release_user_data(callback);
    free(callback);
}

int callback_call(ac_callback* callback, int result) {
    int answer = 0;
    if (callback->function != NULL)
        answer = callback->function(callback->context_word, callback->context_value,
                                    callback->user_data, result);
    release_user_data(callback);
    return answer;
}

void callback_extra_free(void* block) {
    free(block);
}
