/*
 * Hands out an account's friend and team arrays, which the friends' rules then search and change
 * in place. listOf copies both from the data file on its first call for an account; from then on
 * the account's own arrays are the only source, so edits last.
 */
#include "FriendAccount.h"

#include <string_view>

#include "Account.h"

#include "engine/io/JsonReader.h"
#include "protocol/ids/friends.h"

namespace practice::friends {

namespace {

Ref<Array> fileList(const Exchange& e, uint16_t id, const char* key) {
    const std::string* fields = e.data ? e.data->fields(id) : nullptr;
    const Ref<Dictionary> parsed = fields ? engine::JsonReader::parseDictionary(*fields) : nullptr;
    auto copies = Array::create();
    for (const Dictionary& item : engine::dictionariesOf(parsed ? parsed->array(key) : nullptr))
        copies->add(item.shallowCopy());
    return copies;
}

}  // namespace

// This account's lists, from the file at first.
Array& listOf(Exchange& e, const char* name) {
    FriendPart& mine = settingsOf(e).friends;
    // Both lists are filled together, so one null test covers both; a list emptied later is not
    // null and stays empty.
    if (!mine.friends) {
        mine.friends = fileList(e, msg::FriendList, "friends");
        mine.team = fileList(e, msg::FriendTeam, "teamList");
    }
    return std::string_view(name) == "team" ? *mine.team : *mine.friends;
}

Dictionary* find(Array& list, const char* key, int id) {
    for (Dictionary& item : engine::dictionariesOf(&list))
        if (item.intValue(key) == id) return &item;
    return nullptr;
}

void removeFrom(Array& list, const char* key, int id) {
    // The kept copies replace the old items, so a pointer taken from find is no longer one of the
    // list's.
    auto kept = Array::create();
    for (const Dictionary& item : engine::dictionariesOf(&list))
        if (item.intValue(key) != id) kept->add(item.shallowCopy());
    list.clear();
    for (const auto& item : *kept) list.add(item);
}

}  // namespace practice::friends
