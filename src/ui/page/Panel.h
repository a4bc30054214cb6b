// The window in which every screen is shown: it reads one layout file whose root is a page,
// builds the window around it, shows itself centred and scaled on the root layer, starts
// the page's data, and closes again.
//
// Three forms:
//   Panel::create("arena")          framed: background, close button (unless the page turns
//                                   its frame off), the page;
//   Panel::create("notice", "精英赛") keyed: a full-screen modal backing, the page's "bg"
//                                   stretched to the screen, the key handed to the page;
//   Panel::create("cd_list", "101") tagged (the second text starts with 1 to 9): the page
//                                   alone, the window tagged with that number.
// A missing layout still gives a window, one without a page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/controls/ControlButton.h"
#include "engine/core/Ref.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Layer.h"

namespace ui {

class PanelPage;

// Tags the framework gives its nodes.
inline constexpr int kWindowBackgroundTag = 1999;
inline constexpr int kCloseButtonTag = 99;
inline constexpr int kNoticeBackingTag = 100;
// A page's own window frame, which the theme's "window" style tags.
inline constexpr int kWindowFrameTag = 1998;
// The shade the top window lays over all beneath it (WindowStack.h).
inline constexpr int kVeilTag = 1996;
// An overlay a screen may put on the root layer; closing any window removes it.
inline constexpr int kClosingOverlayTag = 10099;
// The root layer's z-order of the windows kept under every other window (the hub's).
inline constexpr int kUnderWindowsZOrder = -1;
// A label of this size or larger is a title, which no window above may cut.
inline constexpr float kTitleFontSize = 26;

// The plain picture button of windows, alerts and tab windows: a nine-slice of the normal
// picture and, when given, of the highlighted one; sized to the normal picture, title size
// 22, no zoom when pressed. Null when the normal picture is missing.
engine::Ref<engine::ControlButton> createButton(std::string_view normal,
                                                std::string_view highlighted = {});

class Panel : public engine::Layer, public engine::SelectorResolver, public engine::MemberAssigner {
  public:
    // A bare window, for layouts that name the class.
    static engine::Ref<Panel> create();
    static engine::Ref<Panel> create(std::string_view layout);
    static engine::Ref<Panel> create(std::string_view layout, std::string_view second);
    // Always null: windows are found through the tutorial's list or by tag.
    static Panel* curPanel() { return nullptr; }

    bool init() override;
    virtual bool init(std::string_view layout);
    virtual bool init(std::string_view layout, std::string_view second);

    // Puts the window on the root layer, scales it and starts its page.
    virtual void show();
    // Closes the window; the flag has no effect.
    virtual void close(bool flag);
    // Off the scene, alive to the end of the frame.
    virtual void closeWithAni();
    // An opaque black layer over the window, centred anchor. Nothing calls it.
    virtual void closeAniStep1();

    PanelPage* getPage() const { return page_; }
    void setPage(PanelPage* page);
    engine::ControlButton* getCloseButton() const { return closeButton_; }
    void setCloseButton(engine::ControlButton* button) { closeButton_ = button; }
    const std::string& getPanelName() const { return panelName_; }
    void setPanelName(std::string name) { panelName_ = std::move(name); }
    const std::string& layoutName() const { return layoutName_; }
    void setLayoutName(std::string name) { layoutName_ = std::move(name); }
    const std::string& noticeKey() const { return noticeKey_; }
    // A window kept under every other window, whose labels no window above cuts: the hub's.
    // Set before show.
    bool isUnderWindows() const { return underWindows_; }
    void setUnderWindows(bool under) { underWindows_ = under; }
    // A piece of a window that shows whole or not at all (the hub's top bar, a button of its
    // bottom bar with its caption, a tile): it gives way while the frame of a window above
    // meets it (WindowStack.h), and cannot be tapped meanwhile.
    // It gives way drawn at no size, not hidden, for a hidden block leaves its controls as
    // they were and its figures would be stale when it came back.
    struct PieceKeptWhole {
        struct Part {
            engine::WeakRef<engine::Node> node;
            float scaleX = 1, scaleY = 1;  // its own, while it gives way
        };
        std::vector<Part> parts;
        bool yielding = false;
    };
    void keepPieceWhole(engine::Node& piece) { keepPieceWhole({&piece}); }
    // A piece of several nodes side by side, which give way together.
    void keepPieceWhole(const std::vector<engine::Node*>& parts);
    std::vector<PieceKeptWhole>& piecesKeptWhole() { return wholePieces_; }
    // What the window draws as its frame: its background while it shows, else its page.
    virtual const engine::Node* frameNode() const;
    // The window picture under its header rule: the framed window's background, or the frame
    // its page draws itself; null for a window without one.
    virtual const engine::Node* windowFrame() const;
    // The buttons that close the window: the frame's and the page's own untitled ones.
    std::vector<engine::ControlButton*> closeButtons() const;
    // While a window with a close button lies over this one, its own close buttons hide.
    bool hasCloseToShow() const;
    void coverCloseButtons(bool covered);
    // Cleared by a screen that fills the page itself: show then neither registers the
    // page's listeners nor loads its data.
    bool loadsPageOnShow() const { return loadsPageOnShow_; }
    void setLoadsPageOnShow(bool loads) { loadsPageOnShow_ = loads; }

    // The page resolves its layout's names; the window takes every member and keeps none.
    engine::ControlHandler resolveControlSelector(engine::Object*, std::string_view) override {
        return {};
    }
    virtual engine::ControlHandler resolveMenuItemSelector(engine::Object*, std::string_view) {
        return {};
    }
    engine::MemberResult assignMemberVariable(engine::Object*, std::string_view,
                                              engine::Node*) override {
        return engine::MemberResult::taken;
    }

  protected:
    Panel();
    ~Panel() override;
    void closeFromButton(engine::Control*) { close(true); }
    // After the window went on the root layer: it keeps the labels below whole and the
    // close buttons of the stack settle.
    void settleStack();
    // The background is the window picture.
    void setFramedWindow(bool framed) { framedWindow_ = framed; }

  private:
    bool readPage(std::string_view layout);
    void addFrame(bool framed);
    void addCloseButton();
    void addNoticeBacking(std::string_view key);
    void startPage();
    float fittedScale(engine::Size screen) const;

    engine::Ref<PanelPage> page_;
    engine::Ref<engine::ControlButton> closeButton_;
    std::string panelName_;
    bool loadsPageOnShow_ = true;
    bool underWindows_ = false, framedWindow_ = false;
    std::vector<engine::WeakRef<engine::ControlButton>> coveredCloses_;
    std::vector<PieceKeptWhole> wholePieces_;
    std::string layoutName_, noticeKey_;
};

}  // namespace ui
