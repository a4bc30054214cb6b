/*
 * Runs a request through one libcurl easy handle and turns the outcome into an HttpResponse.
 * refusal is a separate check that perform does not repeat, so it has to come first. During the
 * transfer libcurl calls back into collect for the body and checkIn for the stop flag, and both
 * work on the Sink on perform's stack.
 */
#include "engine/io/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <string_view>

namespace engine {

namespace {

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// libcurl holds a plain pointer to this, so it must outlive the transfer.
struct Sink {
    std::string body;
    bool tooLarge = false;
    // Not owned; checkIn reads it without a null check, so it is set before the transfer starts.
    const std::atomic<bool>* stop = nullptr;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t bytes = size * count;
    // Tested before appending, so the body never passes the limit of 16777216 bytes. With 16777000
    // held, a piece of 216 bytes still fits and one of 217 ends the transfer.
    if (sink->body.size() + bytes > HttpClient::maxBodyBytes) {
        sink->tooLarge = true;
        return 0;  // makes libcurl end the transfer with a write error
    }
    sink->body.append(data, bytes);
    return bytes;
}

int checkIn(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero answer makes libcurl abort the transfer.
    return static_cast<Sink*>(user)->stop->load() ? 1 : 0;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // Only the text is lowered, so the prefix must be given in lower case. The cast is
               // needed because tolower is undefined for negative values.
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

bool hasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Covers line breaks, which would begin another header line, and NUL, which would cut the
        // text short in c_str. Bytes from 0x80 up pass, so UTF-8 text is accepted.
        return byte < 0x20 || byte == 0x7f;
    });
}

HeaderList headerListOf(const HttpRequest& request) {
    curl_slist* list = nullptr;
    // libcurl copies each line but not the list, which must therefore live until the transfer
    // ends.
    for (const auto& line : request.headers) list = curl_slist_append(list, line.c_str());
    return HeaderList(list, &curl_slist_free_all);
}

void configure(CURL* easy, const HttpRequest& request, Sink& sink, curl_slist* headers) {
    // libcurl takes 0 as its default, not as "at once", so zero and negative times become 1 ms.
    const long timeout = static_cast<long>(std::max<long long>(1, request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals, which do not suit a worker thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    // Without this libcurl never calls checkIn, and a stop would wait for the time-out.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &checkIn);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &sink);
    if (headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (request.method == HttpRequest::Method::Post) {
        // The size goes first: the next option copies the body at once and would otherwise measure
        // it up to the first NUL.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
}

}  // namespace

std::optional<std::string> HttpTransfer::refusal(const HttpRequest& request) {
    if (!startsWithNoCase(request.url, "http://") && !startsWithNoCase(request.url, "https://"))
        return "only http and https addresses are fetched";
    if (hasControlCharacter(request.url)) return "the address holds a control character";
    for (const auto& line : request.headers)
        if (hasControlCharacter(line)) return "a header line holds a control character";
    return std::nullopt;
}

bool HttpTransfer::initialiseLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return true;
}

HttpResponse HttpTransfer::perform(const HttpRequest& request, const std::atomic<bool>& stop) {
    initialiseLibrary();
    HttpResponse response;
    Easy easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) {
        response.error = "the HTTP library could not start a transfer";
        return response;
    }
    Sink sink;
    sink.stop = &stop;
    const HeaderList headers = headerListOf(request);
    configure(easy.get(), request, sink, headers.get());
    const CURLcode result = curl_easy_perform(easy.get());
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // libcurl reports 0 when no status line came. A transfer that broke off later keeps its
    // status, such as 200 with completed false, so callers need to look at both.
    response.status = status > 0 ? static_cast<int>(status) : -1;
    response.completed = result == CURLE_OK;
    response.body = std::move(sink.body);
    // Comes first, since libcurl's own text would speak only of a failed write.
    if (sink.tooLarge)
        response.error = "the answer is larger than the client takes";
    else if (!response.completed)
        response.error = curl_easy_strerror(result);
    return response;
}

}  // namespace engine
