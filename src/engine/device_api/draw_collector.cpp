#include "engine/device_api/draw_collector.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "platform/particles.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace fc::engine {

namespace {

constexpr float kScreenW = 1920, kScreenH = 1080;

// How one object's units land on the reference screen.
struct Space {
    bool canvas = false;
    float sx = 1, sy = 1;  // reference pixels per unit
    float ox = 0, oy = 0;  // where the unit origin lands
    float natural = 1;     // units per natural picture pixel

    Vec2 point(Vec3 p) const { return {ox + p.x * sx, oy + p.y * sy}; }
};

struct Key {
    bool canvas;
    int order;
    std::size_t index;  // into the items, which are in tree order
};

class Collector {
public:
    Collector(const World& world, const SpriteCatalogue& sprites) : sprites_(sprites) {
        const Camera* cam = nullptr;
        world.for_each_active_in_tree_order([&](Object& o) {
            if (cam) return;
            if (auto* c = first_with_role<Camera>(o, DrawRole::camera); c && c->main) cam = c;
        });
        const float half = cam && cam->size > 0 ? cam->size : 5.0f;
        const Vec3 at = cam ? cam->self().position() : Vec3{};
        const float ppu = kScreenH / (2 * half);
        world_space_ = {false, ppu, ppu, kScreenW / 2 - at.x * ppu, kScreenH / 2 - at.y * ppu, 1 / kNaturalPixelsPerUnit};
        if (auto found = sprites.find("sparkle")) sparkle_ = *found;
    }

    void reserve(std::size_t n) {
        items_.reserve(n);
        keys_.reserve(n);
    }

    // Every picture an object could show, hidden or not, instead of what it shows now.
    void every_picture() { every_ = true; }

    // Objects come in tree order; each takes the space of the nearest canvas at or above it.
    void visit(const Object& o, int depth, bool drawn = true) {
        const Canvas* canvas = canvases_.enter(o, depth);
        if (!drawn) return;
        const Space space = canvas && canvas->screen_space ? canvas_space(*canvas) : world_space_;
        if (every_) return every(o, space);
        for (auto& c : o.components()) {
            switch (c->type().draws) {
                case DrawRole::none:
                case DrawRole::camera:
                case DrawRole::canvas: break;
                case DrawRole::sprite_renderer: {
                    auto* r = static_cast<const SpriteRenderer*>(c.get());
                    if (r->visible && !r->sprite.empty()) picture(o, space, r->sprite, r->size, r->tint, r->flip_x, r->order);
                    break;
                }
                case DrawRole::ui_image: {
                    auto* i = static_cast<const UIImage*>(c.get());
                    if (i->visible && !i->sprite.empty()) {
                        DrawItem& item = picture(o, space, i->sprite, i->size, i->tint, false, i->order);
                        item.fill = i->shown_part();
                        item.fill_direction = static_cast<FillDirection>(i->fill_direction);
                    }
                    break;
                }
                case DrawRole::text: {
                    auto* t = static_cast<const Text*>(c.get());
                    if (t->visible && !t->text.empty()) text(o, space, *t);
                    break;
                }
                case DrawRole::particles: particles(space, *static_cast<const ParticleEmitter*>(c.get())); break;
            }
        }
    }

    DrawList finish() {
        std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) {
            if (a.canvas != b.canvas) return !a.canvas;
            return a.order < b.order;
        });
        // Put the items in place by following the cycles of the order; a second list of
        // thousands of particles would cost more than the sort.
        std::vector<std::size_t> from(keys_.size());
        for (std::size_t i = 0; i < keys_.size(); ++i) from[i] = keys_[i].index;
        for (std::size_t start = 0; start < from.size(); ++start) {
            if (from[start] == start) continue;
            DrawItem held = std::move(items_[start]);
            std::size_t at = start;
            while (from[at] != start) {
                items_[at] = std::move(items_[from[at]]);
                at = std::exchange(from[at], at);
            }
            items_[at] = std::move(held);
            from[at] = at;
        }
        DrawList list;
        list.items = std::move(items_);
        return list;
    }

