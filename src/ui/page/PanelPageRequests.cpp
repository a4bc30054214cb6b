// PanelPage's side of the conversation with the server: its data command page by page, its
// controls' commands, and every reply coming back into the page.
#include <optional>
#include <utility>

#include "engine/core/String.h"
#include "engine/core/TextNumber.h"
#include "network/ConnectorProxy.h"
#include "protocol/ResultCode.h"
#include "ui/config/ControlConfigure.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/AlertPanel.h"
#include "ui/page/ControlLocks.h"
#include "ui/page/HeaderRule.h"
#include "ui/page/Pager.h"
#include "ui/page/Panel.h"
#include "ui/page/PanelPage.h"
#include "ui/page/ReplyEffects.h"
#include "ui/page/RequestParameters.h"
#include "ui/page/ScreenHost.h"
#include "ui/page/SoonMessage.h"
#include "ui/text/ColorNames.h"

namespace ui {

using engine::Control;
using engine::Dictionary;
using engine::Node;
using engine::Ref;

namespace {
constexpr int kFailureColor = 0xff0000;
}

// --- the page's own data

void PanelPage::loadPageData() {
    pages_.standAt(0);
    loadDataForPage(0);
}

void PanelPage::loadDataForPage(int index) {
    if (pages_.awaiting()) return;
    if (pageDataCommand_ < 0) {
        if (rootDict_) reloadControls(rootDict_);
        return;
    }
    const std::optional<Ref<Dictionary>> parameters = pageParameters(index);
    if (!parameters || shouldSendcmd_ != 1) return;
    sendCommand(pageDataCommand_, *parameters, nullptr);
    if (index != 0) pages_.ask(index);
}

// The page's parameters and its paging fields; nothing past the known end of the list.
std::optional<Ref<Dictionary>> PanelPage::pageParameters(int index) {
    Ref<Dictionary> parameters =
        RequestParameters(*this).gather({parameters_, otherParameters_, rootDict_, nullptr});
    if (!pageKey_.empty()) {
        if (!parameters) parameters = Dictionary::create();
        parameters->setInt(pageKey_, index);
    } else if (!beginKey_.empty() && !endKey_.empty()) {
        if (!parameters) parameters = Dictionary::create();
        const auto range = Pager::itemRange(index, pageSize_, totalItems_);
        if (!range) return std::nullopt;
        parameters->setInt(beginKey_, range->first);
        parameters->setInt(endKey_, range->second);
    }
    return parameters;
}

Ref<Dictionary> PanelPage::parametersFromControl(Node* control) {
    const auto* config = configureOf(control);
    if (!config) return nullptr;
    return RequestParameters(*this).gather(
        {config->getParameters(), config->getOtherParameters(), config->getDictValue(), control});
}

// --- controls' commands

void PanelPage::controlAction(Control* sender) {
    const Ref<Control> keep(sender);
    ControlConfigure* config = commandOf(sender);
    if (!config) return;
    const Ref<Dictionary> parameters = parametersFromControl(sender);
    if (config->getAlertText().empty() && config->getGoldAlertText().empty())
        sendCommand(config->getCommand(), parameters, sender);
    else
        askFirst(sender, *config, parameters);
}

void PanelPage::controlActionNoCall(Control* sender) {
    const Ref<Control> keep(sender);
    if (ControlConfigure* config = commandOf(sender))
        sendWithoutListening(config->getCommand(), parametersFromControl(sender), sender);
}

// The configuration of a control that sends a command, or null. A control's action is what
// first makes the page keep its operating controls.
ControlConfigure* PanelPage::commandOf(Control* control) {
    if (!operatingControls_) operatingControls_ = Dictionary::create();
    auto* config = configureOf(control);
    return control && config && config->getCommand() >= 0 ? config : nullptr;
}

// The control waits, disabled, while the player answers the question.
void PanelPage::askFirst(Control* control, ControlConfigure& config, Dictionary* parameters) {
    auto alert = AlertPanel::create(config.fullAlertText(), true);
    if (!alert) return;
    auto command = CommandInfo::create(config.getCommand(), Ref<Dictionary>(parameters));
    command->setControl(control);
    alert->setCommand(command);
    alert->setTarget(this);
    alert->setAcceptAction(&PanelPage::alertPanelDidFinishAndClose);
    alert->setCancelAction(&PanelPage::alertPanelDidClose);
    control->setEnabled(false);
    alert->show();
}

void PanelPage::sendCommand(int command, Dictionary* parameters, Control* control) {
    sendRequest({command, Ref<Dictionary>(parameters), Ref<Control>(control), nullptr});
}

RequestsInFlight::Outcome PanelPage::sendRequest(Request request) {
    if (!request.outside) request.outside = effectOutside(request.id);
    if (!request.answer) request.answer = answerOf(request.id, request.fields);
    return requests_.send(std::move(request));
}

// The reply reaches the page only through a required message; the control waits for it.
void PanelPage::sendWithoutListening(int command, Dictionary* parameters, Control* control) {
    if (!operatingControls_) operatingControls_ = Dictionary::create();
    operatingControls_->set(command, Ref<engine::Object>(control));
    control->setEnabled(false);
    if (ConnectorProxy::Instance()->SendCommand(nullptr, command, parameters, command) < 0)
        enableOperatingControl(command);
}

// A control that a lock holds stays off until what locked it is settled.
void PanelPage::enableOperatingControl(int command) {
    if (!operatingControls_) return;
    if (auto* control = operatingControls_->get<Control>(command);
        control && !isControlLocked(control))
        control->setEnabled(true);
    operatingControls_->remove(command);
}

// --- replies

void PanelPage::takeReply(int tag, Dictionary* reply, int result) {
    // Closing, reloading or a toast below may let go of the page or the control.
    const Ref<PanelPage> keepPage(this);
    const Ref<Dictionary> keepReply(reply);
    Answering answering{tag, requests_.settle(tag, result), nullptr};
    answering.control = afterSettling(tag, answering.request);
    Answering* const outer = std::exchange(answering_, &answering);
    if (result == 0 && answering.request && answering.request->answer)
        answering.request->answer(reply);
    else
        Callback(tag, reply, result);
    answering_ = outer;
    followUp(answering.control, tag, reply, result);
}

int PanelPage::Callback(int tag, Dictionary* reply, int result) {
    if (result != 0)
        onFailed(tag, result);
    else
        onSucceed(tag, reply);
    return 0;
}

const Request* PanelPage::answeredRequest() const {
    return answering_ && answering_->request ? &*answering_->request : nullptr;
}

// The settled request's control, else the one waiting for a reply sent without listening.
// The tutorial hears of the control a request held, or of none once the page's controls
// have sent a command.
Ref<Node> PanelPage::afterSettling(int tag, const std::optional<Request>& settled) {
    Ref<Node> control = operatingControls_ ? operatingControls_->get<Node>(tag) : nullptr;
    if (settled) control = settled->control;
    if (!operatingControls_ && !control) return control;
    enableOperatingControl(tag);
    finishOperatingControl(control);
    return control;
}

void PanelPage::followUp(Node* control, int tag, Dictionary* reply, int result) {
    if (result == 0 && control) afterCommand(control, tag, reply);
    pageAnswered(tag, result);
    // What the reply filled in may stand where the window's header rule ran.
    for (Node* up = parent(); up; up = up->parent())
        if (auto* window = dynamic_cast<Panel*>(up)) {
            placeHeaderRule(*window);
            break;
        }
}

void PanelPage::afterCommand(Node* control, int tag, Dictionary* reply) {
    auto* config = configureOf(control);
    if (!config) return;
    if (config->getCloseWhenFinish()) close(true);
    if (config->getReloadWhenFinish()) loadPageData();
    if (config->getAlertSoonText().empty() || tag != config->getCommand()) return;
    appendOrUpdateDict(config->getDictValue(), reply);
    if (auto toast = SoonMessage::create())
        toast->Show(config->fullAlertSoonText(), config->getAlertSoonColor(), 0);
}

// A further page is counted once it came; a failed one is asked for again on the next pull.
// The page that came is the one after where the list stood, which the screen may have set
// from the reply itself.
void PanelPage::pageAnswered(int tag, int result) {
    if (tag != pageDataCommand_ || !pages_.awaiting()) return;
    if (result == 0)
        pages_.came(pageIndex() + 1);
    else
        pages_.failed();
    reloadControls(rootDict_);
}

void PanelPage::onSucceed(int tag, Dictionary* reply) {
    if (tag == pageDataCommand_)
        mergeOwnReply(reply);
    else if (mergeRequiredReply(tag, reply))
        reloadControls(rootDict_);
    runReplyEffects(*this, tag, reply);
}

// A reply goes to every listener of its id, and one of them may keep it: the page takes
// its fields into a root of its own and never changes the reply.
void PanelPage::mergeReply(Dictionary* reply) {
    if (!reply) return;
    if (!rootDict_)
        setRootDict(reply->shallowCopy());
    else
        appendOrUpdateDict(rootDict_, reply);
}

void PanelPage::mergeOwnReply(Dictionary* reply) {
    if (!reply) return;
    // A further page adds its items to those shown; the first page replaces them.
    Ref<Dictionary> page(reply);
    if (!itemKey_.empty() && pages_.awaiting()) {
        if (Ref<engine::Array> items = arrayForKey(rootDict_, itemKey_)) {
            page = reply->shallowCopy();
            page->set(itemKey_, Pager::joined(items, arrayForKey(reply, itemKey_)));
        }
    }
    mergeReply(page);
    if (!totalKey_.empty()) totalItems_ = engine::parseInt(textForKeyPath(reply, totalKey_));
    reloadControls(rootDict_);
}

bool PanelPage::mergeRequiredReply(int tag, Dictionary* reply) {
    bool matched = false;
    if (!requiredMessages_) return false;
    for (const auto& id : *requiredMessages_) {
        auto* text = dynamic_cast<engine::String*>(id.get());
        if (!text || text->intValue() != tag) continue;
        mergeReply(reply);
        matched = true;
    }
    return matched;
}

void PanelPage::onFailed(int, int result) {
    if (ScreenHost::current().guideStatus() > 0) return;
    if (auto toast = SoonMessage::create())
        toast->Show(GetErrorCodeString(result), kFailureColor, 0);
}

}  // namespace ui
