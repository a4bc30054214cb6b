// The network layer's error line, "[ERROR|path:line>function()<<"message"]", written
// through the engine's log so that tests can read it. The function is named by the caller
// because several lines belong to the operation that calls the helper writing them.
#pragma once

#include "engine/core/Log.h"

#define NET_ERROR(function, format, ...)                                    \
    ::engine::log("[ERROR|%s:%d>%s()<<\"" format "\"]", __FILE__, __LINE__, \
                  function __VA_OPT__(, ) __VA_ARGS__)
