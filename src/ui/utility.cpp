/*
 * Answers touch and overlap questions from the current input, leaving some answers in fields that
 * the whole class shares.
 */
#include "ui/utility.h"

namespace fc {

bool Utility::isTouched() { return input::touch_count() == 1; }

bool Utility::isClicked_2Dlayer(const Collider2D* collider2D, int layer) {
    // Cleared first, so a held finger, two fingers or none give false rather than the last answer.
    status = false;
    if (input::touch_count() == 1 && input::touch(0).phase == TouchPhase::Began) {
        const Vec3 p = input::screen_to_world(input::touch(0).position);
        status = physics::collider_at({p.x, p.y}, layer) == collider2D;
    }
    return status;
}

bool Utility::isClicked_2D(const Collider2D* collider2D) { return isClicked_2Dlayer(collider2D, kAllLayers); }

Vec2 Utility::getPositionVector2() {
    if (input::touch_count() == 1) {
        const Vec3 p = input::screen_to_world(input::touch(0).position);
        // Stored only for a single touch; otherwise the previous point is returned.
        position = {p.x, p.y};
    }
    return position;
}

TouchPhase Utility::getTouched_Phase2D(int touchedIndex) {
    phase = input::touch(touchedIndex).phase;
    return phase;
}

Collider2D* Utility::getCollider2DFromOverlapArea(const Collider2D& pCollider2D, int layerToDetect) {
    const Vec3 at = pCollider2D.self().position();
    const Vec2 e = pCollider2D.extents();
    // Extents are half sizes: centre (2, 1) with extents (1, 0.5) gives corners (1, 0.5) and (3,
    // 1.5).
    return physics::overlap_box({at.x - e.x, at.y - e.y}, {at.x + e.x, at.y + e.y}, layerToDetect);
}

}  // namespace fc
