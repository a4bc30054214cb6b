// One HTTP exchange through libcurl, run to its end on the calling thread: the worker of
// HttpClient. Refuses what the client does not speak before anything goes on the wire.
#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/io/HttpClient.h"

namespace engine {

class HttpTransfer {
  public:
    // The reason the request is not sent, or nothing when it may be.
    static std::optional<std::string> refusal(const HttpRequest& request);

    // Runs the request; a set stop flag aborts it as soon as libcurl checks in.
    static HttpResponse perform(const HttpRequest& request, const std::atomic<bool>& stop);
    // Sets the HTTP library up once. It must run before any thread of ours uses it, and on
    // the thread whose exit tears it down, so the client calls it before starting its
    // worker. Returns true.
    static bool initialiseLibrary();
};

}  // namespace engine
