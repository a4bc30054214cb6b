// The line-up's tactic points and quarter mascots, kept as the player spends and equips.
#include <algorithm>
#include <string>

#include "FormationRules.h"
#include "engine/core/Array.h"
#include "engine/core/String.h"
#include "protocol/ids/formation.h"
#include "protocol/ids/mascot.h"

namespace practice {

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

constexpr int kMaxTacticPoint = 100;

// The kept points; the first point list reply starts them.
Dictionary& points(Exchange& exchange) {
    Dictionary& kept = exchange.state.kept("tactic points");
    if (!kept.has("tacticPoint") && exchange.reply->has("tacticPoint")) {
        kept.setInt("tacticPoint", exchange.reply->intValue("tacticPoint"));
        auto list = Array::create();
        if (const Array* given = exchange.reply->array("tacticPointList"))
            for (std::size_t i = 0; i < given->count(); ++i)
                list->addText(std::to_string(numberAt(*given, i)));
        kept.set("tacticPointList", list);
    }
    return kept;
}

void showPoints(Exchange& exchange) {
    Dictionary& kept = points(exchange);
    if (!kept.has("tacticPoint")) return;
    exchange.reply->setText("tacticPoint", kept.text("tacticPoint"));
    exchange.reply->set("tacticPointList", Ref<Array>(kept.array("tacticPointList")));
}

void addPoints(Exchange& exchange) {
    Dictionary& kept = points(exchange);
    Array* list = kept.array("tacticPointList");
    const Array* infos = exchange.request.array("addInfos");
    if (!list || !infos) return void(exchange.result = 1);
    int free = kept.intValue("tacticPoint");
    for (const auto& item : *infos) {
        const auto* info = dynamic_cast<Dictionary*>(item.get());
        const int type = info ? info->intValue("type") : 0;
        if (type < 1 || static_cast<std::size_t>(type) > list->count()) continue;
        const int now = numberAt(*list, static_cast<std::size_t>(type - 1));
        const int added =
            std::clamp(info->intValue("point"), 0, std::min(free, kMaxTacticPoint - now));
        list->removeAt(static_cast<std::size_t>(type - 1));
        list->insert(static_cast<std::size_t>(type - 1),
                     engine::String::create(std::to_string(now + added)));
        free -= added;
    }
    kept.setInt("tacticPoint", free);
}

void resetPoints(Exchange& exchange) {
    Dictionary& kept = points(exchange);
    Array* list = kept.array("tacticPointList");
    if (!list) return;
    int free = kept.intValue("tacticPoint");
    for (std::size_t i = 0; i < list->count(); ++i) free += numberAt(*list, i);
    const std::size_t count = list->count();
    list->clear();
    for (std::size_t i = 0; i < count; ++i) list->addText("0");
    kept.setInt("tacticPoint", free);
    exchange.reply->setInt("tacticPoint", free);
}

Dictionary& sections(Exchange& exchange) {
    return exchange.state.kept("mascot sections");
}

// The first list starts the kept sections; later lists show them.
void showMascots(Exchange& exchange) {
    Dictionary& kept = sections(exchange);
    const bool first = kept.empty();
    Array* mascots = exchange.reply->array("mascotBaseInfo");
    for (Dictionary& mascot : engine::dictionariesOf(mascots)) {
        const std::string id = std::to_string(mascot.intValue("mascotId"));
        if (first) kept.setInt(id, mascot.intValue("section"));
        mascot.setText("section", kept.text(id));
    }
}

void mascotAction(Exchange& exchange) {
    const std::string id = exchange.request.text("mascotId"),
                      section = exchange.request.text("section");
    Dictionary& kept = sections(exchange);
    if (exchange.request.intValue("type") == 2) {
        kept.setText(id, "0");
    } else {
        for (const auto& entry : kept)
            if (auto* text = dynamic_cast<engine::String*>(entry.value.get());
                text && text->text() == section && entry.key.text != id)
                return void(exchange.result = kQuarterHasMascot);
        kept.setText(id, section);
    }
    exchange.reply->setText("mascotId", id);
    exchange.reply->setText("section", section);
    exchange.reply->setText("type", exchange.request.text("type"));
}

}  // namespace

int tacticPoints(Exchange& exchange, int tacticId) {
    const Array* list = exchange.state.kept("tactic points").array("tacticPointList");
    if (!list || tacticId < 1 || static_cast<std::size_t>(tacticId) > list->count()) return -1;
    return numberAt(*list, static_cast<std::size_t>(tacticId - 1));
}

void addTacticPointRules(RuleTable& rules) {
    rules[msg::FormTaticePointList] = showPoints;
    rules[msg::FormAddTaticePoint] = addPoints;
    rules[msg::FormTaticePointReset] = resetPoints;
}

void addMascotSectionRules(RuleTable& rules) {
    rules[msg::MascotList] = showMascots;
    rules[msg::MascotSectionAction] = mascotAction;
}

}  // namespace practice
