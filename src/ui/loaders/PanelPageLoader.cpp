/*
 * Turns the properties of a layout's page node into settings on a PanelPage. Each handler casts
 * the node, compares the name exactly and returns on a match, so a name taken here does not reach
 * LayerLoader. An unmatched name, or a node that is no PanelPage, falls through to the base
 * handler of the same kind. A loader for another page class overrides createNode and keeps these
 * handlers.
 */
#include "ui/loaders/PanelPageLoader.h"

#include "ui/config/ConfigStrings.h"
#include "ui/config/DictionaryHelpers.h"
#include "ui/page/PanelPage.h"

namespace ui {

using engine::LayoutReader;
using engine::Node;

engine::Ref<engine::NodeLoader> PanelPageLoader::loader() {
    return engine::Ref<engine::NodeLoader>::adopt(new PanelPageLoader);
}

engine::Ref<Node> PanelPageLoader::createNode(Node*, LayoutReader&) {
    return PanelPage::create();
}

void PanelPageLoader::onHandlePropTypeInteger(Node* node, Node* parent, std::string_view name,
                                              int value, LayoutReader& reader) {
    if (auto* page = dynamic_cast<PanelPage*>(node)) {
        if (name == "command") return page->setPageDataCommand(value);
        // Written straight to the field, so no setter runs on a change; the cast to void lets the
        // assignment stand in a void function's return.
        if (name == "page size") return void(page->pageSize_ = value);
        if (name == "touch priority") return page->setTouchLvl(value);
    }
    LayerLoader::onHandlePropTypeInteger(node, parent, name, value, reader);
}

void PanelPageLoader::onHandlePropTypeCheck(Node* node, Node* parent, std::string_view name,
                                            bool value, LayoutReader& reader) {
    auto* page = dynamic_cast<PanelPage*>(node);
    if (page && name == "show frame") return page->setShowsFrame(value);
    LayerLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
}

void PanelPageLoader::onHandlePropTypeString(Node* node, Node* parent, std::string_view name,
                                             std::string_view value, LayoutReader& reader) {
    auto* page = dynamic_cast<PanelPage*>(node);
    // Leaving here for any other class of node lets the lines below use page, and take addresses
    // of its fields, without a check.
    if (!page) return LayerLoader::onHandlePropTypeString(node, parent, name, value, reader);
    if (name == "parameters") return page->setParameters(dictFromConfigString(value));
    if (name == "other parameters") return page->setOtherParameters(dictFromConfigString(value));
    if (name == "required messages")
        return page->setRequiredMessages(componentsOfString(value, ","));
    // Picks the field by name, null for a name that is none of the five: "end key" gives the
    // address of endKey_, and the text is then copied into it.
    std::string* text = name == "page key"    ? &page->pageKey_
                        : name == "begin key" ? &page->beginKey_
                        : name == "end key"   ? &page->endKey_
                        : name == "item key"  ? &page->itemKey_
                        : name == "total key" ? &page->totalKey_
                                              : nullptr;
    if (text) return void(*text = value);
    LayerLoader::onHandlePropTypeString(node, parent, name, value, reader);
}

}  // namespace ui
