// How the practice server answers one request: with the reply's fields and a result code,
// with nothing at all, or by dropping the connection.
#pragma once

#include <cstdint>
#include <string>

namespace practice {

struct Answer {
    enum class Kind { Reply, Silence, Drop };

    Kind kind = Kind::Reply;
    // A JSON object with the reply's fields; empty gives every field its default.
    std::string fields;
    uint16_t result = 0;

    static Answer reply(std::string fields, uint16_t result = 0) {
        return {Kind::Reply, std::move(fields), result};
    }
    // The reply with its defaults and a failure code.
    static Answer failure(uint16_t result) { return {Kind::Reply, {}, result}; }
    static Answer silence() { return {Kind::Silence, {}, 0}; }
    static Answer drop() { return {Kind::Drop, {}, 0}; }
};

// An HTTP answer that replaces the usual one of a path: a status, a body and a wait before
// answering (a slow service). The wait ends early when the server stops.
struct HttpAnswer {
    int status = 200;
    std::string body;
    int delayMs = 0;
};

}  // namespace practice
