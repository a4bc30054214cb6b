// The base of every message and record of the game protocol. It holds no data; the
// generated classes carry their fields and implement these operations from their
// declarations (see messages/).
#pragma once

#include <cstdint>
#include <string>

#include "transport/ac_buffer.h"

namespace engine {
class Dictionary;
}

class AcProtocol {
  public:
    virtual ~AcProtocol() = default;

    // The exact body length for the current contents; for a fresh object the minimum.
    virtual uint32_t GetLen() const { return 0; }
    virtual uint16_t msg_id() const { return 0; }
    // Writes the body; `length` holds the capacity on entry and the bytes written on
    // return. 0 (and a length of 0) when the body does not fit.
    virtual int Encode(char* out, uint32_t& length) const = 0;
    // 1 when the body is accepted, 0 when it is refused.
    virtual int Decode(const char* in, uint32_t length) = 0;
    virtual int SetDictionary(engine::Dictionary& dictionary) const = 0;
    virtual int LoadDictionary(const engine::Dictionary& dictionary) = 0;
    // The base empties the text; every message appends its block instead.
    virtual void DebugString(std::string& text) const { text.clear(); }

    // The encoded body in a new buffer of exactly its size, or null (and ok false) when
    // Encode refuses. The send buffer is 65500 bytes.
    ac_buffer* EncodeBuffer(bool& ok) const;
    // Decode over the buffer's content.
    int DecodeBuffer(ac_buffer* buffer);

    static constexpr uint32_t kSendCapacity = 65500;

  protected:
    AcProtocol() = default;
    AcProtocol(const AcProtocol&) = default;
    AcProtocol& operator=(const AcProtocol&) = default;
};
