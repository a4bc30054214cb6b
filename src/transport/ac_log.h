/* The network layer's error line: "[ERROR|path:line>function()<<"message"]". */
#ifndef TIPOFF_TRANSPORT_AC_LOG_H
#define TIPOFF_TRANSPORT_AC_LOG_H

#include <stdio.h>
#include <stdlib.h>

#define AC_ERROR(message) \
    fprintf(stderr, "[ERROR|%s:%d>%s()<<\"%s\"]\n", __FILE__, __LINE__, __func__, (message))

/* The same line with a printf message; the format must be a string literal. */
#define AC_ERRORF(format, ...)                                                            \
    fprintf(stderr, "[ERROR|%s:%d>%s()<<\"" format "\"]\n", __FILE__, __LINE__, __func__, \
            __VA_ARGS__)

/* A failed allocation in the transport ends the process with exit code -1. */
#define AC_FATAL(message)  \
    do {                   \
        AC_ERROR(message); \
        exit(-1);          \
    } while (0)

#endif
