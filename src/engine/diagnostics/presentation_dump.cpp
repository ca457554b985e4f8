/*
 * Adds what objects show and play to a state dump as JSON, with the audio volume at the top level.
 * add_presentation_parts hands the dump two callbacks, and object_part writes keys just for the
 * components an object has.
 */
#include "engine/diagnostics/presentation_dump.h"

#include "platform/particles.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace fc::engine {

static void object_part(const Object& o, nlohmann::json& e) {
    if (auto* r = o.get<SpriteRenderer>()) {
        e["sprite"] = r->sprite.name;
        e["order"] = r->order;
    }
    if (auto* i = o.get<UIImage>()) {
        // The first component to write a shared key keeps it: with a renderer at order 3 and an
        // image at 7, "order" stays 3.
        if (!e.contains("sprite")) e["sprite"] = i->sprite.name;
        if (!e.contains("order")) e["order"] = i->order;
        e["fill"] = i->fill();
        e["opacity"] = i->tint.a;
    }
    if (auto* t = o.get<Text>()) {
        e["text"] = t->text;
        if (!e.contains("order")) e["order"] = t->order;
    }
    if (auto* p = o.get<ParticleEmitter>()) {
        e["emitting"] = p->is_emitting();
        e["particles"] = p->alive_count();
        if (!e.contains("order")) e["order"] = p->order;
    }
    if (auto* b = o.get<SpriteButton>())
        e["button"] = b->enabled;
    else if (auto* u = o.get<UIButton>())
        e["button"] = u->enabled;
    if (auto* a = o.get<AudioSource>()) e["playing"] = a->is_playing();
}

void add_presentation_parts(StateDump& dump, const AudioSystem& audio) {
    dump.add_object_part(object_part);
    // Captured by reference, so audio must outlive any use of this callback.
    dump.add_top_part([&audio](nlohmann::json& d) { d["volume"] = audio.volume(); });
}

}  // namespace fc::engine
