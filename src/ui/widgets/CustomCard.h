// A card that shows one element of an array of the page data through a sub-page built from
// its own layout file: the element at its position ("title") in the array at its key. The
// cards of the screens derive from it: they keep its content, attributes and element, and
// say where the content stands and which element they show.
#pragma once

#include <string>

#include "engine/core/Dictionary.h"
#include "engine/scene/Sprite.h"
#include "ui/config/ControlConfigure.h"
#include "ui/page/SubPage.h"

namespace ui {

// The owner of cards, told by the screens that use them.
class CustomCardDelegate {
  public:
    virtual ~CustomCardDelegate() = default;
};

class CustomCard : public engine::Sprite, public ControlConfigure {
  public:
    static engine::Ref<CustomCard> create();

    // Held weakly, for the card's owners; the card itself does not call it.
    CustomCardDelegate* getDelegate() const { return delegateAs<CustomCardDelegate>(); }
    void setDelegate(CustomCardDelegate* delegate) { keepDelegate(delegate); }
    SubPage* getCellContent() const { return cellContent_; }
    engine::Dictionary* getAttributes() const { return attributes_; }
    void setAttributes(engine::Ref<engine::Dictionary> data) { attributes_ = std::move(data); }
    // The element last shown.
    engine::Dictionary* getDict() const { return dict_; }
    // The element's index, in decimal.
    const std::string& getPos() const { return pos_; }
    void setPos(std::string pos) { pos_ = std::move(pos); }
    const std::string& getCcb() const { return ccb_; }
    void setCcb(std::string layout) { ccb_ = std::move(layout); }
    const std::string& getArrKey() const { return arrKey_; }
    void setArrKey(std::string key) { arrKey_ = std::move(key); }
    const std::string& getSelectedImage() const { return selectedImage_; }
    void setSelectedImage(std::string file) { selectedImage_ = std::move(file); }

    // Shows its element, or hides when the array lacks it; no conditions apply.
    using ControlConfigure::reloadData;
    void reloadData(engine::Dictionary* data) override;

  protected:
    CustomCard() = default;

    // Builds the content from the card's layout once; false when that gives no sub-page.
    bool buildContent();
    // Where new content stands: its lower left corner on the card's.
    virtual void placeContent(SubPage& content);
    // The content shows the element, which the card keeps.
    void show(engine::Dictionary* element);
    void setDict(engine::Ref<engine::Dictionary> element) { dict_ = std::move(element); }

    template <class Delegate>
    Delegate* delegateAs() const {
        return dynamic_cast<Delegate*>(delegate_.get());
    }
    template <class Delegate>
    void keepDelegate(Delegate* delegate) {
        delegate_ = dynamic_cast<engine::Object*>(delegate);
    }

  private:
    engine::WeakRef<engine::Object> delegate_;
    engine::Ref<SubPage> cellContent_;
    engine::Ref<engine::Dictionary> attributes_, dict_;
    std::string pos_, ccb_, arrKey_, selectedImage_;
};

}  // namespace ui
