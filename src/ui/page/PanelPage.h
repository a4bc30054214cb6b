// The base of every screen: the root node of one layout file, shown in a window (Panel).
//
// While the layout reader builds it, the page collects its configurable children (those
// that carry ControlConfigure). Then it holds the screen's data in one root dictionary and
// hands it to them, binds the handler names of its layout to its own operations, drives
// segments and related controls, opens further windows, and is the listener of every
// request it sends: its own data command, page by page, and its controls' commands. Replies
// merge into the root dictionary and reload the controls.
//
// Every reply reaches the page through its steps (takeReply): the request it answers is
// settled, the control that waited for it is enabled again and reported to the tutorial,
// then the page's Callback, or the request's own answer handling, takes the reply, and the
// control's follow-ups and the paging bookkeeping run after. A screen that overrides
// Callback handles only what is its own.
//
// A screen derives from it through PageOf (ui/page/PageOf.h), which gives its create() and
// binds its layout's handler names from the screen's table, and has a one-line loader:
//
//     using ArenaPanelLoader = PageLoaderFor<ArenaPanel>;
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/controls/Control.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Ref.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Layer.h"
#include "network/ProtocolCallback.h"
#include "ui/page/ListContainerDelegate.h"
#include "ui/page/Pager.h"
#include "ui/page/PanelDelegate.h"
#include "ui/page/RequestsInFlight.h"
#include "ui/page/TimerLabelDelegate.h"

