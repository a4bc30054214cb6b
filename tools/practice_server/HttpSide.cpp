/*
 * Answers two POST paths over HTTP. Each request is first recorded in the shared ServerState, then
 * gets the reply a test has set there for its path or, failing that, the usual one built from
 * PracticeData. The constructor registers the handlers and binds the port, start() runs the
 * listening loop on a thread of its own, and stop(), which the destructor also calls, ends the
 * loop and joins that thread. Handlers run on the library's threads, so they reach the shared
 * state from outside the caller's thread.
 */
#include "HttpSide.h"

#include <cjson/cJSON.h>
#include <httplib.h>

#include <chrono>

namespace practice {

namespace {

constexpr const char* kJson = "application/json; charset=utf-8";
constexpr const char* kHost = "127.0.0.1";

// The parsed fields may repeat a name, but the map keeps the first value of each:
// "token=a&token=b" gives the token "a".
std::map<std::string, std::string> formOf(const httplib::Request& request) {
    httplib::Params fields;
    httplib::detail::parse_query_text(request.body, fields);
    return {fields.begin(), fields.end()};
}

// cJSON_HasObjectItem ignores case, so a "URL" in the file counts as present and is left as it is.
void addTextIfMissing(cJSON* entry, const char* key, const std::string& value) {
    if (!cJSON_HasObjectItem(entry, key)) cJSON_AddStringToObject(entry, key, value.c_str());
}

// Every listed server is this practice server, wherever the file does not say otherwise.
std::string pointedAtPractice(const std::string& json, uint16_t gamePort) {
    cJSON* root = cJSON_Parse(json.c_str());
    if (!root) return "{}";
    const cJSON* servers = cJSON_GetObjectItemCaseSensitive(root, "allserver");
    for (cJSON* entry = cJSON_IsArray(servers) ? servers->child : nullptr; entry;
         entry = entry->next) {
        if (!cJSON_IsObject(entry)) continue;
        addTextIfMissing(entry, "url", std::string("http://") + kHost);
        addTextIfMissing(entry, "port", std::to_string(gamePort));
    }
    // The printed text is an allocation apart from the tree, so it is copied into the string
    // before both are freed.
    char* printed = cJSON_PrintUnformatted(root);
    std::string text = printed ? printed : "{}";
    cJSON_free(printed);
    cJSON_Delete(root);
    return text;
}

}  // namespace

HttpSide::HttpSide(const PracticeData& data, ServerState& state, uint16_t gamePort, uint16_t port)
    : data_(data),
      state_(state),
      gamePort_(gamePort),
      server_(std::make_unique<httplib::Server>()) {
    serve(kServerListPath, &HttpSide::serverList);
    serve(kRoleCheckPath, &HttpSide::roleCheck);
    // The library's own options share a port with another process's listener: a port
    // that is taken must stay taken, so that the caller can fall back to another.
    server_->set_socket_options([](socket_t sock) {
        const int on = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // Binding here and not in start() tells the caller at once whether the port was had: -1 makes
    // listening() false, and start() then does nothing.
    port_ = port == 0 ? server_->bind_to_any_port(kHost)
                      : (server_->bind_to_port(kHost, port) ? port : -1);
}

HttpSide::~HttpSide() {
    stop();
}

void HttpSide::start() {
    if (!listening() || thread_.joinable()) return;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that came before the listening loop runs would not end it.
    for (int tries = 0; tries < 2000 && !server_->is_running(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HttpSide::stop() {
    server_->stop();
    // The thread uses server_, so it has to end before the members are destroyed.
    if (thread_.joinable()) thread_.join();
}

void HttpSide::serve(const std::string& path,
                     void (HttpSide::*usual)(const httplib::Request&, httplib::Response&)) {
    server_->Post(path,
                  [this, usual](const httplib::Request& request, httplib::Response& response) {
                      // Recorded before any answer, so a test finds the form even while a delayed
                      // reply is still waiting.
                      record(request);
                      if (!answeredByTest(request, response)) (this->*usual)(request, response);
                  });
}

void HttpSide::record(const httplib::Request& request) {
    state_.recordHttp({request.path, formOf(request)});
}

bool HttpSide::answeredByTest(const httplib::Request& request, httplib::Response& response) {
    const auto answer = state_.httpAnswerFor(request.path);
    if (!answer) return false;
    // When the wait reports true, the request gets 503 in place of the test's answer; returning
    // true still keeps the usual handler out.
    if (state_.waitUnlessStopping(std::chrono::milliseconds(answer->delayMs))) {
        response.status = 503;
        return true;
    }
    response.status = answer->status;
    response.set_content(answer->body, kJson);
    return true;
}

void HttpSide::serverList(const httplib::Request&, httplib::Response& response) {
    const std::string* list = data_.http(kServerListPath);
    response.set_content(list ? pointedAtPractice(*list, gamePort_) : "{}", kJson);
}

void HttpSide::roleCheck(const httplib::Request& request, httplib::Response& response) {
    const auto form = formOf(request);
    const auto action = form.find("ajax");
    const auto token = form.find("token");
    // The token has to be present and not empty; its value is not compared with anything.
    if (action == form.end() || action->second != "checkRole" || token == form.end() ||
        token->second.empty()) {
        response.status = 400;
        response.set_content(R"({"error":"ajax=checkRole and a token are needed"})", kJson);
        return;
    }
    const std::string* answer = data_.http(kRoleCheckPath);
    response.set_content(answer ? *answer : "{}", kJson);
}

}  // namespace practice
