/*
 * Builds the network objects once and runs the login sequence on them. Init must have started the
 * loop before Login, since the connector refuses to run without it.
 */
#include "network/AcModuleManager.h"

#include "network/SendProtocol.h"
#include "protocol/ids/login.h"
#include "protocol/messages/login.h"

AcModuleManager* AcModuleManager::InstancePtr() {
    static AcModuleManager* const module = new AcModuleManager();
    return module;
}

// user_ takes the connector's pointer, so connector_ must stay declared before it: members are
// built in the order of their declaration.
AcModuleManager::AcModuleManager()
    : protocolManager_(std::make_unique<AcProtocolManager>()),
      connector_(std::make_unique<AcConnector>()),
      user_(std::make_unique<AcUser>(connector_.get())) {}

AcModuleManager::~AcModuleManager() {
    protocolManager_.reset();
    AcEvent::DestoryEvent();
}

int AcModuleManager::Init() {
    if (AcEvent::_create_event(kSocketSlots) < 0) return -1;
    return AcEvent::_create_thread() < 0 ? -1 : 0;
}

int AcModuleManager::Login(bool force) {
    if (!connector_ || !user_) return 0;
    if (connector_->GetToken().empty()) return 0;
    if (connector_->fd() != 0) {
        // 1 tells the caller that no login was sent, so there is none to wait for.
        if (!force) return 1;
        // Exactly one connection: the old one goes first, as the user's own close.
        connector_->Close();
    }
    connector_->Run();
    SendStartProtocol(user_.get());
    PlayerLoginRqueset request;
    request.token = connector_->GetToken();
    return SendProtocol(user_.get(), msg::PlayerLogin, &request) < 0 ? -1 : 0;
}
