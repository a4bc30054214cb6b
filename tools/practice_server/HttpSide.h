// The two web services beside the practice game server, on 127.0.0.1: the server list
// (POST "/ws/gslist.php", the JSON of the data files with every server pointed at the
// practice game port) and the role check (POST "/ajax.php" with "ajax=checkRole" and a
// token). A test may replace either answer, slow it down, and read the forms received.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "PracticeData.h"
#include "ServerState.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace practice {

class HttpSide {
  public:
    static constexpr const char* kServerListPath = "/ws/gslist.php";
    static constexpr const char* kRoleCheckPath = "/ajax.php";

    // Binds 127.0.0.1 at the port (0: a free one); check listening() afterwards.
    HttpSide(const PracticeData& data, ServerState& state, uint16_t gamePort, uint16_t port);
    ~HttpSide();
    HttpSide(const HttpSide&) = delete;
    HttpSide& operator=(const HttpSide&) = delete;

    bool listening() const { return port_ > 0; }
    uint16_t port() const { return static_cast<uint16_t>(port_); }
    void start();
    void stop();

  private:
    void serve(const std::string& path,
               void (HttpSide::*usual)(const httplib::Request&, httplib::Response&));
    void record(const httplib::Request& request);
    bool answeredByTest(const httplib::Request& request, httplib::Response& response);
    void serverList(const httplib::Request& request, httplib::Response& response);
    void roleCheck(const httplib::Request& request, httplib::Response& response);

    const PracticeData& data_;
    ServerState& state_;
    uint16_t gamePort_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = -1;
    std::thread thread_;
};

}  // namespace practice
