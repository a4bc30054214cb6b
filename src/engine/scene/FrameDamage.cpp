#include "engine/scene/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <tuple>
#include <unordered_map>

namespace engine {

namespace {

// Past this share of the frame, the whole frame is drawn: the areas would cover it anyway.
constexpr float kWholeFrameShare = 0.7f;

float area(const Rect& r) {
    return r.empty() ? 0 : r.width * r.height;
}

bool meet(const Rect& a, const Rect& b) {
    return a.x <= b.maxX() && b.x <= a.maxX() && a.y <= b.maxY() && b.y <= a.maxY();
}

// Adds the rectangle to the areas, joined with every area it meets, and keeps their number
// within the limit by joining the pair that grows least.
void addArea(std::vector<Rect>& areas, Rect added) {
    if (added.empty()) return;
    for (auto it = areas.begin(); it != areas.end();) {
        if (meet(*it, added)) {
            added = added.unionWith(*it);
            areas.erase(it);
            it = areas.begin();
        } else {
            ++it;
        }
    }
    areas.push_back(added);
    if (areas.size() <= kMostChangedAreas) return;
    std::size_t first = 0, second = 1;
    float leastGrowth = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < areas.size(); ++i)
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            const float growth =
                area(areas[i].unionWith(areas[j])) - area(areas[i]) - area(areas[j]);
            if (growth < leastGrowth)
                std::tie(leastGrowth, first, second) = std::tuple{growth, i, j};
        }
    const Rect joined = areas[first].unionWith(areas[second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(first));
    addArea(areas, joined);
}

template <class T>
void mix(std::size_t& seed, const T& value) {
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

void mixRect(std::size_t& seed, const Rect& r) {
    for (const float v : {r.x, r.y, r.width, r.height}) mix(seed, v);
}

struct ScreenQuadHash {
    std::size_t operator()(const ScreenQuad& s) const {
        std::size_t seed = s.quad.texture;
        mixRect(seed, s.quad.source);
        mixRect(seed, s.quad.dest);
        mixRect(seed, s.clip);
        uint32_t colour = 0;
        std::memcpy(&colour, &s.quad.color, sizeof colour);
        mix(seed, colour);
        mix(seed, s.version);
        mix(seed, (s.quad.flipX ? 1 : 0) | (s.quad.flipY ? 2 : 0) |
                      (s.quad.blend == Blend::Additive ? 4 : 0));
        return seed;
    }
};

}  // namespace

Rect ScreenQuad::reach() const {
    const Rect shown = quad.dest.intersection(clip);
    if (shown.empty()) return {};
    // A pixel more each way: rasterisers round the edges of a rectangle either way.
    const float left = std::floor(shown.x) - 1, bottom = std::floor(shown.y) - 1;
    return {left, bottom, std::ceil(shown.maxX()) + 1 - left, std::ceil(shown.maxY()) + 1 - bottom};
}

// The quads both frames begin and end with match as they stand; between them each quad of
// `after` takes the first equal quad of `before` past the last one taken, so that the matched
// quads keep their order.
std::vector<Rect> changedAreas(const std::vector<ScreenQuad>& before,
                               const std::vector<ScreenQuad>& after, Size frame) {
    std::size_t start = 0, beforeEnd = before.size(), afterEnd = after.size();
    while (start < beforeEnd && start < afterEnd && before[start] == after[start]) ++start;
    while (beforeEnd > start && afterEnd > start && before[beforeEnd - 1] == after[afterEnd - 1])
        --beforeEnd, --afterEnd;

    std::unordered_map<ScreenQuad, std::vector<std::size_t>, ScreenQuadHash> places;
    for (std::size_t i = start; i < beforeEnd; ++i) places[before[i]].push_back(i);
    std::vector<bool> matched(beforeEnd - start, false);
    std::vector<Rect> areas;
    std::size_t next = start;
    for (std::size_t j = start; j < afterEnd; ++j) {
        const auto found = places.find(after[j]);
        if (found != places.end()) {
            const auto& at = found->second;
            if (const auto it = std::lower_bound(at.begin(), at.end(), next); it != at.end()) {
                matched[*it - start] = true;
                next = *it + 1;
                continue;
            }
        }
        addArea(areas, after[j].reach());
    }
    for (std::size_t i = start; i < beforeEnd; ++i)
        if (!matched[i - start]) addArea(areas, before[i].reach());

    const Rect whole{0, 0, frame.width, frame.height};
    float covered = 0;
    for (Rect& r : areas) covered += area(r = r.intersection(whole));
    std::erase_if(areas, [](const Rect& r) { return r.empty(); });
    if (covered > kWholeFrameShare * area(whole)) return {whole};
    return areas;
}

}  // namespace engine
