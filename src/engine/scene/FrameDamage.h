// The quads a frame draws onto the screen, and the areas where its pixels can differ from the
// frame drawn before: a backend that keeps the last frame draws only those areas again, each
// cleared and every quad that reaches into it drawn in order under a clip, and the rest of
// the screen keeps its pixels.
//
// Two frames leave the same pixel wherever the same quads, in the same order, reach it. So the
// frames' quads are matched in order (equal quads: the same texture with the same pixels, the
// same rectangles, colour, blend and clip), and whatever one frame draws that the other does
// not match marks its reach: a node that moved, changed, showed, hid or went away marks both
// where it was and where it is, and what lies over or under it is drawn again with it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/RenderBackend.h"

namespace engine {

// A quad as the screen got it: with the clip it was drawn under and the version of its
// texture's pixels, since a texture changed in place draws differently under the same id.
struct ScreenQuad {
    Quad quad;
    Rect clip;  // surface pixels; the whole surface when nothing clips
    uint32_t version = 0;
    // The pixels it can touch: its rectangle within its clip, out to whole pixels.
    Rect reach() const;
    friend bool operator==(const ScreenQuad&, const ScreenQuad&) = default;
};

// At most this many areas; past it the two that grow least when joined are joined.
inline constexpr std::size_t kMostChangedAreas = 8;

// The whole-pixel areas of a frame of that size outside which `after` leaves the pixels that
// `before` left (both drawn over the same clear colour): none when nothing changed, the whole
// frame when most of it did.
std::vector<Rect> changedAreas(const std::vector<ScreenQuad>& before,
                               const std::vector<ScreenQuad>& after, Size frame);

}  // namespace engine
