#pragma once
// The one table per component class: its public fields, operations and timed sequences by
// the names that scene files, buttons and scripts use.
//
//   static void describe(Table<SceneSwitch>& t) {
//       t.field("time", &SceneSwitch::time).op("Switch", &SceneSwitch::Switch);
//   }
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/assets.h"
#include "platform/scene.h"

namespace fc {

// How scene files set one kind of field: checked, read and copied by the scene layer, which
// holds one row per field type (src/engine/tree/field_kinds.cpp).
struct FieldKind;
template <class V>
const FieldKind& field_kind();       // NOTE: a type without a row fails to link
const FieldKind& enum_field_kind();  // every enum, stored as int, set by value name

struct FieldSlot {
    std::string name;
    const FieldKind* kind;
    std::function<void*(Component&)> address;  // points at the member; kind says its type
    std::vector<std::string> enum_names;       // for enums: the name of each value, from 0
    // For a list of pictures one of which the play state has already picked (the glass chosen
    // in an earlier step): the entry it picks, from 0. Only that one can show, so only that one
    // is made ahead. Empty for every other field.
    std::function<int()> picked;
};

struct OperationSlot {
    std::string name;
    bool takes_int;
    std::function<void(Component&, int)> call;
};

struct SequenceSlot {
    std::string name;
    bool takes_int;
    std::function<Sequence(Component&, int)> make;
};

struct ComponentTable {
    std::vector<FieldSlot> fields;
    std::vector<OperationSlot> operations;
    std::vector<SequenceSlot> sequences;
    const FieldSlot* field(std::string_view name) const;
    const OperationSlot* operation(std::string_view name) const;
    const SequenceSlot* sequence(std::string_view name) const;
};

// The components a drawing device shows; the classes say which they are with a kDrawRole.
// Cameras and canvases draw nothing themselves but say where everything else lands.
enum class DrawRole { none, sprite_renderer, ui_image, text, particles, camera, canvas };

struct ComponentType {
    std::string name;
    ComponentTable table;
    std::function<std::unique_ptr<Component>()> make;
    bool per_frame = true;            // has first-frame or every-frame work: the frame loop only visits these
    DrawRole draws = DrawRole::none;  // what the draw list takes from it, without asking its class
    bool keeps_its_object = false;    // marks its object to live on across loads (a class's kKeepsItsObject)
};

// Enum fields are stored as int; an enum type takes part by offering
// `std::span<const std::string_view> enum_names(E)` next to its declaration.
template <class T>
class Table {
public:
    explicit Table(ComponentTable& table) : t_(table) {}

    template <class V>
    Table& field(std::string name, V T::*member) {
        if constexpr (std::is_enum_v<V>) {
            static_assert(sizeof(V) == sizeof(int), "enum fields must be int-sized");
            std::vector<std::string> names;
            for (auto n : enum_names(V{})) names.emplace_back(n);
            t_.fields.push_back({std::move(name), &enum_field_kind(), address_of(member), std::move(names), {}});
        } else {
            t_.fields.push_back({std::move(name), &field_kind<V>(), address_of(member), {}, {}});
        }
        return *this;
    }

    // The field just named is a list of pictures of which `pick` says the one the play state has
    // picked (see FieldSlot::picked).
    Table& picked_by(std::function<int()> pick) {
        t_.fields.back().picked = std::move(pick);
        return *this;
    }

    Table& op(std::string name, void (T::*f)()) {
        t_.operations.push_back({std::move(name), false, [f](Component& c, int) { (static_cast<T&>(c).*f)(); }});
        return *this;
    }
    Table& op(std::string name, void (T::*f)(int)) {
        t_.operations.push_back({std::move(name), true, [f](Component& c, int a) { (static_cast<T&>(c).*f)(a); }});
        return *this;
    }
    Table& sequence(std::string name, Sequence (T::*f)()) {
        t_.sequences.push_back({std::move(name), false, [f](Component& c, int) { return (static_cast<T&>(c).*f)(); }});
        return *this;
    }
    Table& sequence(std::string name, Sequence (T::*f)(int)) {
        t_.sequences.push_back({std::move(name), true, [f](Component& c, int a) { return (static_cast<T&>(c).*f)(a); }});
        return *this;
    }

private:
    template <class V>
    static std::function<void*(Component&)> address_of(V T::*member) {
        return [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
    }
    ComponentTable& t_;
};

// Builds the type entry of a component class from its describe() table.
template <class T>
ComponentType component_type(std::string name) {
    ComponentType type{std::move(name), {}, [] { return std::unique_ptr<Component>(new T()); }};
    if constexpr (requires { T::kDrawRole; }) type.draws = T::kDrawRole;
    if constexpr (requires { T::kKeepsItsObject; }) type.keeps_its_object = T::kKeepsItsObject;
    // A class that overrides neither names the base's own members here.
    type.per_frame = !std::is_same_v<decltype(&T::first_frame), void (Component::*)()> ||
                     !std::is_same_v<decltype(&T::every_frame), void (Component::*)()>;
    Table<T> table(type.table);
    T::describe(table);
    return type;
}

}  // namespace fc