private:
    // Each sprite named by any field of the object's components, at the size its renderer or
    // image shows pictures (the ones a collection or a toggle swaps in take its place), whole and
    // opaque; a particle emitter's at its particles' size.
    void every(const Object& o, const Space& space) {
        Vec2 size{};
        for (auto& c : o.components()) {
            if (c->type().draws == DrawRole::sprite_renderer) size = static_cast<const SpriteRenderer*>(c.get())->size;
            if (c->type().draws == DrawRole::ui_image) size = static_cast<const UIImage*>(c.get())->size;
        }
        const Color white{1, 1, 1, 1};
        for (auto& c : o.components()) {
            if (c->type().draws == DrawRole::particles) {
                const auto& e = *static_cast<const ParticleEmitter*>(c.get());
                DrawItem& item = add(space, 0);
                item.sprite = e.sprite.empty() || e.sprite.id >= sprites_.count() ? sparkle_ : e.sprite.id;
                item.width = e.size * space.sx;
                item.height = e.size * space.sy;
                item.tint = white;
                continue;
            }
            Component& each = const_cast<Component&>(*c);   // the fields are only read
            std::vector<std::vector<const Sprite*>> named;  // by field
            for (const FieldSlot& slot : c->type().table.fields) {
                std::vector<const Sprite*> field;
                if (slot.kind == &field_kind<Sprite>()) {
                    field.push_back(static_cast<const Sprite*>(slot.address(each)));
                } else if (slot.kind == &field_kind<List<Sprite>>()) {
                    const auto& list = *static_cast<const List<Sprite>*>(slot.address(each));
                    const int picked = slot.picked ? slot.picked() : -1;
                    if (picked >= 0 && picked < list.size())
                        field.push_back(&list[picked]);
                    else
                        for (const Sprite& one : list) field.push_back(&one);
                }
                std::erase_if(field, [](const Sprite* one) { return one->empty(); });
                for (const Sprite* one : field) picture(o, space, *one, size, white, false, 0);
                if (!field.empty()) named.push_back(std::move(field));
            }
            if (!named.empty()) shown_elsewhere(each, named);
        }
    }

    // A component that names pictures and objects often puts the pictures on one of those
    // objects (the chosen flavour on its badge, the chosen sticker on the glass): they are made
    // at that object's size too. A field's pictures go to an object that shows nothing yet or
    // one of them, so that a button it names does not get every flavour at its own size.
    void shown_elsewhere(Component& c, const std::vector<std::vector<const Sprite*>>& named) {
        const World& world = world_of(c.self());
        const Color white{1, 1, 1, 1};
        for (const FieldSlot& slot : c.type().table.fields) {
            if (slot.kind != &field_kind<ObjectRef>()) continue;
            const Object* target = world.object(static_cast<const ObjectRef*>(slot.address(c))->id());
            if (!target) continue;
            Vec2 size{};
            const Sprite* showing = nullptr;
            if (auto* r = first_with_role<SpriteRenderer>(*target, DrawRole::sprite_renderer)) {
                size = r->size;
                showing = &r->sprite;
            } else if (auto* i = first_with_role<UIImage>(*target, DrawRole::ui_image)) {
                size = i->size;
                showing = &i->sprite;
            } else {
                continue;
            }
            const Canvas* canvas = screen_canvas_of(*target);
            const Space space = canvas ? canvas_space(*canvas) : world_space_;
            for (const auto& field : named) {
                const bool switches =
                    showing->empty() || std::any_of(field.begin(), field.end(), [&](const Sprite* one) { return one->id == showing->id; });
                if (!switches) continue;
                for (const Sprite* one : field) picture(*target, space, *one, size, white, false, 0);
            }
        }
    }

    static Space canvas_space(const Canvas& c) {
        const float sx = c.width > 0 ? kScreenW / c.width : 1, sy = c.height > 0 ? kScreenH / c.height : 1;
        return {true, sx, sy, 0, 0, 1};
    }

    DrawItem& add(const Space& space, int order) {
        keys_.push_back({space.canvas, order, items_.size()});
        return items_.emplace_back();
    }

    DrawItem& picture(const Object& o, const Space& space, const Sprite& sprite, Vec2 size, Color tint, bool flip, int order) {
        const bool known = sprite.id < sprites_.count();
        Vec2 units = size;
        if (units.x == 0 && units.y == 0 && known) {
            const SpriteInfo& info = sprites_.info(sprite.id);
            units = {info.width * space.natural, info.height * space.natural};
        }
        Vec3 scale = o.world_scale();
        // A panel that opens by growing from nothing is made at its full size.
        if (every_) scale = {scale.x == 0 ? 1 : scale.x, scale.y == 0 ? 1 : scale.y, scale.z};
        const Vec2 at = space.point(o.position());
        DrawItem& item = add(space, order);
        item.sprite = known ? sprite.id : -1;
        item.x = at.x;
        item.y = at.y;
        item.width = units.x * scale.x * space.sx * (flip ? -1 : 1);
        item.height = units.y * scale.y * space.sy;
        item.rotation = o.world_rotation_z();
        item.tint = tint;
        return item;
    }

    void text(const Object& o, const Space& space, const Text& t) {
        const Vec2 at = space.point(o.position());
        DrawItem& item = add(space, t.order);
        item.kind = DrawItem::Kind::text;
        item.x = at.x;
        item.y = at.y;
        item.rotation = o.world_rotation_z();
        item.tint = t.colour;
        item.text = t.text;
        // Text sizes read like natural picture pixels, so world text keeps its look at the default camera.
        item.font_size = t.font_size * std::abs(o.world_scale().y) * space.sy * space.natural;
    }

    void particles(const Space& space, const ParticleEmitter& e) {
        const int sprite = e.sprite.empty() || e.sprite.id >= sprites_.count() ? sparkle_ : e.sprite.id;
        const float w = e.size * space.sx, h = e.size * space.sy;
        for (const Particle& p : e.particles()) {
            DrawItem& item = add(space, e.order);
            const Vec2 at = space.point({p.position.x, p.position.y, 0});
            item.sprite = sprite;
            item.x = at.x;
            item.y = at.y;
            item.width = w;
            item.height = h;
            item.tint = e.colour;
            // Particles fade over the last third of their life instead of vanishing.
            const float left = e.lifetime > 0 ? 1 - p.age / e.lifetime : 0;
            item.tint.a *= std::clamp(left * 3, 0.0f, 1.0f);
        }
    }

    const SpriteCatalogue& sprites_;
    Space world_space_;
    int sparkle_ = -1;
    std::vector<DrawItem> items_;
    std::vector<Key> keys_;
    CanvasAbove canvases_;
    bool every_ = false;
};

}  // namespace

