/*
 * Edits one line of text through the director's text input. A tap sends touchUpInside, whose
 * binding leads to openKeyboard; that registers the box for typing and puts elsewhere_ ahead of
 * other touch handlers. Typed text passes through accepted into text_, and textChanged redraws it
 * and tells the delegate. closeKeyboard withdraws both registrations, and finishInput does the
 * same and then reports the return. showText lays out the two labels, while needsLayout only
 * chooses the background.
 */
#include "engine/controls/EditBox.h"

#include <algorithm>
#include <limits>

#include "engine/controls/Utf8Text.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
constexpr float kPadding = 10;
constexpr float kDefaultFontSize = 22;
// Before every other handler, the tutorial's mask included.
constexpr int kBeforeEveryHandler = std::numeric_limits<int>::min();

// Judges single characters, not the number they form: decimal mode lets "1-2" through.
bool isNumberCharacter(char c, EditBoxInputMode mode) {
    if (c >= '0' && c <= '9') return true;
    if (mode == EditBoxInputMode::decimal) return c == '.' || c == '-';
    if (mode == EditBoxInputMode::phoneNumber) return c == '+' || c == '*' || c == '#';
    return false;
}

bool takesOnlyNumbers(EditBoxInputMode mode) {
    return mode == EditBoxInputMode::numeric || mode == EditBoxInputMode::phoneNumber ||
           mode == EditBoxInputMode::decimal;
}
}  // namespace

Ref<EditBox> EditBox::create(Size size, NineSliceSprite* normal, NineSliceSprite* pressed,
                             NineSliceSprite* disabled) {
    auto box = Ref<EditBox>::adopt(new EditBox());
    return box->initWithSize(size, normal, pressed, disabled) ? box : nullptr;
}

