/*
 * Lets the player set a training count, shows the time it takes and sends it. The page stands in
 * as the edit box's delegate, so typed and computed counts both pass through showCount, which
 * updates the field and the root and reloads. Limits come from the map page's root, when there is
 * one.
 */
#include "game/compete/king/KCTrainPanel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/TextNumber.h"
#include "engine/layout/SelectorTable.h"
#include "game/compete/king/KingChallengeMainPanel.h"
#include "game/compete/king/KingLadder.h"
#include "protocol/ids/king_match.h"

namespace game {

using engine::Dictionary;

void takeCountField(ui::TextField* field, engine::EditBoxDelegate* page) {
    engine::EditBox* box = field ? field->getEditBox() : nullptr;
    if (!box) return;
    box->setDelegate(page);
    box->setInputMode(engine::EditBoxInputMode::phoneNumber);
}

void releaseCountField(ui::TextField* field) {
    if (engine::EditBox* box = field ? field->getEditBox() : nullptr) box->setDelegate(field);
}

// The box must not keep the page as its delegate once the page is destroyed.
KCTrainPanel::~KCTrainPanel() {
    releaseCountField(countField());
}

const engine::SelectorTable<KCTrainPanel> KCTrainPanel::selectors{
    {"onBegin", &KCTrainPanel::onBegin},
    {"onMax", &KCTrainPanel::onMax},
};

ui::TextField* KCTrainPanel::countField() {
    return controlNamed<ui::TextField>("count");
}

void KCTrainPanel::reloadControls(Dictionary* data) {
    ui::TextField* field = countField();
    // Repeated on each reload, so the page is the delegate of whichever box the field has now.
    takeCountField(field, this);
    engine::EditBox* box = field ? field->getEditBox() : nullptr;
    if (box && box->text().empty()) field->setText("1");
    // Set before the base reloads, so that it finds the time already in the data. A count of 3
    // gives 3 * 600 = 1800 seconds, multiplied in 64 bits.
    if (data && box)
        data->setInt("needtime",
                     int64_t{engine::parseInt(box->text())} * king::kSecondsPerTraining);
    PanelPage::reloadControls(data);
}

void KCTrainPanel::showCount(int count) {
    if (ui::TextField* field = countField()) field->setText(std::to_string(count));
    Dictionary* root = getRootDict();
    // Without a root only the field's text changes. With one, the reload reads the count back from
    // the box, so the field has to be set first.
    if (!root) return;
    root->setInt("needtime", int64_t{count} * king::kSecondsPerTraining);
    reloadControls(root);
}

// Never more than the highest club reached; what is typed below passes as it is.
void KCTrainPanel::editBoxReturn(engine::EditBox* box) {
    if (!box) return;
    if (ui::TextField* field = countField()) field->editBoxReturn(box);
    const KingChallengeMainPanel* map = KingChallengeMainPanel::curKingChallengeMainPanel();
    int count = engine::parseInt(box->text());
    if (map && map->getRootDict()) {
        const int highest = map->getRootDict()->intValue("kingMatchIdMax");
        // With 12 as the highest, a typed 20 becomes 12. Without a map or its root there is no
        // limit here.
        if (count > highest) count = highest;
        if (ui::TextField* field = countField()) field->setText(std::to_string(count));
    }
    // showCount needs a root to write the time into, so an empty one is made if the page has none.
    if (!getRootDict()) setRootDict(Dictionary::create());
    showCount(count);
}

// The most: from the club to beat next up to the highest reached.
void KCTrainPanel::onMax(engine::Control*) {
    const KingChallengeMainPanel* map = KingChallengeMainPanel::curKingChallengeMainPanel();
    const Dictionary* mapRoot = map ? map->getRootDict() : nullptr;
    if (!mapRoot) return;
    // With club 5 to beat next and 12 the highest, the count is 12 - 5 + 1 = 8. A current id more
    // than one above the highest would give a negative count, which is held at 0.
    const int current = map->getCurFightId(mapRoot->array("kingMatchTeams"));
    // The ladder's ids can be any ints: the count is taken in 64 bits and held to a count.
    const int64_t most = int64_t{mapRoot->intValue("kingMatchIdMax")} - current + 1;
    showCount(static_cast<int>(std::clamp<int64_t>(most, 0, std::numeric_limits<int>::max())));
}

void KCTrainPanel::onBegin(engine::Control* sender) {
    ui::TextField* field = countField();
    engine::EditBox* box = field ? field->getEditBox() : nullptr;
    auto fields = Dictionary::create();
    // The text is parsed afresh and sent without a limit; a missing box sends 0.
    fields->setInt("num", box ? engine::parseInt(box->text()) : 0);
    sendRequest({msg::KingMatchTrain, fields, engine::Ref<engine::Control>(sender)});
}

// A started training replaces this window with its progress, and the map learns of it.
int KCTrainPanel::Callback(int tag, Dictionary*, int result) {
    if (result != 0) {
        onFailed(tag, result);
    } else if (tag == msg::KingMatchTrain) {
        // The steps after closing use no member of the page.
        close(false);
        ui::sendFor(KingChallengeMainPanel::curKingChallengeMainPanel(),
                    {msg::KingMatchMain, Dictionary::create()});
        if (auto progress = ui::Panel::create(KingChallengeMainPanel::kProgressLayout))
            progress->show();
    }
    return 0;
}

}  // namespace game