const Canvas* screen_canvas_of(const Object& o) {
    const World& world = world_of(o);
    for (const Object* p = &o; p; p = world.parent_of(*p))
        if (auto* c = first_with_role<Canvas>(*p, DrawRole::canvas)) return c->screen_space ? c : nullptr;
    return nullptr;
}

DrawList collect_draw_list(const World& world, const SpriteCatalogue& sprites) {
    Collector collect(world, sprites);
    std::size_t most = 0;
    world.for_each_in_tree_order([&](Object& o) {
        most += o.components().size();
        for (auto& c : o.components())
            if (c->type().draws == DrawRole::particles) most += static_cast<const ParticleEmitter*>(c.get())->particles().size();
    });
    collect.reserve(most);
    world.for_each_active_with_depth([&](Object& o, int depth) { collect.visit(o, depth); });
    DrawList list = collect.finish();
    list.scene_load = world.load_generation();
    return list;
}

DrawList collect_every_picture(const World& world, const SpriteCatalogue& sprites) {
    Collector collect(world, sprites);
    collect.every_picture();
    world.for_each_with_depth([&](Object& o, int depth) { collect.visit(o, depth); });
    DrawList list = collect.finish();
    // A template is built where its file puts it, but copies of one are often put on a canvas,
    // whose units are far smaller than the world's: one that would be far larger than the
    // screen is made at its natural size instead.
    for (DrawItem& d : list.items)
        if ((std::abs(d.width) > 2 * kScreenW || std::abs(d.height) > 2 * kScreenH) && d.sprite >= 0 && d.sprite < sprites.count()) {
            d.width = static_cast<float>(sprites.info(d.sprite).width);
            d.height = static_cast<float>(sprites.info(d.sprite).height);
        }
    // One item a picture and size is enough.
    std::erase_if(list.items, [seen = std::set<std::tuple<int, float, float>>()](const DrawItem& d) mutable {
        return !seen.insert({d.sprite, std::abs(d.width), std::abs(d.height)}).second;
    });
    return list;
}

DrawList collect_draw_list_of(const World& world, const SpriteCatalogue& sprites, const std::vector<ObjectId>& roots) {
    Collector collect(world, sprites);
    std::vector<bool> under;  // by depth: at or below one of the roots
    world.for_each_active_with_depth([&](Object& o, int depth) {
        const std::size_t at = static_cast<std::size_t>(depth);
        under.resize(at + 1);
        under[at] = (at > 0 && under[at - 1]) || std::find(roots.begin(), roots.end(), o.id()) != roots.end();
        // Every object is visited, so the canvases above the roots still place what is below them.
        collect.visit(o, depth, under[at]);
    });
    return collect.finish();
}

}  // namespace fc::engine
