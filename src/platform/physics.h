#pragma once
// Colliders and 2D physics queries. A collider makes its object reachable by the pointer.
#include "platform/component_table.h"

namespace fc {

// A 2D box: size and offset in the object's own units, scaled with the object.
class Collider2D : public Component {
public:
    bool enabled = true;
    Vec2 size{1, 1};
    Vec2 offset{};
    int layer = 0;  // 0..31, for layer masks

    Vec3 centre() const;   // world point of the box centre
    Vec2 extents() const;  // half the world size of the box

    static void describe(Table<Collider2D>& t) {
        t.field("enabled", &Collider2D::enabled)
            .field("size", &Collider2D::size)
            .field("offset", &Collider2D::offset)
            .field("layer", &Collider2D::layer);
    }
};

// A 3D box; the pointer sees its x-y face.
class BoxCollider : public Component {
public:
    bool enabled = true;
    Vec3 size{1, 1, 1};
    Vec3 offset{};

    static void describe(Table<BoxCollider>& t) {
        t.field("enabled", &BoxCollider::enabled).field("size", &BoxCollider::size).field("offset", &BoxCollider::offset);
    }
};

constexpr int kAllLayers = -1;

namespace physics {
Collider2D* collider_at(Vec2 world_point, int layer_mask = kAllLayers);     // topmost, or nullptr
Collider2D* overlap_box(Vec2 low, Vec2 high, int layer_mask = kAllLayers);  // first overlapping
}  // namespace physics

}  // namespace fc
