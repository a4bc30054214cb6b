// The rules that every generated message calls, field by field: one include for the
// generated sources. Each operation's behaviour lives in the rule for its field type.
#pragma once

#include <cstdint>
#include <utility>

#include "protocol/DictionaryReader.h"
#include "protocol/DictionaryWriter.h"
#include "protocol/DumpWriter.h"
#include "protocol/WireReader.h"
#include "protocol/WireSize.h"
#include "protocol/WireWriter.h"

namespace protocol {

// Writes the fields from `out` on and answers the end of what was written.
template <class... Fields>
char* writeFields(char* out, const Fields&... fields) {
    ((out = WireWriter::put(out, fields)), ...);
    return out;
}

// Encode: `length` brings the capacity and takes back the bytes written. Nothing is
// written, and the length is 0, when the body would not fit.
template <uint32_t ElementCapacity = kElementCapacity, class... Fields>
int encodeBody(char* out, uint32_t& length, const Fields&... fields) {
    const uint32_t capacity = std::exchange(length, 0);
    WireFit fit(ElementCapacity);
    (fit.add(fields), ...);
    if (!fit.within(capacity)) return 0;
    length = static_cast<uint32_t>(writeFields(out, fields...) - out);
    return 1;
}

// Decode: an empty body keeps every default, a body shorter than the message's length is
// refused before anything is read, and bytes after the last field are ignored.
template <class Message>
int decodeBody(Message& message, const char* in, uint32_t length) {
    if (length == 0) return 1;
    if (length < message.GetLen()) return 0;
    WireReader reader(in, length);
    return message.readFields(reader) ? 1 : 0;
}

}  // namespace protocol
