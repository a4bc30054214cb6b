// The generated codec against the fastest hand-written one, on a PlayerListResult of 50
// players: decoding, encoding, the conversion into a message dictionary (against the same
// tree built with cJSON) and reading that dictionary back the way a screen does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "PlayerListByHand.h"
#include "PlayerListCJson.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

namespace {

// Only players, the total and four forms are filled; managerPlayer stays empty, so that list costs
// its count alone. Values vary with i to keep the records from being identical: player 49 gets
// level 20 + 49 % 10 = 29 and exp 12345 * 49 = 604905.
PlayerListResult fiftyPlayers() {
    PlayerListResult list;
    for (int i = 0; i < 50; ++i) {
        PlayerInfo p;
        p.managerId = 1001, p.playerId = 50000 + i, p.npcId = 300 + i;
        p.icon = "portrait_" + std::to_string(i) + ".png";
        p.npcFirstName = "雷";
        p.npcLastName = "风行者";
        p.level = 20 + i % 10, p.exp = 12345 * i, p.appraise = i % 5, p.suit1 = 3;
        p.shotInside = p.shotClose = p.shotMedium = p.shot3Pt = 60 + i % 30;
        p.freeThrow = p.layUp = p.block = p.steal = 55 + i % 25;
        p.offRebound = p.defRebound = p.dunk = p.pass = p.dribbling = 70;
        p.stamina = p.speed = p.quickness = p.strength = p.vertical = 65;
        p.skill = "101,205,330";
        p.skillInfo = "101:2,205:1";
        p.playerBuffs = "7:3600";
        p.comprehensive = 480 + i, p.starLevel = i % 6, p.status = 1;
        list.players.push_back(p);
    }
    list.comprehensive = 24000;
    // Sections run from 1 to 4; the other form fields keep their defaults.
    list.forms.resize(4);
    for (int s = 0; s < 4; ++s) list.forms[s].section = s + 1;
    return list;
}

// Built on the first call and shared by the benchmarks from then on, so it must stay unchanged:
// the encoders, the conversions and sampleBody all read this one message.
const PlayerListResult& sample() {
    static const PlayerListResult list = fiftyPlayers();
    return list;
}

// The bytes come from the generated encoder, and both decoders read this same body, so their times
// compare on equal input.
const std::vector<char>& sampleBody() {
    static const std::vector<char> body = [] {
        std::vector<char> out(sample().GetLen());
        // Encode takes the room in the buffer through this variable, which is why it starts as the
        // full size GetLen asked for.
        uint32_t length = static_cast<uint32_t>(out.size());
        sample().Encode(out.data(), length);
        return out;
    }();
    return body;
}

void decodeGenerated(benchmark::State& state) {
    const auto& body = sampleBody();
    for (auto _ : state) {
        // A fresh message in each pass keeps the allocation and release of its lists and texts in
        // the measured time. Reusing one would also hand the hand-written decoder a list to append
        // to.
        PlayerListResult message;
        benchmark::DoNotOptimize(message.Decode(body.data(), static_cast<uint32_t>(body.size())));
        // Handing over the records' address keeps the compiler from dropping the decoded fields as
        // unused.
        benchmark::DoNotOptimize(message.players.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

void decodeByHand(benchmark::State& state) {
    const auto& body = sampleBody();
    for (auto _ : state) {
        PlayerListResult message;
        benchmark::DoNotOptimize(
            bench::decodeByHand(message, body.data(), static_cast<uint32_t>(body.size())));
        benchmark::DoNotOptimize(message.players.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

void encodeGenerated(benchmark::State& state) {
    // Allocated once, outside the loop, so the encoders are timed on writing and not on getting
    // memory.
    std::vector<char> out(65500);
    for (auto _ : state) {
        uint32_t length = static_cast<uint32_t>(out.size());
        benchmark::DoNotOptimize(sample().Encode(out.data(), length));
        // Counts the bytes in out as read by someone, so the stores into it cannot be optimised
        // away.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sampleBody().size()));
}

void encodeByHand(benchmark::State& state) {
    std::vector<char> out(65500);
    for (auto _ : state) {
        // Set again in each pass because encodeByHand overwrites it with the size it wrote, or
        // with 0 when it fails.
        uint32_t length = static_cast<uint32_t>(out.size());
        benchmark::DoNotOptimize(bench::encodeByHand(sample(), out.data(), length));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sampleBody().size()));
}

void toDictionary(benchmark::State& state) {
    for (auto _ : state) {
        // The dictionary is created and released inside the pass, so the time covers the tree's
        // whole life.
        auto dictionary = engine::Dictionary::create();
        benchmark::DoNotOptimize(sample().SetDictionary(*dictionary));
    }
}

void toDictionaryCJson(benchmark::State& state) {
    for (auto _ : state) {
        cJSON* tree = bench::toCJson(sample());
        benchmark::DoNotOptimize(tree);
        // Freeing is timed here as well, to match the dictionary that toDictionary lets go at the
        // end of its pass.
        cJSON_Delete(tree);
    }
}

// Every key of every player read once from a fresh conversion, as a list screen fills its
// rows, in an order of its own rather than the order written; the conversion itself is left
// out of the time.
void readDictionary(benchmark::State& state) {
    // The keys are copied from the first player's entry and used for all fifty, which relies on
    // the conversion giving each player the same keys.
    std::vector<std::string> keys;
    const auto probe = engine::Dictionary::create();
    sample().SetDictionary(*probe);
    for (const auto& entry : *probe->array("players")->dictAt(0)) keys.push_back(entry.key.text);
    // The fixed seed gives the same order from run to run, so results stay comparable.
    std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
    engine::Ref<engine::Dictionary> dictionary;
    for (auto _ : state) {
        state.PauseTiming();
        dictionary = engine::Dictionary::create();  // the last tree goes while paused too
        sample().SetDictionary(*dictionary);
        state.ResumeTiming();
        // Summing the lengths gives each lookup a result that is used; without it the reads could
        // be removed.
        std::size_t length = 0;
        for (const auto& player : engine::dictionariesOf(dictionary->array("players")))
            for (const std::string& key : keys) length += player.text(key).size();
        benchmark::DoNotOptimize(length);
    }
}

// The part before the slash groups rivals, so a filter on Decode runs both decoders side by side.
BENCHMARK(decodeGenerated)->Name("Decode/Generated");
BENCHMARK(decodeByHand)->Name("Decode/ByHand");
BENCHMARK(encodeGenerated)->Name("Encode/Generated");
BENCHMARK(encodeByHand)->Name("Encode/ByHand");
BENCHMARK(toDictionary)->Name("ToDictionary");
BENCHMARK(toDictionaryCJson)->Name("ToDictionary/cJSON");
BENCHMARK(readDictionary)->Name("ReadDictionary");

}  // namespace

BENCHMARK_MAIN();
