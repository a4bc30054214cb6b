/*
 * Finds and renumbers the shared war record for the war's handlers and builds the flag ranking
 * from it. The record stays owned by the world, so what callers change through warOf's pointer is
 * there for the next request.
 */
#include "WarWorld.h"

#include "LeagueWorld.h"
#include "protocol/ids/guild_craft.h"

namespace practice::war {

Dictionary* warOf(Exchange& e) {
    Dictionary* league = league::myLeague(e);
    if (!league) return nullptr;
    const auto& wars = e.state.world().wars;
    const auto found = wars.find(league->int64Value("groupId"));
    return found == wars.end() ? nullptr : found->second.get();
}

void numberPath(Array& path) {
    int place = 0;
    // Must run after every change of order, since clients name a fighter by this number.
    for (Dictionary& fighter : engine::dictionariesOf(&path)) fighter.setInt("ranking", ++place);
}

Ref<Dictionary> flagsOf(Exchange& e, const Dictionary& war) {
    auto rows = Array::create();
    const Ref<Dictionary> file = league::fileReply(e, msg::GuildCraftGroupTopRankingNotify);
    for (const Dictionary& row : engine::dictionariesOf(file->array("rankList")))
        rows->add(row.shallowCopy());
    auto mine = Dictionary::create();
    // The league is used unchecked, so call this only with a war that warOf returned, which proves
    // the league exists.
    mine->setInt("groupId", league::myLeague(e)->int64Value("groupId"));
    mine->setInt("flagCount", war.int64Value("flags"));
    rows->add(mine);
    rows->sort([](engine::Object* a, engine::Object* b) {
        return static_cast<Dictionary*>(a)->intValue("flagCount") >
               static_cast<Dictionary*>(b)->intValue("flagCount");
    });
    auto push = Dictionary::create();
    push->set("rankList", rows);
    return push;
}

std::size_t placeOf(const Array& path, int64_t managerId) {
    for (std::size_t i = 0; i < path.count(); ++i)
        if (path.dictAt(i)->int64Value("managerId") == managerId) return i;
    return Array::npos;
}

}  // namespace practice::war