bool EditBox::initWithSize(Size size, NineSliceSprite* normal, NineSliceSprite* pressed,
                           NineSliceSprite* disabled) {
    if (!Control::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    // The order fixes the indices that needsLayout uses: 0 normal, 1 pressed, 2 disabled. A
    // missing sprite leaves its slot null.
    NineSliceSprite* given[3] = {normal, pressed, disabled};
    for (int i = 0; i < 3; ++i) {
        if (!given[i]) continue;
        backgrounds_[i] = given[i];
        given[i]->setAnchorPoint({0, 0});
        Node::addChild(given[i], 0, 0);
    }
    clip_ = ClippingRectNode::create();
    label_ = Label::create("", "", kDefaultFontSize);
    compositionLabel_ = Label::create("", "", kDefaultFontSize);
    if (!clip_ || !label_ || !compositionLabel_) return false;
    Node::addChild(clip_, 1, 0);
    for (Label* label : {label_.get(), compositionLabel_.get()}) {
        label->setAnchorPoint({0, 0.5f});
        clip_->addChild(label);
    }
    compositionLabel_->setColor(placeholderColour_);
    addTarget(ControlHandler(this, &EditBox::tapped), ControlEvent::touchUpInside);
    // Comes after the clip and both labels are made, because it sizes the clip and ends in
    // showText, which uses them all.
    setPreferredSize(size);
    return true;
}

EditBox::~EditBox() {
    // The dispatcher and the director were given the addresses of elsewhere_ and of this box, so
    // both must be withdrawn before the box is gone. The delegate is not called from here.
    Director::instance().touchDispatcher().removeHandler(&elsewhere_);
    if (Director::instance().textInput() == this) Director::instance().setTextInput(nullptr);
}

void EditBox::setPreferredSize(Size size) {
    setContentSize(size);
    // A box 200 wide leaves 180 for text, 10 being kept free on each side; one narrower than 20
    // gets a clip of zero width rather than a negative one.
    clip_->setContentSize({std::max(0.f, size.width - 2 * kPadding), size.height});
    clip_->setPosition({kPadding, 0});
    for (auto& background : backgrounds_)
        if (background) background->setPreferredSize(size);
    showText();
}

void EditBox::setText(std::string_view text) {
    text_ = text;
    showText();
}

void EditBox::setPlaceHolder(std::string_view text) {
    placeholder_ = text;
    showText();
}

void EditBox::setFontName(std::string_view font) {
    label_->setFontName(font);
    compositionLabel_->setFontName(font);
}

void EditBox::setFontSize(float size) {
    label_->setFontSize(size);
    compositionLabel_->setFontSize(size);
    showText();
}

void EditBox::setFontColor(Color3B colour) {
    fontColour_ = colour;
    showText();
}

void EditBox::setPlaceholderFontColor(Color3B colour) {
    placeholderColour_ = colour;
    showText();
}

// The end of the text stays in view: a text wider than the box slides left.
void EditBox::showText() {
    // A composition alone is enough to hide the placeholder, though no text has been committed
    // yet.
    const bool empty = text_.empty() && composition_.empty();
    label_->setString(empty ? placeholder_ : text_);
    label_->setColor(empty ? placeholderColour_ : fontColour_);
    compositionLabel_->setString(composition_);
    const float height = contentSize().height;
    const float shown = label_->contentSize().width + compositionLabel_->contentSize().width;
    // With a clip 180 wide, a text of 150 and a composition of 50 make 200, so both labels move
    // left by 20. Anything that fits gives 0 and starts at the left edge.
    const float shift = std::min(0.f, clip_->contentSize().width - shown);
    label_->setPosition({shift, height / 2});
    compositionLabel_->setPosition({shift + (empty ? 0 : label_->contentSize().width), height / 2});
}

void EditBox::needsLayout() {
    // Disabled wins over highlighted. If the chosen slot is empty, the normal background is shown
    // instead.
    const int shown = !isEnabled() ? 2 : isHighlighted() ? 1 : 0;
    for (int i = 0; i < 3; ++i)
        if (backgrounds_[i])
            backgrounds_[i]->setVisible(i == shown || (!backgrounds_[shown] && i == 0));
}

void EditBox::tapped(Control*) {
    openKeyboard();
}

// The box that had the keyboard keeps what was typed in it.
void EditBox::openKeyboard() {
    auto& director = Director::instance();
    // The other box finishes while it is still the director's input, so its delegate hears the end
    // and the return before this box's editing begins.
    if (auto* other = dynamic_cast<EditBox*>(director.textInput()); other && other != this)
        other->finishInput();
    director.setTextInput(this);
    director.touchDispatcher().forceHandler(&elsewhere_, kBeforeEveryHandler, false);
    // Opening a box that is already editing renews the registrations above without telling the
    // delegate of a second beginning.
    if (editing_) return;
    editing_ = true;
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() {
    Director::instance().touchDispatcher().removeHandler(&elsewhere_);
    // Another target may have become the text input since, and it must not be cleared.
    if (Director::instance().textInput() == this) Director::instance().setTextInput(nullptr);
    if (!editing_) return;
    // The flag drops before the delegate is called, so a delegate that closes the keyboard again
    // gets no second notice. An uncommitted composition is discarded, not added to the text.
    editing_ = false;
    composition_.clear();
    showText();
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

std::string EditBox::accepted(std::string_view typed) const {
    std::string text(typed);
    if (inputMode_ != EditBoxInputMode::any) std::erase(text, '\n');
    if (takesOnlyNumbers(inputMode_))
        std::erase_if(text, [&](char c) { return !isNumberCharacter(c, inputMode_); });
    if (maxLength_ <= 0) return text;
    // The limit is counted in characters, not bytes, and after filtering, so refused characters
    // use up no room. With a limit of 5 and "abc" in the box, typing "defg" adds "de".
    const std::size_t used = utf8::countCharacters(text_);
    // setText does not apply the limit, so the text can already be longer; without this test the
    // unsigned subtraction would wrap to a huge room.
    const std::size_t room = used >= std::size_t(maxLength_) ? 0 : maxLength_ - used;
    return std::string(utf8::firstCharacters(text, room));
}

void EditBox::insertText(std::string_view typed) {
    composition_.clear();
    const std::string text = accepted(typed);
    // Even when nothing is accepted, the composition just cleared has to leave the screen. The
    // delegate is not told, as the text is unchanged.
    if (text.empty()) return showText();
    text_ += text;
    textChanged();
}

void EditBox::setComposition(std::string_view text) {
    composition_ = text;
    showText();
}

// While the input method composes, deletion is its own business.
void EditBox::deleteBackward() {
    if (!composition_.empty() || text_.empty()) return;
    utf8::dropLastCharacter(text_);
    textChanged();
}

void EditBox::textChanged() {
    showText();
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::finishInput() {
    // closeKeyboard calls the delegate, which may drop the last reference to the box, and
    // delegate_ is read again after that.
    Ref<EditBox> keepAlive(this);
    closeKeyboard();
    if (delegate_) delegate_->editBoxReturn(this);
}

// A finger on the box itself leaves the editing as it is (the box's own tap reopens nothing).
bool EditBox::TouchesElsewhere::touchBegan(Touch& touch) {
    if (!box_.inputRect().contains(touch.location)) box_.finishInput();
    return false;
}

Rect EditBox::inputRect() const {
    // Falls back to the box when no input area is set or the one set is gone.
    const Node* area = inputArea_ ? inputArea_.get() : this;
    const Size size = area->contentSize();
    // The result is in world coordinates, so TouchesElsewhere can compare it with a touch's
    // location directly.
    return area->nodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
}

bool EditBox::touchBegan(Touch& touch) {
    if (touchId_ >= 0 || !isTouchInside(touch)) return false;
    touchId_ = touch.id;
    setHighlighted(true);
    return true;
}

void EditBox::touchEnded(Touch& touch) {
    if (touch.id != touchId_) return;
    touchId_ = -1;
    setHighlighted(false);
    // A release off the box sends nothing. Inside, it runs the binding made in initWithSize, and
    // so opens the keyboard.
    if (isTouchInside(touch)) sendActionsForControlEvents(ControlEvent::touchUpInside);
}

// A press taken away opens no keyboard; a binding to the cancel hears of it.
void EditBox::touchCancelled(Touch& touch) {
    if (touch.id != touchId_) return;
    touchId_ = -1;
    setHighlighted(false);
    sendActionsForControlEvents(ControlEvent::touchCancel);
}

void EditBox::onExit() {
    closeKeyboard();
    // Forgets a finger still held when the box leaves the scene; otherwise touchBegan would go on
    // refusing touches if the box came back.
    touchId_ = -1;
    Control::onExit();
}

void EditBox::report(NodeReport& out) const {
    Control::report(out);
    out.text = text_ + composition_;
}

}  // namespace engine