namespace ui {

class ControlConfigure;
class Panel;
class PanelPageLoader;

// The tag of every page.
inline constexpr int kPageTag = 999;
// The root dictionary key under which a notice window hands its page its key.
inline constexpr std::string_view kNoticePanelKey = "notice panel key";

class PanelPage : public engine::Layer,
                  public engine::SelectorResolver,
                  public engine::MemberAssigner,
                  public ProtocolCallback,
                  public PanelDelegate,
                  public ListContainerDelegate,
                  public TimerLabelDelegate,
                  public RequestOwner,
                  public ReplySteps {
  public:
    static engine::Ref<PanelPage> create();
    bool init() override;

    // --- children: every addChild ends here, and collects configurable children
    using Node::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override;

    // --- data and controls
    // Makes the data the root dictionary and hands it, the same object, to every collected
    // control.
    virtual void reloadControls(engine::Dictionary* data);
    // Listeners for the required messages, related controls, default segments; the window
    // runs it when it shows the page, before the data load.
    virtual void setupOtherSettings();
    // Among the direct children of the node (this page when null), the first configurable
    // one with that name, or null.
    virtual engine::Node* getControlByName(std::string_view name, engine::Node* in = nullptr);
    // The same, typed: null when missing or of another kind.
    template <class T>
    T* controlNamed(std::string_view name, engine::Node* in = nullptr) {
        return dynamic_cast<T*>(getControlByName(name, in));
    }
    // The named control of the page that holds the control (through its sub-pages), or of
    // this page.
    engine::Node* findControlWithName(engine::Node* control, std::string_view name);

    // --- handlers a layout binds by name
    // Sends the control's command, asking first when it has an alert text.
    virtual void controlAction(engine::Control* sender);
    // Sends it without listening for the reply.
    virtual void controlActionNoCall(engine::Control* sender);
    virtual void openPanel(engine::Control* sender);
    virtual void openDetail(engine::Control* sender);
    virtual void reloadRelatedControls(engine::Control* sender);
    virtual void segmentedButtonAction(engine::Control* sender);
    // Closes the detail window, then the page's window. A layout's "close" passes true.
    virtual void close(bool flag);

    // --- requests (PanelPageRequests.cpp)
    // Starts the page's data from its first page.
    virtual void loadPageData();
    virtual void loadDataForPage(int index);
    // The request parameters of a configurable control: null when it has none.
    engine::Ref<engine::Dictionary> parametersFromControl(engine::Node* control);
    // The control waiting for the reply of that command sent without listening
    // (controlActionNoCall) is enabled again, unless a lock holds it, and forgotten.
    virtual void enableOperatingControl(int command);
    virtual void dontSendCmd() { setShouldSendcmd(0); }
    // Every request the page listens for goes through these (RequestsInFlight.h): a screen
    // that sends one itself names the control it locks and what to undo on a refusal.
    RequestsInFlight::Outcome sendRequest(Request request);
    // What an answer of the command changes outside this page (the hub's figures, a parent's
    // list, a cache), for a request the page sends without an outside effect of its own:
    // made as the request goes, so it holds what it needs then and nothing of the page, and
    // run on the answer whether or not the page is still open. None by default.
    virtual std::function<void()> effectOutside(int /*command*/) { return {}; }
    // What the page does with the successful answer of a request it sends without an answer
    // handling of its own (a control's command, its data command), made as the request goes
    // from the fields it asks with. None by default: the page's Callback takes the answer.
    virtual std::function<void(engine::Dictionary*)> answerOf(
        int /*command*/, const engine::Dictionary* /*fields*/) {
        return {};
    }
    RequestsInFlight& requestsInFlight() override { return requests_; }

    // --- replies (PanelPageRequests.cpp)
    // The way every reply comes in: settled, taken, followed up (above).
    void takeReply(int tag, engine::Dictionary* reply, int result) override;
    // The page's handling of a reply that its request does not handle itself: onFailed or
    // onSucceed.
    int Callback(int tag, engine::Dictionary* reply, int result) override;
    virtual void onSucceed(int tag, engine::Dictionary* reply);
    virtual void onFailed(int tag, int result);
    // While the page takes a reply: the request of its own that the reply settled, or null
    // (a push, a reply of a request it did not send).
    const Request* answeredRequest() const;

    // --- windows
    // Holds the window opened from this page (retained) and becomes its page's delegate.
    void setDetailPanel(Panel* panel);
    Panel* detailPanel() const { return detailPanel_; }
    // The window closed this page.
    virtual void panelDidClose() {}
    // The confirmation or detail window opened from this page closed with OK or otherwise.
    virtual void alertPanelDidFinishAndClose(engine::Object* sender);
    virtual void alertPanelDidClose(engine::Object* sender);
    // Tells the tutorial that the node was operated.
    virtual void finishOperatingControl(engine::Node* node);

    // --- segments
    virtual void proceedSegmentedButton(engine::Control* button);

    // --- layout names
    engine::ControlHandler resolveControlSelector(engine::Object* target,
                                                  std::string_view name) override;
    virtual engine::ControlHandler resolveMenuItemSelector(engine::Object* target,
                                                           std::string_view name);
    virtual engine::ControlHandler resolveCallFuncSelector(engine::Object* target,
                                                           std::string_view name);
    // No members of its own; screens answer theirs with a MemberTable.
    engine::MemberResult assignMemberVariable(engine::Object* target, std::string_view name,
                                              engine::Node* node) override;

    // --- delegates
    void detailPanelDidClose(PanelPage*) override {}
    void listContainerDidScroll(ListContainer*, engine::Vec2) override {}
    int totalItemsInListContainer(ListContainer*) override { return totalItems_; }
    void loadItemsForNextPage(ListContainer*) override { loadDataForPage(pageIndex() + 1); }
    void timerLabelFinishCountingDown(TimerLabel*) override { loadPageData(); }

    // --- properties (the layout sets most of them)
    int getPageDataCommand() const { return pageDataCommand_; }
    void setPageDataCommand(int command) { pageDataCommand_ = command; }
    int getShouldSendcmd() const { return shouldSendcmd_; }
    void setShouldSendcmd(int send) { shouldSendcmd_ = send; }
    bool getIsReplay() const { return isReplay_; }
    void setIsReplay(bool replay) { isReplay_ = replay; }
    bool getShowsFrame() const { return showsFrame_; }
    void setShowsFrame(bool shows) { showsFrame_ = shows; }
    // Held weakly: a delegate that goes away is simply not told.
    PanelDelegate* getDelegtate() const;
    void setDelegtate(PanelDelegate* delegate);
    engine::Array* getRequiredMessages() const { return requiredMessages_; }
    void setRequiredMessages(engine::Ref<engine::Array> ids) { requiredMessages_ = std::move(ids); }
    // The request fields that paging fills: the page index, and the first and last item.
    const std::string& getPageKey() const { return pageKey_; }
    const std::string& getBeginKey() const { return beginKey_; }
    const std::string& getEndKey() const { return endKey_; }
    engine::Dictionary* getParameters() const { return parameters_; }
    void setParameters(engine::Ref<engine::Dictionary> p) { parameters_ = std::move(p); }
    engine::Dictionary* getOtherParameters() const { return otherParameters_; }
    void setOtherParameters(engine::Ref<engine::Dictionary> p) { otherParameters_ = std::move(p); }
    engine::Dictionary* getRootDict() const { return rootDict_; }
    void setRootDict(engine::Ref<engine::Dictionary> data) { rootDict_ = std::move(data); }
    engine::Dictionary* getSegmentsSelectionInfo() const { return segmentsSelectionInfo_; }
    engine::Dictionary* getSegmentsRelatedControlInfo() const {
        return segmentsRelatedControlInfo_;
    }
    engine::Dictionary* getNamedControls() const { return namedControls_; }
    engine::Dictionary* getRelatedControls() const { return relatedControls_; }
    engine::Array* getFirstReloadControls() const { return firstReloadControls_; }
    // The controls waiting for the reply of a command sent without listening; the control
    // of a request the page listens for is its request's (requestsInFlight).
    engine::Dictionary* getOperatingControls() const { return operatingControls_; }
    int getTouchLvl() const { return touchLvl_; }
    void setTouchLvl(int level) { touchLvl_ = level; }

    bool showsWindow() const { return showsWindow_; }
    // The last page of the data command's list that came (0 until a further page does).
    int pageIndex() const { return pages_.counted().value_or(0); }
    // A further page is asked for and its answer is still to come.
    bool isLoadingNextPage() const { return pages_.awaiting(); }

  protected:
    PanelPage() = default;
    ~PanelPage() override;
    // The list of the data command stands at the page, as the screen's server names it.
    void setPageIndex(int index) { pages_.standAt(index); }

    // A screen clears it in its init to show its page without the window's background and
    // close button.
    bool showsWindow_ = true;
    // Paging of the data command: the page asks by page index (pageKey_) or by item range
    // (beginKey_, endKey_, pageSize_ items a page); the reply's array at itemKey_ grows page
    // by page, its total is at totalKey_. The first page is never awaited: only a further
    // page's answer holds the next request back.
    Pager pages_;
    int pageSize_ = 0;
    int totalItems_ = -1;
    std::string pageKey_, beginKey_, endKey_, totalKey_, itemKey_;

  private:
    friend class PanelPageLoader;

    void closeFromLayout(engine::Control* sender) { (void)sender, close(true); }
    void collectSegments(engine::Node* child);
    void collectRelatedControls();
    void applyDefaultSegments();
    void selectSegment(engine::Control* button);
    void openWindow(Panel* panel, engine::Dictionary* data);
    void afterOpening(Panel* panel, ControlConfigure* config);
    void sendCommand(int command, engine::Dictionary* parameters, engine::Control* control);
    void sendWithoutListening(int command, engine::Dictionary* parameters,
                              engine::Control* control);
    void askFirst(engine::Control* control, ControlConfigure& config,
                  engine::Dictionary* parameters);
    ControlConfigure* commandOf(engine::Control* control);
    engine::Ref<engine::Node> afterSettling(int tag, const std::optional<Request>& settled);
    void followUp(engine::Node* control, int tag, engine::Dictionary* reply, int result);
    void mergeReply(engine::Dictionary* reply);
    void mergeOwnReply(engine::Dictionary* reply);
    bool mergeRequiredReply(int tag, engine::Dictionary* reply);
    void afterCommand(engine::Node* control, int tag, engine::Dictionary* reply);
    void pageAnswered(int tag, int result);
    std::optional<engine::Ref<engine::Dictionary>> pageParameters(int index);

    int pageDataCommand_ = -1;
    int shouldSendcmd_ = 1;
    bool isReplay_ = false;
    bool showsFrame_ = true;
    engine::WeakRef<engine::Object> delegtate_;
    engine::Ref<engine::Array> requiredMessages_;
    engine::Ref<engine::Dictionary> parameters_, otherParameters_, rootDict_;
    engine::Ref<engine::Dictionary> segmentsSelectionInfo_, segmentsRelatedControlInfo_;
    engine::Ref<engine::Dictionary> namedControls_, relatedControls_;
    engine::Ref<engine::Array> firstReloadControls_;
    engine::Ref<engine::Dictionary> operatingControls_;
    // The reply the page takes now, with the request it settled and its control.
    struct Answering {
        int tag = 0;
        std::optional<Request> request;
        engine::Ref<engine::Node> control;
    };
    Answering* answering_ = nullptr;
    int touchLvl_ = 0;
    engine::Ref<Panel> detailPanel_;
    bool segmentsReady_ = false;
    RequestsInFlight requests_{*this};
};

// The nearest ancestor of the node (not the node itself) that is a page, or null.
PanelPage* findPanelPage(const engine::Node* node);

}  // namespace ui
