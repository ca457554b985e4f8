/*
 * Unites the boxes of a draw list's visible items into one, then moves and scales the items by one
 * shared factor about its centre. Invisible items do not widen the box, but move with the rest.
 */
#include "engine/photos/photo_frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fc::engine {

namespace {

constexpr float kScreenW = 1920, kScreenH = 1080;

// The font's letters are about this wide for their size; texts are only measured roughly.
constexpr float kLetterWidth = 0.6f;

void add_item(Bounds& b, bool& any, const DrawItem& item) {
    if (item.tint.a <= 0) return;
    float hx, hy;
    if (item.kind == DrawItem::Kind::text) {
        hx = kLetterWidth * item.font_size * static_cast<float>(item.text.size()) / 2;
        hy = item.font_size / 2;
    } else {
        hx = std::abs(item.width) / 2;
        hy = std::abs(item.height) / 2;
    }
    // Half extents of the upright box round the turned item: 200 x 100 at 90 degrees has hx 100,
    // hy 50 and gives ex 50, ey 100.
    const float a = item.rotation * std::numbers::pi_v<float> / 180;
    const float c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    const float ex = c * hx + s * hy, ey = s * hx + c * hy;
    if (ex <= 0 || ey <= 0) return;
    const Bounds one{item.x - ex, item.y - ey, item.x + ex, item.y + ey};
    // The first box replaces the zero one, which would otherwise stretch the union to the origin.
    if (!any) {
        b = one;
        any = true;
        return;
    }
    b = {std::min(b.left, one.left), std::min(b.bottom, one.bottom), std::max(b.right, one.right), std::max(b.top, one.top)};
}

}  // namespace

Bounds bounds_of(const DrawList& list) {
    Bounds b;
    bool any = false;
    for (const DrawItem& item : list.items) add_item(b, any, item);
    return any ? b : Bounds{};
}

DrawList frame_photo(DrawList list, Color background, float margin, PhotoFraming* framing) {
    list.background = background;
    const Bounds b = bounds_of(list);
    // Returns before the divisions below, leaving `framing` as the caller set it.
    if (b.empty()) {
        list.items.clear();
        return list;
    }
    const float room_w = std::max(1.0f, kScreenW - 2 * margin), room_h = std::max(1.0f, kScreenH - 2 * margin);
    // The tighter side decides: with margin 90, a 300 x 600 box gets min(1740/300, 900/600) = 1.5.
    const float k = std::min(room_w / (b.right - b.left), room_h / (b.top - b.bottom));
    const float cx = (b.left + b.right) / 2, cy = (b.bottom + b.top) / 2;
    if (framing) *framing = {k, cx, cy};
    for (DrawItem& item : list.items) {
        item.x = kScreenW / 2 + (item.x - cx) * k;
        item.y = kScreenH / 2 + (item.y - cy) * k;
        item.width *= k;
        item.height *= k;
        item.font_size *= k;
    }
    return list;
}

}  // namespace fc::engine
