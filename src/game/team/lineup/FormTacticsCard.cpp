#include "game/team/lineup/FormTacticsCard.h"

#include "ui/config/DictionaryHelpers.h"
#include "ui/page/LayoutFile.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr std::size_t kSectionDigit = 4;

}  // namespace

Ref<FormTacticsCard> FormTacticsCard::create() {
    auto card = Ref<FormTacticsCard>::adopt(new FormTacticsCard());
    return card->init() ? card : nullptr;
}

FormTacticsCardDelegate* FormTacticsCard::getDelegate() const {
    return dynamic_cast<FormTacticsCardDelegate*>(delegate_.get());
}

void FormTacticsCard::setDelegate(FormTacticsCardDelegate* delegate) {
    delegate_ = dynamic_cast<engine::Object*>(delegate);
}

bool FormTacticsCard::loadContent() {
    if (cellContent_) return true;
    const Ref<engine::Node> root = ui::nodeFromCcb(kContentLayout);
    auto* content = dynamic_cast<ui::SubPage*>(root.get());
    if (!content) return false;
    cellContent_ = content;
    cellContent_->setIgnoreAnchorPointForPosition(false);
    cellContent_->setAnchorPoint({0, 0});
    setContentSize(cellContent_->contentSize());
    addChild(cellContent_);
    return true;
}

// Null when the title names no quarter of the line-up.
Ref<Dictionary> FormTacticsCard::cardData(Dictionary* root) const {
    if (tactics_.size() <= kSectionDigit) return nullptr;
    const int section = tactics_[kSectionDigit] - '0';
    const Ref<engine::Array> forms = ui::arrayForKey(root, "forms");
    if (!forms || section < 1 || static_cast<std::size_t>(section) > forms->count()) return nullptr;
    const Dictionary* form = forms->dictAt(static_cast<std::size_t>(section - 1));
    if (!form) return nullptr;
    const bool offence = tactics_.front() == 'o';
    auto data = Dictionary::create();
    data->setText("name", form->text(offence ? "offname" : "defname"));
    data->setText("idTactic", form->text(offence ? "offTactic" : "defTactic"));
    data->setText("tacticPoint", form->text(offence ? "offTacticPoint" : "defTacticPoint"));
    data->setInt("section", section);
    data->setText("tab", offence ? "1" : "2");
    data->setText("off", form->text("offTactic"));
    data->setText("def", form->text("defTactic"));
    return data;
}

void FormTacticsCard::reloadData(Dictionary* root) {
    if (!loadContent()) return;
    const Ref<Dictionary> data = cardData(root);
    setVisible(data != nullptr);
    if (!data) return;
    cellContent_->reloadData(data);
    dict_ = data;
}

void FormTacticsCard::myReloadData(engine::Array* items, int row) {
    if (cellContent_ || !loadContent()) return;
    if (!items || row < 0 || static_cast<std::size_t>(row) >= items->count()) return;
    if (Dictionary* item = items->dictAt(static_cast<std::size_t>(row))) {
        cellContent_->reloadData(item);
        dict_ = item;
    }
}

Ref<engine::NodeLoader> FormTacticsCardLoader::loader() {
    return Ref<engine::NodeLoader>::adopt(new FormTacticsCardLoader);
}

Ref<engine::Node> FormTacticsCardLoader::createNode(engine::Node*, engine::LayoutReader&) {
    return FormTacticsCard::create();
}

void FormTacticsCardLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent,
                                                   std::string_view name, std::string_view value,
                                                   engine::LayoutReader& reader) {
    auto* card = dynamic_cast<FormTacticsCard*>(node);
    if (card && name == "title") return card->setTactics(std::string(value));
    ConfigurableLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

}  // namespace game
