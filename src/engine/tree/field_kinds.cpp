/*
 * Builds one FieldKind row of plain function pointers per field type, so callers can check, read
 * and copy a field through a void pointer without knowing its type. Kind<V> holds the typed work,
 * row() wraps it in captureless lambdas, and the macro at the end binds the rows to field_kind for
 * V and List<V>. List kinds pass each entry to the kind of V, so lone values and list entries
 * follow the same rules. A failed check throws BadFieldValue; the reads then index and convert
 * without testing again.
 */
#include "engine/tree/field_kinds.h"

#include "engine/scene_data/asset_reader.h"
#include "engine/scene_data/json_numbers.h"

#include <algorithm>
#include <cctype>

namespace fc::engine {

using nlohmann::json;

// The words come from the slot's kind, not from the Kind whose check failed. A bad entry in a
// List<bool> field is therefore reported as "must be a list of true or false values".
void FieldCheck::wrong() { fail("must be " + slot.kind->words); }

namespace {

bool is_hex_colour(const json& v) {
    if (!v.is_string()) return false;
    auto s = v.get<std::string>();
    // The lengths count the '#': 7 is "#RRGGBB", 9 adds two digits of alpha.
    if (s.size() != 7 && s.size() != 9) return false;
    return s[0] == '#' && std::all_of(s.begin() + 1, s.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// A name that may be left out: null reads as empty.
bool named(const json& v, FieldCheck& at) {
    // False tells the caller there is nothing to look up. True promises a string, since any other
    // type has thrown by then; an empty string still counts as a name and goes on to the caller's
    // own test.
    if (v.is_null()) return false;
    if (!v.is_string()) at.wrong();
    return true;
}

// One row per field type: words for error lines, check, read and (where a plain copy is
// wrong) copy. Values reach read() only after check() has passed them.
template <class V>
struct Kind;

// For values that hold no object id to redirect, so the map from originals to copies is ignored.
template <class V>
struct PlainCopy {
    static V copy(const V& v, const CopyMap&) { return v; }
};

template <>
struct Kind<int> : PlainCopy<int> {
    static constexpr const char* words = "a whole number from -2147483648 to 2147483647";
    static constexpr const char* plural = "whole numbers from -2147483648 to 2147483647";
    static void check(const json& v, FieldCheck& at) {
        // The range must be settled here, because get<int>() in read() casts without complaint and
        // would cut a larger number down.
        if (!fits_int(v)) at.wrong();
    }
    static int read(const json& v, FieldRead&) { return v.get<int>(); }
};

template <>
struct Kind<float> : PlainCopy<float> {
    static constexpr const char* words = "a number from -3.4e38 to 3.4e38";
    static constexpr const char* plural = "numbers from -3.4e38 to 3.4e38";
    static void check(const json& v, FieldCheck& at) {
        if (!fits_float(v)) at.wrong();
    }
    static float read(const json& v, FieldRead&) { return v.get<float>(); }
};

template <>
struct Kind<bool> : PlainCopy<bool> {
    static constexpr const char* words = "true or false";
    static constexpr const char* plural = "true or false values";
    static void check(const json& v, FieldCheck& at) {
        // Only real JSON booleans pass: 0, 1 and a quoted "true" are refused.
        if (!v.is_boolean()) at.wrong();
    }
    static bool read(const json& v, FieldRead&) { return v.get<bool>(); }
};

template <>
struct Kind<std::string> : PlainCopy<std::string> {
    static constexpr const char* words = "a text";
    static constexpr const char* plural = "texts";
    static void check(const json& v, FieldCheck& at) {
        // Null is refused here, unlike in the kinds that go through named(): a text left empty has
        // to be written as "".
        if (!v.is_string()) at.wrong();
    }
    static std::string read(const json& v, FieldRead&) { return v.get<std::string>(); }
};

template <>
struct Kind<Vec2> : PlainCopy<Vec2> {
    static constexpr const char* words = "a list of 2 numbers";
    static constexpr const char* plural = "lists of 2 numbers";
    static void check(const json& v, FieldCheck& at) {
        if (!is_number_list(v, 2, 2)) at.wrong();
    }
    // Indexing a const json array past its end is undefined, so this relies on check() having
    // fixed the length.
    static Vec2 read(const json& v, FieldRead&) { return {v[0].get<float>(), v[1].get<float>()}; }
};

template <>
struct Kind<Vec3> : PlainCopy<Vec3> {
    static constexpr const char* words = "a list of 2 or 3 numbers";
    static constexpr const char* plural = "lists of 2 or 3 numbers";
    static void check(const json& v, FieldCheck& at) {
        if (!is_number_list(v, 2, 3)) at.wrong();
    }
    // A missing third number becomes 0: [4, 5] reads as {4, 5, 0}.
    static Vec3 read(const json& v, FieldRead&) { return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f}; }
};

template <>
struct Kind<Color> : PlainCopy<Color> {
    static constexpr const char* words = "a colour (\"#RRGGBB\" or a list of 3 or 4 numbers)";
    static constexpr const char* plural = "colours (\"#RRGGBB\" or a list of 3 or 4 numbers)";
    static void check(const json& v, FieldCheck& at) {
        if (!is_number_list(v, 3, 4) && !is_hex_colour(v)) at.wrong();
    }
    static Color read(const json& v, FieldRead&) {
        if (v.is_string()) {
            auto s = v.get<std::string>();
            // Takes the two hex digits at an offset and scales them to 0..1. For "#FF8000",
            // byte(1) is 255/255 = 1, byte(3) is 128/255, about 0.502, and byte(5) is 0; with no
            // fourth pair the alpha is 1. std::stoi cannot throw here, as check() allowed hex
            // digits only.
            auto byte = [&](std::size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
            return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
        }
        // List entries are taken as written, with no division by 255, so full red is [1, 0, 0].
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() > 3 ? v[3].get<float>() : 1.0f};
    }
};

// The one kind here with its own remapping copy instead of PlainCopy; List<ObjectRef> reaches it
// entry by entry.
template <>
struct Kind<ObjectRef> {
    static constexpr const char* words = "an object name";
    static constexpr const char* plural = "object names";
    static void check(const json& v, FieldCheck& at) {
        if (named(v, at)) at.refer(v.get<std::string>(), false);
    }
    static ObjectRef read(const json& v, FieldRead& from) { return v.is_null() ? ObjectRef{} : from.object(v.get<std::string>()); }
    static ObjectRef copy(const ObjectRef& r, const CopyMap& copies) {
        // A reference to an object inside the copied tree moves to that object's copy; one to an
        // object outside it stays as it was. With 5 -> 12 in the map, a reference to 5 becomes 12
        // and one to 3 stays 3. The what() text is kept, so a later Fault still names the object
        // as the scene did.
        auto it = copies.find(r.id());
        return it == copies.end() ? r : ObjectRef(it->second, r.what());
    }
};

// A sprite is a picture's name, or, in a collection the game switches by name, an entry that
// gives one of our pictures the name the game asks for: {"name": "handle", "sprite": "flavour_lever"}.
template <>
struct Kind<Sprite> : PlainCopy<Sprite> {
    static constexpr const char* words = "a sprite name";
    static constexpr const char* plural = "sprite names or {\"name\", \"sprite\"} entries";
    static void check(const json& v, FieldCheck& at) {
        if (v.is_object()) {
            // A misspelt key is refused rather than ignored.
            for (auto& [key, _] : v.items())
                if (key != "name" && key != "sprite") at.fail("unknown key \"" + key + "\" in a sprite entry");
            // The order matters: contains() has to come before v["name"], because looking up a
            // missing key in a const json object is undefined.
            if (!v.contains("name") || !v["name"].is_string() || v["name"].get<std::string>().empty() || !v.contains("sprite"))
                at.fail("a sprite entry needs a \"name\" and a \"sprite\"");
            // The inner value goes through the whole check again, so it may be a picture's name,
            // null, or another entry.
            return check(v["sprite"], at);
        }
        if (named(v, at) && !at.sprite_known(v.get<std::string>())) at.fail("unknown sprite \"" + v.get<std::string>() + "\"");
    }
    static Sprite read(const json& v, FieldRead& from) {
        if (v.is_object()) {
            // The picture is fetched first and its name replaced afterwards, so "flavour_lever"
            // comes back called "handle". In nested entries the outermost name wins, being written
            // last.
            Sprite s = read(v["sprite"], from);
            s.name = v["name"].get<std::string>();
            return s;
        }
        return v.is_null() ? Sprite{} : from.sprite(v.get<std::string>());
    }
};

template <>
struct Kind<Template> : PlainCopy<Template> {
    static constexpr const char* words = "a template name";
    static constexpr const char* plural = "template names";
    static void check(const json& v, FieldCheck& at) {
        // The true marks the name as a template's, where ObjectRef passes false for an object's.
        if (named(v, at)) at.refer(v.get<std::string>(), true);
    }
    static Template read(const json& v, FieldRead& from) { return v.is_null() ? Template{} : from.template_named(v.get<std::string>()); }
};

template <>
struct Kind<AudioClip> : PlainCopy<AudioClip> {
    static constexpr const char* words = "a sound file under the assets folder (\"sound/click.wav\")";
    static constexpr const char* plural = "sound files under the assets folder (\"sound/click.wav\")";
    static void check(const json& v, FieldCheck& at) {
        // Null means no clip, so neither the path test nor the file test applies.
        if (!named(v, at)) return;
        const std::string path = v.get<std::string>();
        // Clips are read from the assets folder, so a path may not leave it.
        if (!is_asset_path(path)) at.wrong();
        // Asked only about paths that passed the test above; its answer is used as the error text.
        if (auto fault = at.sound_fault(path); !fault.empty()) at.fail(fault);
    }
    static AudioClip read(const json& v, FieldRead&) { return v.is_null() ? AudioClip{} : AudioClip{v.get<std::string>()}; }
};

template <class V>
struct Kind<List<V>> {
    // Uses the entry's plural, which is why every Kind needs one: List<Vec2> gives "a list of
    // lists of 2 numbers".
    static inline const std::string words = std::string("a list of ") + Kind<V>::plural;
    static inline const std::string plural = std::string("lists of ") + Kind<V>::plural;
    static void check(const json& v, FieldCheck& at) {
        if (!v.is_array()) at.wrong();
        // An empty list passes. Null entries pass wherever V takes null, and read() keeps them as
        // empty values, so later entries hold their positions.
        for (auto& e : v) Kind<V>::check(e, at);
    }
    static List<V> read(const json& v, FieldRead& from) {
        List<V> out;
        for (auto& e : v) out.push_back(Kind<V>::read(e, from));
        return out;
    }
    static List<V> copy(const List<V>& list, const CopyMap& copies) {
        List<V> out;
        // Copying the list whole would leave its object references pointing at the originals.
        for (const auto& e : list) out.push_back(Kind<V>::copy(e, copies));
        return out;
    }
};

// Enums are stored as int and written by value name (or by number).
struct EnumKind : PlainCopy<int> {
    static constexpr const char* words = "one of the value names";
    static constexpr const char* plural = "value names";
    static void check(const json& v, FieldCheck& at) {
        const auto& names = at.slot.enum_names;
        if (v.is_number_integer()) {
            // Comparing as long long keeps a large number from being cut into range. With six
            // names, 0 to 5 pass.
            if (v.get<long long>() < 0 || v.get<long long>() >= static_cast<long long>(names.size())) at.wrong();
        } else if (!v.is_string() || std::find(names.begin(), names.end(), v.get<std::string>()) == names.end()) {
            std::string list;
            for (auto& e : names) list += (list.empty() ? "" : ", ") + e;
            at.fail("must be one of: " + list);
        }
    }
    static int read(const json& v, FieldRead& from) {
        if (v.is_number_integer()) return v.get<int>();
        const auto& names = from.slot.enum_names;
        // The stored value is the name's place in the list, so enum_names() must follow the
        // enumerators in order from 0: with "bob", "spin", "pulse", the text "pulse" gives 2. The
        // search cannot miss, as check() has already found the name.
        return static_cast<int>(std::find(names.begin(), names.end(), v.get<std::string>()) - names.begin());
    }
};

// V must be exactly the type of the field behind the void pointer, because the lambdas cast to it
// unchecked.
template <class K, class V>
const FieldKind& row() {
    // One static per K and V, built on the first call, so the returned reference stays valid and
    // callers may keep it.
    static const FieldKind kind{
        K::words,
        K::plural,
        [](const json& v, FieldCheck& at) { K::check(v, at); },
        [](const json& v, void* field, FieldRead& from) { *static_cast<V*>(field) = K::read(v, from); },
        [](void* to, const void* from, const CopyMap& copies) { *static_cast<V*>(to) = K::copy(*static_cast<const V*>(from), copies); },
    };
    return kind;
}

}  // namespace
}  // namespace fc::engine

namespace fc {

// One row serves every enum type, since the value names come from the slot at each call.
const FieldKind& enum_field_kind() { return engine::row<engine::EnumKind, int>(); }

// The field types components may list, each alone and as a list.
#define FC_FIELD_KIND(V)                                      \
    template <>                                               \
    const FieldKind& field_kind<V>() {                        \
        return engine::row<engine::Kind<V>, V>();             \
    }                                                         \
    template <>                                               \
    const FieldKind& field_kind<List<V>>() {                  \
        return engine::row<engine::Kind<List<V>>, List<V>>(); \
    }
// Each line needs a Kind<V> above and yields the list form as well.
FC_FIELD_KIND(int)
FC_FIELD_KIND(float)
FC_FIELD_KIND(bool)
FC_FIELD_KIND(std::string)
FC_FIELD_KIND(Vec2)
FC_FIELD_KIND(Vec3)
FC_FIELD_KIND(Color)
FC_FIELD_KIND(ObjectRef)
FC_FIELD_KIND(Sprite)
FC_FIELD_KIND(Template)
FC_FIELD_KIND(AudioClip)
#undef FC_FIELD_KIND

}  // namespace fc
