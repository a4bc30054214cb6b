/*
 * Owns the one current player cache; create() drops the old one, so plain pointers to it must not
 * be kept across that call.
 */
#include "game/data/DataDmc.h"

namespace game {

namespace {

engine::Ref<DataDmc>& current() {
    static engine::Ref<DataDmc> cache;
    return cache;
}

}  // namespace

DataDmc* DataDmc::curDataDmc() {
    if (!current()) create();
    return current();
}

engine::Ref<DataDmc> DataDmc::create() {
    current() = engine::Ref<DataDmc>::adopt(new DataDmc());
    return current();
}

}  // namespace game
