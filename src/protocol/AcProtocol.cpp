/*
 * Moves messages to and from transport buffers through the virtual Encode and Decode; the body is
 * staged in per-thread scratch, because its length is known only once Encode has answered.
 */
#include "protocol/AcProtocol.h"

#include <memory>

#include "transport/ac_log.h"

ac_buffer* AcProtocol::EncodeBuffer(bool& ok) const {
    // One send buffer per thread; requests are encoded on the main thread.
    thread_local std::unique_ptr<char[]> scratch(new char[kSendCapacity]);
    uint32_t length = kSendCapacity;
    // Becomes true only after the copy, so a refused Encode leaves it false.
    ok = false;
    if (!Encode(scratch.get(), length)) return nullptr;
    ac_buffer* body = buffer_alloc(static_cast<int>(length));
    if (body == nullptr) AC_FATAL("memory allocate failed.");
    buffer_copy(body, scratch.get(), static_cast<int>(length));
    ok = true;
    return body;
}

int AcProtocol::DecodeBuffer(ac_buffer* buffer) {
    int length = 0;
    const char* content = buffer_content(buffer, &length);
    return Decode(content, static_cast<uint32_t>(length));
}
