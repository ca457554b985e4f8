// Colliders and the 2D physics queries on them.
#include <array>
#include <cmath>

#include "engine/tree/world.h"
#include "platform/physics.h"

namespace fc {

// The offset is scaled but not rotated: offset (1, 0) at scale 2 lies 2 to the right.
Vec3 Collider2D::centre() const {
    const Vec3 s = self().world_scale();
    return self().position() + Vec3{offset.x * s.x, offset.y * s.y, 0};
}

// Half sizes, never negative even under a mirroring scale: size (2, 4) at scale (-3, 1) gives (3,
// 2).
Vec2 Collider2D::extents() const {
    const Vec3 s = self().world_scale();
    return {std::abs(size.x * s.x) / 2, std::abs(size.y * s.y) / 2};
}

// Layer 3 is in mask 8. Layers outside 0 to 31 are in no mask, and the range check also keeps the
// shift defined.
static bool in_mask(int layer, int mask) { return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) >> layer) & 1u; }

namespace physics {

// Null when nothing is hit; points on an edge count.
Collider2D* collider_at(Vec2 p, int mask) {
    Collider2D* found = nullptr;
    engine::Binding::world().for_each_active_in_tree_order([&](Object& o) {
        auto* c = o.get<Collider2D>();
        if (!c || !c->enabled || !in_mask(c->layer, mask)) return;
        const Vec3 m = c->centre();
        const Vec2 e = c->extents();
        if (std::abs(p.x - m.x) <= e.x && std::abs(p.y - m.y) <= e.y) found = c;  // the last drawn is on top
    });
    return found;
}

// Unlike collider_at this returns the first match in tree order; the walk then goes on without
// testing more. Touching edges overlap, and low must not exceed high on either axis.
Collider2D* overlap_box(Vec2 low, Vec2 high, int mask) {
    Collider2D* found = nullptr;
    engine::Binding::world().for_each_active_in_tree_order([&](Object& o) {
        auto* c = found ? nullptr : o.get<Collider2D>();
        if (!c || !c->enabled || !in_mask(c->layer, mask)) return;
        const Vec3 m = c->centre();
        const Vec2 e = c->extents();
        if (m.x - e.x <= high.x && m.x + e.x >= low.x && m.y - e.y <= high.y && m.y + e.y >= low.y) found = c;
    });
    return found;
}

}  // namespace physics
}  // namespace fc
