/*
 * Carries requests from the main thread to one worker and their answers back. send files the
 * handler under an id and queues the job; the worker performs it and puts the answer in finished_,
 * and dispatchFinished matches the id to its handler. mutex_ guards only the two queues, jobs_ and
 * finished_.
 */
#include "engine/io/HttpClient.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/HttpTransfer.h"

namespace engine {

HttpClient& HttpClient::shared() {
    // Never destroyed: handlers may hold screens, which must not be released while the
    // process tears its statics down.
    static auto* client = new HttpClient();
    return *client;
}

// worker_ is the last member, so all the others exist before work starts.
HttpClient::HttpClient()
    : libraryReady_(HttpTransfer::initialiseLibrary()), worker_([this] { work(); }) {}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, or the worker could test the condition, miss the wake-up and sleep
        // on while join waits.
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void HttpClient::send(HttpRequest request, Handler handler) {
    const uint64_t id = nextId_++;
    // Filed before the check, so a refusal takes the usual route and the handler never runs inside
    // send.
    handlers_.emplace(id, std::move(handler));
    if (auto refusal = HttpTransfer::refusal(request)) {
        log("http: %s refused: %s", request.url.c_str(), refusal->c_str());
        finish(id, HttpResponse{.status = -1, .completed = false, .body = {}, .error = *refusal});
        return;
    }
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(Job{id, std::move(request)});
    }
    wake_.notify_one();
}

void HttpClient::finish(uint64_t id, HttpResponse response) {
    std::lock_guard lock(mutex_);
    finished_.push_back(Finished{id, std::move(response)});
}

void HttpClient::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs without the lock, so send does not wait for the network.
        finish(job.id, HttpTransfer::perform(job.request, stopping_));
    }
}

std::size_t HttpClient::unanswered() {
    std::lock_guard lock(mutex_);
    // With 5 handlers filed and 2 answers waiting, 3 are outstanding.
    return handlers_.size() - std::min(handlers_.size(), finished_.size());
}

int HttpClient::dispatchFinished() {
    std::vector<Finished> ready;
    {
        std::lock_guard lock(mutex_);
        // The handlers run without the lock, since one may call send, which takes it.
        ready.swap(finished_);
    }
    int delivered = 0;
    for (auto& done : ready) {
        auto entry = handlers_.find(done.id);
        if (entry == handlers_.end()) continue;
        // Moved out and erased first, because a handler that sends again changes the map.
        Handler handler = std::move(entry->second);
        handlers_.erase(entry);
        if (handler) handler(done.response);
        ++delivered;
    }
    return delivered;
}

}  // namespace engine
