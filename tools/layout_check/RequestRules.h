// What the layouts may name of the protocol: the requests a page or a control sends, the
// fields of each, and the inbound messages a page waits for. Read from the message
// definitions, through the request factory and the inbound table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace layout_check {

// Whether a screen can send this id: the request factory makes a request for it.
bool isRequest(int id);
// Whether a reply or push of this id can arrive.
bool isInbound(int id);
// The field names of the request, in declaration order; empty for an id that is no request.
std::vector<std::string> requestFields(int id);
// The class name of the message of the id, or the id in hexadecimal when it has none.
std::string messageName(int id);

}  // namespace layout_check
