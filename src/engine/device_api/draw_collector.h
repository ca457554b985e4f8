#pragma once
// Turns the active renderers of a world into the list a drawing device shows.
#include <vector>

#include "engine/device_api/draw_list.h"
#include "engine/scene_data/sprite_catalogue.h"
#include "engine/tree/world.h"
#include "platform/input.h"

namespace fc::engine {

// Back to front: everything in the world (through the main camera), then everything on
// screen canvases; within each, by drawing order, then in tree order.
DrawList collect_draw_list(const World& world, const SpriteCatalogue& sprites);

// The same for these objects and everything under them only, in the same order and places.
DrawList collect_draw_list_of(const World& world, const SpriteCatalogue& sprites, const std::vector<ObjectId>& roots);

// Every picture the world's objects could show, hidden, inactive or swapped in later, once a
// picture and size: what a scene needs ready before it is shown (see World::build_unstarted).
DrawList collect_every_picture(const World& world, const SpriteCatalogue& sprites);

const Canvas* screen_canvas_of(const Object& object);  // nullptr for objects in the world

// The first component of the object with that role: what get<T>() finds, without asking each
// component's class.
template <class T>
const T* first_with_role(const Object& object, DrawRole role) {
    for (auto& c : object.components())
        if (c->type().draws == role) return static_cast<const T*>(c.get());
    return nullptr;
}

// For walks in tree order with depths: the nearest canvas at or above each object, carried
// down from its parent instead of looked for up the tree.
class CanvasAbove {
public:
    const Canvas* enter(const Object& object, int depth) {
        const std::size_t at = static_cast<std::size_t>(depth);
        by_depth_.resize(at + 1);
        const Canvas* own = first_with_role<Canvas>(object, DrawRole::canvas);
        by_depth_[at] = own ? own : at > 0 ? by_depth_[at - 1] : nullptr;
        return by_depth_[at];
    }

private:
    std::vector<const Canvas*> by_depth_;
};

constexpr float kNaturalPixelsPerUnit = 108;  // a picture's natural pixels per world unit

}  // namespace fc::engine
