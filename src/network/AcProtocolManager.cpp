/*
 * Passes received frames to the reply switch by message id and keeps a separate handler table.
 */
#include "network/AcProtocolManager.h"

#include "network/NetLog.h"
#include "network/ReplySwitch.h"

int AcProtocolManager::InsertFunction(uint16_t id, Handler handler) {
    if (handler == nullptr) return -1;
    // emplace does not replace, so the first handler for an id stays.
    if (!handlers_.emplace(id, handler).second) {
        NET_ERROR("InsertFunction", "has id:0x%x.", id);
        return -1;
    }
    return 0;
}

int AcProtocolManager::Extract(AcUser* user, ac_package_head* head, ac_buffer* body) {
    return call_result(head->msg_id, user, head, body);
}
