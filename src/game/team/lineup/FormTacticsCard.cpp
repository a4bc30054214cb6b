/*
 * Shows one quarter's offence or defence tactic on a card. The layout's title is stored first;
 * reloadData then uses it to pick the quarter and the side from the line-up's forms. myReloadData
 * instead takes a ready item from an array and needs no title. Both build the content before they
 * hand a dictionary to show.
 */
#include "game/team/lineup/FormTacticsCard.h"

#include "ui/config/DictionaryHelpers.h"

namespace game {

using engine::Dictionary;
using engine::Ref;

namespace {

constexpr std::size_t kSectionDigit = 4;

}  // namespace

Ref<FormTacticsCard> FormTacticsCard::create() {
    // The Ref takes over the new card at once, so a failed init releases it on return.
    auto card = Ref<FormTacticsCard>::adopt(new FormTacticsCard());
    return card->init() ? card : nullptr;
}

void FormTacticsCard::placeContent(ui::SubPage& content) {
    CustomCard::placeContent(content);
    setContentSize(content.contentSize());
}

// Null when the title names no quarter of the line-up.
Ref<Dictionary> FormTacticsCard::cardData(Dictionary* root) const {
    // The title needs at least five characters before index 4 may be read. "def_3" gives section 3
    // and so forms index 2; an 'x' in that place gives 72, which the range check turns away unless
    // there are that many forms.
    if (tactics_.size() <= kSectionDigit) return nullptr;
    const int section = tactics_[kSectionDigit] - '0';
    const Ref<engine::Array> forms = ui::arrayForKey(root, "forms");
    if (!forms || section < 1 || static_cast<std::size_t>(section) > forms->count()) return nullptr;
    const Dictionary* form = forms->dictAt(static_cast<std::size_t>(section - 1));
    if (!form) return nullptr;
    // Any first letter other than 'o' is read as defence.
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
    if (!buildContent()) return;
    const Ref<Dictionary> data = cardData(root);
    // Visibility is set on each reload with built content, so a card hidden for lack of data comes
    // back once its quarter exists.
    setVisible(data != nullptr);
    if (data) show(data);
}

void FormTacticsCard::myReloadData(engine::Array* items, int row) {
    // A card that already has cell content is left as it is, whatever row is passed.
    if (getCellContent() || !buildContent()) return;
    if (!items || row < 0 || static_cast<std::size_t>(row) >= items->count()) return;
    if (Dictionary* item = items->dictAt(static_cast<std::size_t>(row))) show(item);
}

const engine::LoaderTable<FormTacticsCard> kFormTacticsCardProperties{
    .strings = {{"title", [](FormTacticsCard& card,
                             std::string_view title) { card.setTactics(std::string(title)); }}},
};

}  // namespace game
