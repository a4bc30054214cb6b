#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <tuple>
#include <utility>

#include "engine/core/Log.h"
#include "engine/sdl/SdlPartialPresent.h"
#include "engine/sdl/SdlText.h"

namespace engine {

namespace {
SDL_FRect toSdl(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

SDL_Rect toPixels(const Rect& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.maxX())),
              y1 = static_cast<int>(std::lround(r.maxY()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Beyond this many times the target's size a quad is cut to the target first: the software
// renderer would otherwise fill a buffer the size of the whole quad (a bar stretched by a wild
// figure from a reply). A quad of normal size keeps its exact source pixels.
constexpr float kCutBeyond = 4;

bool beyond(const Rect& dest, Size target) {
    return dest.width > kCutBeyond * target.width || dest.height > kCutBeyond * target.height;
}

// One axis of the cut: the shown span [from, to] of a quad at `at` of `length`, and the part
// of the source that maps onto it, widened to whole source pixels and the quad with it (the
// source runs backwards along a flipped axis).
void cutAxis(float& at, float& length, float from, float to, float& sourceAt, float& sourceLength,
             bool flipped) {
    const float perPixel = length / sourceLength;
    float begin = (from - at) / length, end = (to - at) / length;
    if (flipped) std::tie(begin, end) = std::pair{1 - end, 1 - begin};
    const float first = std::floor(sourceAt + begin * sourceLength);
    const float last = std::max(first + 1, std::ceil(sourceAt + end * sourceLength));
    const float grownBefore = (sourceAt + begin * sourceLength - first) * perPixel;
    const float grownAfter = (last - (sourceAt + end * sourceLength)) * perPixel;
    at = from - (flipped ? grownAfter : grownBefore);
    length = to - from + grownBefore + grownAfter;
    sourceAt = first;
    sourceLength = last - first;
}

// The part of `dest` inside the target, with its part of `source`; false when none shows.
// Where a single source pixel still spans more than the limit, it is drawn over just the
// shown part: at such a stretch nothing finer shows anyway.
bool cutToTarget(Rect& dest, Rect& source, Size target, bool flipX, bool flipY) {
    const Rect shown = dest.intersection({0, 0, target.width, target.height});
    if (shown.empty() || source.empty()) return false;
    cutAxis(dest.x, dest.width, shown.x, shown.maxX(), source.x, source.width, flipX);
    cutAxis(dest.y, dest.height, shown.y, shown.maxY(), source.y, source.height, flipY);
    if (beyond(dest, target)) dest = shown;
    return true;
}

void startLibraries() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (!(IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG))
        log("pictures: %s", IMG_GetError());
}

SDL_Texture* rgbaTexture(SDL_Renderer* renderer, int access, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::createHeadless(int width, int height) {
    startLibraries();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        log("headless drawing: %s", SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    auto backend = std::unique_ptr<SdlBackend>(new SdlBackend(renderer, surface, nullptr));
    backend->resizeFrame(width, height);
    return backend;
}

std::unique_ptr<SdlBackend> SdlBackend::createForWindow(SDL_Window* window) {
    startLibraries();
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        log("window drawing: %s", SDL_GetError());
        return nullptr;
    }
    auto backend = std::unique_ptr<SdlBackend>(new SdlBackend(renderer, nullptr, window));
    if (backend->keepsFrame_) backend->partial_ = PartialPresent::forWindow(window, renderer);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    backend->resizeFrame(width, height);
    return backend;
}

SdlBackend::SdlBackend(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window)
    : renderer_(renderer), surface_(surface), window_(window), text_(std::make_unique<SdlText>()) {
    SDL_RendererInfo info{};
    keepsFrame_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
}

SdlBackend::~SdlBackend() {
    text_.reset();
    partial_.reset();
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    if (frame_) SDL_DestroyTexture(frame_);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// --- the frame

void SdlBackend::resizeFrame(int width, int height) {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ =
        rgbaTexture(renderer_, SDL_TEXTUREACCESS_TARGET, std::max(1, width), std::max(1, height));
    // The window shows the frame pixel for pixel, in place of whatever it held.
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
    levels_.assign(1, Level{frame_, {}});
    SDL_SetRenderTarget(renderer_, frame_);
    collecting_ = shownKept_ = false;
    collected_.clear();
    shown_.clear();
    presentWhole_ = true;
    unshown_.clear();
}

Size SdlBackend::frameSize() const {
    int width = 0, height = 0;
    SDL_QueryTexture(frame_, nullptr, nullptr, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

PixelImage SdlBackend::readFrame() {
    finishFrame();
    levels_.push_back({frame_, {}});
    SDL_SetRenderTarget(renderer_, frame_);
    PixelImage image = readPixels();
    endTarget();
    return image;
}

bool SdlBackend::writeFramePng(const std::string& path, std::string& error) {
    PixelImage image = readFrame();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        image.rgba.data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool written = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!written) error = SDL_GetError();
    if (surface) SDL_FreeSurface(surface);
    return written;
}

// The areas drawn again since the last present are copied into the window's back buffer and
// shown, each as a whole, so that no pixel of an older frame shows where they are; the
// window keeps the rest. The whole frame goes by a swap where that cannot be trusted, and
// also when the window and the frame differ in size (the frame is then scaled to fit).
void SdlBackend::present() {
    finishFrame();
    if (!window_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const Size frame = frameSize();
    if (!partial_ || presentWhole_ || width != static_cast<int>(frame.width) ||
        height != static_cast<int>(frame.height)) {
        presentWhole();
    } else if (!unshown_.empty()) {
        std::vector<SDL_Rect> areas;
        for (const Rect& area : unshown_) areas.push_back(toPixels(area));
        for (const SDL_Rect& area : areas) SDL_RenderCopy(renderer_, frame_, &area, &area);
        for (const SDL_Rect& area : areas) partial_->show(area.x, area.y, area.w, area.h, height);
        stats_.pixelsPresented += std::accumulate(
            areas.begin(), areas.end(), uint64_t{0}, [](uint64_t sum, const SDL_Rect& area) {
                return sum + static_cast<uint64_t>(area.w) * static_cast<uint64_t>(area.h);
            });
        unshown_.clear();
    }
    SDL_SetRenderTarget(renderer_, currentTarget());
    applyClip();
}

void SdlBackend::presentWhole() {
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    const Size frame = frameSize();
    stats_.pixelsPresented +=
        static_cast<uint64_t>(frame.width) * static_cast<uint64_t>(frame.height);
    presentWhole_ = false;
    unshown_.clear();
}

// --- textures

TextureId SdlBackend::keep(SDL_Texture* texture) {
    if (!texture) return 0;
    const TextureId id = nextId_++;
    textures_[id] = texture;
    return id;
}

SDL_Texture* SdlBackend::textureOf(TextureId id) const {
    auto found = textures_.find(id);
    return found == textures_.end() ? nullptr : found->second;
}

TextureId SdlBackend::loadTexture(const std::string& path, Size& pixelSize) {
    ++stats_.filesRead;
    SDL_Surface* picture = IMG_Load(path.c_str());
    if (!picture) return 0;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, picture);
    pixelSize = {static_cast<float>(picture->w), static_cast<float>(picture->h)};
    SDL_FreeSurface(picture);
    if (!texture) return 0;
    ++stats_.texturesUploaded;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return keep(texture);
}

TextureId SdlBackend::createTexture(const PixelImage& image) {
    if (image.width <= 0 || image.height <= 0) return 0;
    SDL_Texture* texture =
        rgbaTexture(renderer_, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) return 0;
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
    ++stats_.texturesUploaded;
    return keep(texture);
}

void SdlBackend::updateTexture(TextureId id, const PixelImage& image) {
    SDL_Texture* texture = textureOf(id);
    int width = 0, height = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return;
    if (width != image.width || height != image.height) return;
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
    ++versions_[id];
    ++stats_.texturesUploaded;
}

void SdlBackend::destroyTexture(TextureId id) {
    auto found = textures_.find(id);
    if (found == textures_.end()) return;
    SDL_DestroyTexture(found->second);
    textures_.erase(found);
    versions_.erase(id);
}

// --- text

Size SdlBackend::measureText(std::string_view text, float pixelSize, float wrapWidth) {
    return text_->measure(text, pixelSize, wrapWidth);
}

PixelImage SdlBackend::rasterizeText(std::string_view text, float pixelSize, float wrapWidth,
                                     TextAlign align) {
    ++stats_.textsRasterised;
    return text_->rasterize(text, pixelSize, wrapWidth, align);
}

// --- drawing

void SdlBackend::drawQuad(const Quad& quad) {
    ++stats_.quadsDrawn;
    if (levels_.size() == 1) {
        if (collecting_)
            return collected_.push_back({quad, currentClip(), versionOf(quad.texture)});
        shownKept_ = false;  // drawn outside a collected frame: the frame's pixels are its own
        presentWhole_ = true;
    }
    render(quad);
}

void SdlBackend::render(const Quad& quad) {
    Rect destRect = quad.dest, sourceRect = quad.source;
    int targetWidth = 0, targetHeight = 0;
    SDL_QueryTexture(currentTarget(), nullptr, nullptr, &targetWidth, &targetHeight);
    const Size target{static_cast<float>(targetWidth), static_cast<float>(targetHeight)};
    if (beyond(destRect, target)) {
        if (quad.texture == 0)
            destRect = destRect.intersection({0, 0, target.width, target.height});
        else if (!cutToTarget(destRect, sourceRect, target, quad.flipX, quad.flipY))
            return;
        if (destRect.empty()) return;
    }
    const SDL_FRect dest = toSdl(destRect);
    const Color4B c = quad.color;
    if (quad.texture == 0) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dest);
        return;
    }
    SDL_Texture* texture = textureOf(quad.texture);
    if (!texture) return;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(
        texture, quad.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const SDL_Rect source = toPixels(sourceRect);
    const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, texture, &source, &dest, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlBackend::pushClip(const Rect& pixels) {
    auto& clips = levels_.back().clips;
    clips.push_back(clips.empty() ? pixels : clips.back().intersection(pixels));
    applyClip();
}

void SdlBackend::popClip() {
    auto& clips = levels_.back().clips;
    if (!clips.empty()) clips.pop_back();
    applyClip();
}

// SDL takes an empty clip rectangle as no clip at all; a clip to nothing is a 1-pixel clip
// outside the target instead.
void SdlBackend::applyClip() {
    const auto& clips = levels_.back().clips;
    if (clips.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect rect = toPixels(clips.back());
    if (rect.w <= 0 || rect.h <= 0) rect = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &rect);
}

Rect SdlBackend::currentClip() const {
    const auto& clips = levels_.back().clips;
    const Size size = targetSize();
    return clips.empty() ? Rect{0, 0, size.width, size.height} : clips.back();
}

// --- the kept frame

uint32_t SdlBackend::versionOf(TextureId id) const {
    auto found = versions_.find(id);
    return found == versions_.end() ? 0 : found->second;
}

// The collected frame goes onto the kept one: only where the two differ, or everywhere when
// the kept pixels are not the last frame's (a new or resized frame, another clear colour).
void SdlBackend::finishFrame() {
    if (!collecting_) return;
    collecting_ = false;
    const Size size = frameSize();
    const std::vector<Rect> areas = keepsFrame_ && shownKept_ && shownClear_ == collectedClear_
                                        ? changedAreas(shown_, collected_, size)
                                        : std::vector<Rect>{{0, 0, size.width, size.height}};
    for (const Rect& area : areas) repaint(area);
    if (areas.size() == 1 && areas.front() == Rect{0, 0, size.width, size.height})
        presentWhole_ = true;
    else
        unshown_.insert(unshown_.end(), areas.begin(), areas.end());
    // Frames drawn but never shown (read only) leave their areas for the next present.
    if (unshown_.size() > 2 * kMostChangedAreas) presentWhole_ = true, unshown_.clear();
    shown_.swap(collected_);
    collected_.clear();
    shownClear_ = collectedClear_;
    shownKept_ = true;
    applyClip();
}

// The area cleared, then every quad that reaches into it drawn in order, each under its own
// clip within the area. The whole frame is cleared and drawn as it always was, unclipped
// where nothing clips.
void SdlBackend::repaint(const Rect& area) {
    const SDL_Rect pixels = toPixels(area);
    const Size size = frameSize();
    const SDL_Rect all = toPixels({0, 0, size.width, size.height});
    const bool whole = SDL_RectEquals(&pixels, &all);
    const Color4B c = collectedClear_;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (whole) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
    } else {
        SDL_RenderSetClipRect(renderer_, &pixels);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &pixels);
    }
    for (const ScreenQuad& drawn : collected_) {
        SDL_Rect clip = toPixels(drawn.clip);
        if (!SDL_IntersectRect(&clip, &pixels, &clip)) continue;
        if (!whole && drawn.reach().intersection(area).empty()) continue;
        SDL_RenderSetClipRect(renderer_, whole && SDL_RectEquals(&clip, &all) ? nullptr : &clip);
        render(drawn.quad);
    }
    stats_.pixelsRepainted += static_cast<uint64_t>(pixels.w) * static_cast<uint64_t>(pixels.h);
}

// --- targets

TextureId SdlBackend::createTarget(int width, int height) {
    return keep(
        rgbaTexture(renderer_, SDL_TEXTUREACCESS_TARGET, std::max(1, width), std::max(1, height)));
}

SDL_Texture* SdlBackend::currentTarget() const {
    return levels_.empty() ? frame_ : levels_.back().target;
}

void SdlBackend::beginTarget(TextureId id) {
    SDL_Texture* target = textureOf(id);
    if (target) ++versions_[id];
    levels_.push_back({target ? target : currentTarget(), {}});
    SDL_SetRenderTarget(renderer_, levels_.back().target);
    applyClip();
}

void SdlBackend::endTarget() {
    if (levels_.size() > 1) levels_.pop_back();
    SDL_SetRenderTarget(renderer_, currentTarget());
    applyClip();
}

// On the frame a clear begins a frame to collect; elsewhere it clears the target now.
void SdlBackend::clear(Color4B c) {
    if (levels_.size() == 1) {
        collecting_ = true;
        collected_.clear();
        collectedClear_ = c;
        return;
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

PixelImage SdlBackend::readPixels() {
    if (levels_.size() == 1) finishFrame();
    const Size size = targetSize();
    PixelImage image{static_cast<int>(size.width), static_cast<int>(size.height), {}};
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    const SDL_Rect all{0, 0, image.width, image.height};
    SDL_RenderReadPixels(renderer_, &all, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                         image.width * 4);
    return image;
}

Size SdlBackend::targetSize() const {
    int width = 0, height = 0;
    SDL_QueryTexture(currentTarget(), nullptr, nullptr, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace engine
