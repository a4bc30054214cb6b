// The asynchronous HTTP client. Requests run one after another on a worker thread; their
// answers wait until the main thread calls dispatchFinished (the director does, once a
// frame), so every handler runs on the main thread. Only http and https are spoken.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    // The form text of a POST, such as "a=1&b=2".
    std::string body;
    // Extra header lines, "name: value".
    std::vector<std::string> headers;
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
};

struct HttpResponse {
    // The server's status code; -1 when no answer came: no connection, a refused request,
    // or a time-out before the status line.
    int status = -1;
    // The whole answer arrived.
    bool completed = false;
    std::string body;
    // Why the transfer failed, for log lines; empty when it completed.
    std::string error;
};

class HttpClient {
  public:
    using Handler = std::function<void(const HttpResponse&)>;

    // The client of the game; it lives until the process ends.
    static HttpClient& shared();

    HttpClient();
    // Cancels the transfer in progress and drops the handlers that have not run.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues the request. The handler runs in a later dispatchFinished, also when the
    // request is refused (not http or https, a header with a line break): then with -1.
    // Call from the main thread; the handler and what it holds stay on that thread.
    void send(HttpRequest request, Handler handler);

    // Runs the handlers of the requests finished since the last call; returns how many.
    int dispatchFinished();
    // Requests sent whose handlers have not run yet.
    std::size_t pending() const { return handlers_.size(); }
    // Of those, the ones whose answer has not come yet (main thread).
    std::size_t unanswered();

    // Answers longer than this are cut off and count as failed transfers.
    static constexpr std::size_t maxBodyBytes = 16u << 20;

  private:
    struct Job {
        uint64_t id;
        HttpRequest request;
    };
    struct Finished {
        uint64_t id;
        HttpResponse response;
    };

    void work();
    void finish(uint64_t id, HttpResponse response);

    std::unordered_map<uint64_t, Handler> handlers_;  // main thread only
    uint64_t nextId_ = 1;                             // main thread only

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<Finished> finished_;
    std::atomic<bool> stopping_{false};
    bool libraryReady_;  // set up before the worker starts
    std::thread worker_;
};

}  // namespace engine
