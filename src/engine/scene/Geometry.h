// Points, sizes, rectangles, colours and the 2D transform that nodes are placed with.
// Node space has its origin at the bottom left and counts in points of the design size.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Size {
    float width = 0, height = 0;
    friend bool operator==(Size a, Size b) = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float minX() const { return x; }
    float minY() const { return y; }
    float maxX() const { return x + width; }
    float maxY() const { return y + height; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    bool empty() const { return width <= 0 || height <= 0; }
    Rect intersection(const Rect& o) const {
        const float left = std::max(x, o.x), bottom = std::max(y, o.y);
        const float right = std::min(maxX(), o.maxX()), top = std::min(maxY(), o.maxY());
        return {left, bottom, std::max(0.f, right - left), std::max(0.f, top - bottom)};
    }
    // The smallest rectangle that holds both; an empty one adds nothing.
    Rect unionWith(const Rect& o) const {
        if (o.empty()) return *this;
        if (empty()) return o;
        const float left = std::min(x, o.x), bottom = std::min(y, o.y);
        return {left, bottom, std::max(maxX(), o.maxX()) - left,
                std::max(maxY(), o.maxY()) - bottom};
    }
    friend bool operator==(const Rect& a, const Rect& b) = default;
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    friend bool operator==(Color3B a, Color3B b) = default;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(Color4B a, Color4B b) = default;
};

// x' = a·x + c·y + tx, y' = b·x + d·y + ty. Nodes only translate and scale, but the root
// transform also flips y into the surface's top-left pixels, so the form stays general.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This transform applied after `inner`.
    Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    Affine inverted() const {
        const float det = a * d - b * c;
        if (det == 0) return {};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // The axis-aligned box around the transformed rectangle.
    Rect applyToRect(const Rect& r) const {
        const Vec2 p[4] = {apply({r.x, r.y}), apply({r.maxX(), r.y}), apply({r.x, r.maxY()}),
                           apply({r.maxX(), r.maxY()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace engine
