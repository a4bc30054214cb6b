#include "FriendAccount.h"

#include "engine/io/JsonReader.h"
#include "protocol/ids/friends.h"

namespace practice::friends {

using engine::Array;
using engine::Dictionary;
using engine::Ref;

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

// This account's "friends" (both lists, by their "type") and "team", from the file at first.
Dictionary& account(Exchange& e) {
    Dictionary& kept = e.state.kept("friends");
    if (!kept.dict(e.session.token)) {
        auto own = Dictionary::create();
        own->set("friends", fileList(e, msg::FriendList, "friends"));
        own->set("team", fileList(e, msg::FriendTeam, "teamList"));
        kept.set(e.session.token, own);
    }
    return *kept.dict(e.session.token);
}

Array& listOf(Exchange& e, const char* name) {
    return *account(e).array(name);
}

Dictionary* find(Array& list, const char* key, int id) {
    for (Dictionary& item : engine::dictionariesOf(&list))
        if (item.intValue(key) == id) return &item;
    return nullptr;
}

void removeFrom(Array& list, const char* key, int id) {
    auto kept = Array::create();
    for (const Dictionary& item : engine::dictionariesOf(&list))
        if (item.intValue(key) != id) kept->add(item.shallowCopy());
    list.clear();
    for (const auto& item : *kept) list.add(item);
}

}  // namespace practice::friends
