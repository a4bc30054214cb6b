/*
 * Checks one layout at a time and collects what is wrong with it as lines of text that begin with
 * the layout's name. `check` reads the file, then compares its commands, fields, cells, handlers
 * and pictures with the message rules and the resources, and last reloads the tree with wrong
 * data. It needs the finder and the loaders to be installed beforehand, because reading and every
 * lookup of a file go through them. The log sink is process-wide and is swapped during reads and
 * reloads, so each swap must be undone before the method returns.
 */
#include "LayoutCheck.h"

#include <algorithm>
#include <functional>

#include "EachNode.h"
#include "RequestRules.h"
#include "WrongData.h"
#include "engine/core/Array.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/core/TextNumber.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/MemberAssigner.h"
#include "engine/scene/Director.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "ui/config/ControlConfigure.h"
#include "ui/lists/ConfigurableScrollView.h"
#include "ui/lists/GridControl.h"
#include "ui/lists/ListContainer.h"
#include "ui/page/LayoutFile.h"
#include "ui/page/PanelPage.h"
#include "ui/widgets/CustomCard.h"
#include "ui/widgets/ProgressBar.h"

namespace layout_check {

namespace {

using engine::Node;

// Frames after each reload, for what the widgets schedule (countdowns, repeats).
constexpr int kFramesAfterReload = 3;

// A cell name without a dot gets the layout extension, while one with a dot anywhere is taken as a
// full file name.
std::string cellFile(const std::string& cell) {
    std::string path(ui::kLayoutFolder);
    path += cell;
    if (cell.find('.') == std::string::npos) path += ui::kLayoutExtension;
    return path;
}

// A control without parameters has a null dictionary, which counts as no keys.
std::vector<std::string> keysOf(const engine::Dictionary* dictionary) {
    std::vector<std::string> keys;
    if (dictionary)
        for (const auto& key : dictionary->keys()) keys.push_back(key.text);
    return keys;
}

// How the log names a node: its class and, when it has one, its name in the file.
std::string nameOf(Node* node) {
    const auto* config = ui::configureOf(node);
    return config && !config->getName().empty() ? "\"" + config->getName() + "\"" : "a control";
}

}  // namespace

// The reference held here keeps the tree alive through all the steps, also after the last one
// takes it off the scene. The reload comes at the end because it changes the widgets, and the
// other checks want them as the file made them. `page` is null when the root is not a page, and
// the steps below allow for that.
void LayoutCheck::check(const std::string& layout) {
    file_ = layout;
    const engine::Ref<Node> root = read(layout, true);
    if (!root) return;
    auto* page = dynamic_cast<ui::PanelPage*>(root.get());
    if (page) checkPage(*page);
    checkControls(root, page);
    eachNode(root, [&](Node* node) { checkPictures(node); });
    reloadWithWrongData(root);
}

// Reads as the game does, with what the reader logs taken as the file's problems.
engine::Ref<Node> LayoutCheck::read(const std::string& layout, bool report) {
    engine::LayoutReader::setThemeFile(std::string(ui::kLayoutFolder) + "theme.xml");
    engine::LayoutReader reader;
    std::vector<std::string> lines;
    // The sink writes into the local `lines`, so the previous one must be back in place before
    // this method returns.
    const auto previous =
        engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    engine::Ref<Node> root = reader.readNodeGraph(layout);
    engine::setLogSink(previous);
    // A cell is read without a report: its log lines are dropped and its members are not checked,
    // and the caller looks only at the tree.
    if (!report) return root;
    for (auto& line : lines) problem(std::move(line));
    // The general message is added only when the reader failed without logging a reason, so one
    // failure is not reported twice.
    if (!root && lines.empty()) problem(file_ + ": does not read");
    if (root) checkMembers(root, reader.takenMembers());
    return root;
}

// Applies only to a root that takes nodes as members. Each name it declares must be among those
// the reader handed over during this read; extra names in `taken` are not reported.
void LayoutCheck::checkMembers(Node* root, const std::vector<std::string>& taken) {
    auto* assigner = dynamic_cast<engine::MemberAssigner*>(root);
    if (!assigner) return;
    for (const auto& member : engine::memberNamesOf(*assigner, root))
        if (std::find(taken.begin(), taken.end(), member) == taken.end())
            problem(file_ + ": no node fills the member \"" + member + "\"");
}

void LayoutCheck::checkPage(ui::PanelPage& page) {
    const int command = page.getPageDataCommand();
    if (command > 0) {
        checkCommand(command, page.getParameters(), page.getOtherParameters(), "the page");
        std::vector<std::string> paging;
        for (const auto* key : {&page.getPageKey(), &page.getBeginKey(), &page.getEndKey()})
            if (!key->empty()) paging.push_back(*key);
        // An unknown command was already reported by `checkCommand`, so its paging keys are not
        // measured against fields it does not have.
        if (isRequest(command)) checkFields(command, paging, "the page's paging");
    }
    if (const engine::Array* required = page.getRequiredMessages())
        for (std::size_t i = 0; i < required->count(); ++i) {
            const auto* id = dynamic_cast<engine::String*>(required->at(i));
            const std::string text = id ? id->text() : std::string();
            if (!isInbound(engine::parseInt(text)))
                problem(file_ + ": the required message \"" + text + "\" never arrives");
        }
}

// Both dictionaries are checked by their keys, which are the field names of the request; the
// values are not looked at. A command that is no request gives one problem and ends the check.
void LayoutCheck::checkCommand(int command, const engine::Dictionary* parameters,
                               const engine::Dictionary* otherParameters, const std::string& who) {
    if (!isRequest(command))
        return problem(file_ + ": " + who + " sends " + std::to_string(command) +
                       ", which is no request");
    checkFields(command, keysOf(parameters), who);
    checkFields(command, keysOf(otherParameters), who);
}

void LayoutCheck::checkFields(int command, const std::vector<std::string>& names,
                              const std::string& who) {
    const auto fields = requestFields(command);
    for (const auto& name : names)
        if (std::find(fields.begin(), fields.end(), name) == fields.end())
            problem(file_ + ": " + who + " fills \"" + name + "\", which is no field of " +
                    messageName(command));
}

// The root is left out, as a page's own command is handled by `checkPage`. The early return ends
// only the visit of that node, and its children are still visited. The casts are separate tests
// rather than a chain, so a node that is of several kinds has the cells of each checked.
void LayoutCheck::checkControls(Node* root, ui::PanelPage* page) {
    eachNode(root, [&](Node* node) {
        auto* config = ui::configureOf(node);
        if (!config || node == root) return;
        if (config->getCommand() > 0)
            checkCommand(config->getCommand(), config->getParameters(),
                         config->getOtherParameters(), nameOf(node));
        if (auto* list = dynamic_cast<ui::ListContainer*>(node))
            checkCell(list->getCcb(), page, nameOf(node));
        if (auto* grid = dynamic_cast<ui::GridControl*>(node)) {
            checkCell(grid->getCcb(), page, nameOf(node));
            checkCell(grid->getFirstCellCcb(), page, nameOf(node));
        }
        if (auto* view = dynamic_cast<ui::ConfigurableScrollView*>(node))
            checkCell(view->getCcb(), page, nameOf(node));
        if (auto* card = dynamic_cast<ui::CustomCard*>(node))
            checkCell(card->getCcb(), page, nameOf(node));
    });
}

// Gathers the picture names a node holds outside the layout reader's own checks of the file, then
// looks each up through the resource finder. An empty name means no picture was set and is
// skipped.
void LayoutCheck::checkPictures(Node* node) {
    std::vector<std::string> pictures;
    if (auto* list = dynamic_cast<ui::ListContainer*>(node))
        pictures.push_back(list->getSelectedFramePath());
    if (auto* grid = dynamic_cast<ui::GridControl*>(node)) {
        pictures.push_back(grid->getCellFrame());
        pictures.push_back(grid->getCellFrameSelected());
    }
    if (auto* card = dynamic_cast<ui::CustomCard*>(node))
        pictures.push_back(card->getSelectedImage());
    if (auto* bar = dynamic_cast<ui::ProgressBar*>(node)) pictures.push_back(bar->getTexture());
    for (const auto& picture : pictures)
        if (!picture.empty() && engine::locateResource(picture).empty())
            problem(file_ + ": " + nameOf(node) + " names the missing picture \"" + picture + "\"");
}

// A cell's controls hand their events to the page that shows the list, which resolves
// their handler names when they are first used.
void LayoutCheck::checkCell(const std::string& cell, ui::PanelPage* page, const std::string& who) {
    if (cell.empty()) return;
    // Must come before the quiet read, which would say nothing about a missing file.
    if (engine::locateResource(cellFile(cell)).empty())
        return problem(file_ + ": " + who + " shows the missing cell layout \"" + cell + "\"");
    // Cells named inside this cell are not followed, so two layouts that name each other cannot
    // make the check run forever. Without a page there is nothing to resolve the handlers against.
    const engine::Ref<Node> root = read(cellFile(cell), false);
    if (!root || !page) return;
    eachNode(root, [&](Node* node) {
        const auto* config = ui::configureOf(node);
        if (!config) return;
        for (const auto& action : config->getActions())
            if (!action.actionName.empty() &&
                !page->resolveControlSelector(page, action.actionName))
                problem(file_ + ": the page resolves no handler \"" + action.actionName +
                        "\" of its cell \"" + cell + "\"");
    });
}

// On the running scene, so that what it schedules runs and what it shows is drawn.
void LayoutCheck::reloadWithWrongData(Node* root) {
    // Records no problem itself, and both the reloads and the frames run with the log silenced, so
    // wrong data shows only by making the program fail. The key paths are collected once, before
    // the first reload can change the tree.
    auto* page = dynamic_cast<ui::PanelPage*>(root);
    const auto keyPaths = keyPathsOf(root);
    const auto previous = engine::setLogSink([](std::string_view) {});
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (scene) scene->addChild(root);
    for (const auto& data : wrongData(keyPaths)) {
        if (page) page->reloadControls(data);
        // The root is skipped here and handled apart: a page through `reloadControls` before its
        // nodes, any other configured root through its own `reloadData` after them.
        eachNode(root, [&](Node* node) {
            if (auto* config = ui::configureOf(node); config && node != root)
                config->reloadData(data);
        });
        if (auto* config = ui::configureOf(root); config && !page) config->reloadData(data);
        for (int i = 0; i < kFramesAfterReload; ++i) engine::Director::instance().stepFrame();
    }
    if (scene) root->removeFromParent();
    // One more frame runs after the tree has left the scene and before the old sink returns, so
    // what that frame logs is dropped too.
    engine::Director::instance().stepFrame();
    engine::setLogSink(previous);
}

void LayoutCheck::problem(std::string text) {
    problems_.push_back(std::move(text));
}

}  // namespace layout_check
