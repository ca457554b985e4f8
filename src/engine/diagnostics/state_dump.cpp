/*
 * Writes the state of a world into one JSON value and looks single values up in it by dotted path.
 * dump fills in the engine's own fields, then hands each object's entry, and at the end the whole
 * dump, to the parts registered beforehand. value_at works on the finished JSON alone: a few paths
 * have a meaning of their own, and the others are followed key by key. A path that leads nowhere
 * gives null, except where a fixed default stands in.
 */
#include "engine/diagnostics/state_dump.h"

#include <charconv>

#include "engine/services/settings_store.h"
#include "engine/systems/input_system.h"

namespace fc::engine {

using nlohmann::json;

// An array, so a path picks an axis by number: "object.Next.local.1" is y.
static json vec(Vec3 v) { return json::array({v.x, v.y, v.z}); }

json StateDump::dump(const World& w) const {
    json d;
    d["frame"] = w.frame_count();
    d["time"] = w.game_time();
    d["scene"] = {{"name", w.current_name()}, {"index", w.current_index()}};
    d["settings"] = json::object();
    for (auto& [k, v] : w.services().settings().values()) d["settings"][k] = v;
    d["time_scale"] = w.time_scale();
    auto* input = w.system<InputSystem>();
    // Without an input system the cursor counts as visible.
    d["cursor_visible"] = input ? input->cursor_visible : true;
    d["opened"] = w.services().opened();
    d["log"] = json::array();
    for (auto& l : w.services().log().lines())
        d["log"].push_back({{"level", l.level == LogLevel::error ? "error" : "info"}, {"text", l.text}});
    d["quit"] = w.services().quit_requested();
    d["sequences"] = w.const_scheduler().running_sequences();
    d["delayed_calls"] = w.const_scheduler().pending_calls();
    json objects = json::array();
    w.for_each_in_tree_order([&](Object& o) {
        json e;
        e["name"] = o.name();
        Object* p = o.parent().get();
        e["parent"] = p ? json(p->name()) : json(nullptr);
        e["active"] = o.active();
        e["active_self"] = o.active_self();
        e["tag"] = o.tag();
        e["world"] = vec(o.position());
        e["local"] = vec(o.local_position());
        e["scale"] = vec(o.scale());
        e["rotation"] = vec(o.rotation());
        e["children"] = o.child_count();
        json types = json::array();
        for (auto& c : o.components()) types.push_back(std::string(c->type_name()));
        e["components"] = types;
        // An object with both kinds reports the Collider2D; one with neither has no "collider"
        // key, and its path reads as null.
        if (auto* c = o.get<Collider2D>())
            e["collider"] = c->enabled;
        else if (auto* b = o.get<BoxCollider>())
            e["collider"] = b->enabled;
        // Parts run after the built-in fields and write to the same entry, so a part that reuses a
        // key replaces its value.
        for (auto& part : object_parts_) part(o, e);
        objects.push_back(std::move(e));
    });
    d["objects"] = std::move(objects);
    // Runs last, when "objects" is already in place for a part to read.
    for (auto& part : top_parts_) part(d);
    return d;
}

// Names may repeat: the first active object wins, then the first inactive one, and null means no
// such name.
static json object_entry(const json& dump, const std::string& name) {
    const json* inactive = nullptr;
    for (auto& o : dump["objects"]) {
        if (o["name"] != name) continue;
        if (o["active"].get<bool>()) return o;
        if (!inactive) inactive = &o;
    }
    return inactive ? *inactive : json();
}

static json walk(json v, const std::string& rest) {
    std::size_t at = 0;
    while (at < rest.size() && !v.is_null()) {
        std::size_t dot = rest.find('.', at);
        std::string part = rest.substr(at, dot == std::string::npos ? std::string::npos : dot - at);
        at = dot == std::string::npos ? rest.size() : dot + 1;
        // A part made only of digits is an index if the value is an array; in an object the same
        // digits are a key. An index past the end, or too big to read, gives null.
        if (v.is_array() && !part.empty() && std::all_of(part.begin(), part.end(), ::isdigit)) {
            std::size_t i = 0;
            auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), i);
            v = ec == std::errc() && end == part.data() + part.size() && i < v.size() ? v[i] : json();
        } else if (v.is_object() && v.contains(part)) {
            // The json assignment takes its argument by value, so the child is copied before the
            // parent it sits in is replaced.
            v = v[part];
        } else {
            return json();
        }
    }
    return v;
}

json value_at(const json& d, const std::string& path, const std::string& rest_of_line) {
    auto after = [&](std::string_view prefix) { return path.substr(prefix.size()); };
    if (path == "scene") return d["scene"]["name"];
    if (path == "scene.index") return d["scene"]["index"];
    if (path == "opened.last") return d["opened"].empty() ? json("") : d["opened"].back();
    if (path == "opened.count") return d["opened"].size();
    // "photos" is not written by dump itself, so a dump without it counts as none.
    if (path == "photos.count") return d.contains("photos") ? d["photos"].size() : 0;
    if (path == "photos.last") return d.contains("photos") && !d["photos"].empty() ? d["photos"].back() : json("");
    if (path == "log.has") {
        for (auto& l : d["log"])
            if (l["text"] == rest_of_line) return true;
        return false;
    }
    if (path.starts_with("setting.")) {
        auto key = after("setting.");
        // A setting that was never stored reads as 0. The key is all that follows the prefix, dots
        // included.
        return d["settings"].contains(key) ? d["settings"][key] : json(0);
    }
    if (path.starts_with("count.")) {
        auto name = after("count.");
        int n = 0;
        // Inactive objects count too.
        for (auto& o : d["objects"]) n += o["name"] == name;
        return n;
    }
    if (path.starts_with("object.")) {
        // object.NAME.FIELD: names may hold dots, so try the longest name that exists.
        auto rest = after("object.");
        // For "object.A.B.world.0" the names "A.B.world", "A.B" and "A" are tried in turn; if
        // "A.B" exists, "world.0" is followed inside it. Stopping at dot 0 rules out an empty name
        // and keeps dot - 1 from wrapping.
        for (std::size_t dot = rest.rfind('.'); dot != std::string::npos && dot > 0; dot = rest.rfind('.', dot - 1)) {
            json entry = object_entry(d, rest.substr(0, dot));
            if (!entry.is_null()) return walk(entry, rest.substr(dot + 1));
        }
        return json();
    }
    return walk(d, path);
}

}  // namespace fc::engine
