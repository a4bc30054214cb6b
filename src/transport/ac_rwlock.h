/* The spin read-write lock of a socket's send queue: a write flag and a reader count,
 * changed only by atomic operations. It never sleeps or yields, so it is held only for a
 * few instructions (and over a socket's deletion). Not recursive. */
#ifndef TIPOFF_TRANSPORT_AC_RWLOCK_H
#define TIPOFF_TRANSPORT_AC_RWLOCK_H

#include <stdint.h>

typedef struct ac_rwlock {
    int32_t write_flag;
    int32_t readers;
} ac_rwlock;

#define AC_SEQ __ATOMIC_SEQ_CST

static inline void rwlock_wait_for_zero(int32_t* word) {
    while (__atomic_load_n(word, AC_SEQ) != 0) __atomic_thread_fence(AC_SEQ);
}

static inline void rwlock_read_lock(ac_rwlock* lock) {
    for (;;) {
        rwlock_wait_for_zero(&lock->write_flag);
        __atomic_fetch_add(&lock->readers, 1, AC_SEQ);
        if (__atomic_load_n(&lock->write_flag, AC_SEQ) == 0) return;
        __atomic_fetch_sub(&lock->readers, 1, AC_SEQ);
    }
}

static inline void rwlock_read_unlock(ac_rwlock* lock) {
    __atomic_fetch_sub(&lock->readers, 1, AC_SEQ);
}

static inline void rwlock_write_lock(ac_rwlock* lock) {
    while (__atomic_exchange_n(&lock->write_flag, 1, AC_SEQ) != 0) __atomic_thread_fence(AC_SEQ);
    rwlock_wait_for_zero(&lock->readers);
}

static inline void rwlock_write_unlock(ac_rwlock* lock) {
    __atomic_thread_fence(AC_SEQ);
    __atomic_store_n(&lock->write_flag, 0, AC_SEQ);
}

#endif
