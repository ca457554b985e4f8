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

enum class FieldKind { Int, Float, Bool, Text, Vec2, Vec2List, Vec3, Color, ColorList, Object, ObjectList, Template, Sprite, SpriteList, Enum };

struct FieldSlot {
    std::string name;
    FieldKind kind;
    std::function<void*(Component&)> address;  // points at the member; kind says its type
    std::vector<std::string> enum_names;       // for Enum: the name of each value, from 0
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

struct ComponentType {
    std::string name;
    ComponentTable table;
    std::function<std::unique_ptr<Component>()> make;
};

template <class V> struct FieldKindOf;
template <> struct FieldKindOf<int> { static constexpr FieldKind kind = FieldKind::Int; };
template <> struct FieldKindOf<float> { static constexpr FieldKind kind = FieldKind::Float; };
template <> struct FieldKindOf<bool> { static constexpr FieldKind kind = FieldKind::Bool; };
template <> struct FieldKindOf<std::string> { static constexpr FieldKind kind = FieldKind::Text; };
template <> struct FieldKindOf<Vec2> { static constexpr FieldKind kind = FieldKind::Vec2; };
template <> struct FieldKindOf<List<Vec2>> { static constexpr FieldKind kind = FieldKind::Vec2List; };
template <> struct FieldKindOf<Vec3> { static constexpr FieldKind kind = FieldKind::Vec3; };
template <> struct FieldKindOf<Color> { static constexpr FieldKind kind = FieldKind::Color; };
template <> struct FieldKindOf<List<Color>> { static constexpr FieldKind kind = FieldKind::ColorList; };
template <> struct FieldKindOf<ObjectRef> { static constexpr FieldKind kind = FieldKind::Object; };
template <> struct FieldKindOf<List<ObjectRef>> { static constexpr FieldKind kind = FieldKind::ObjectList; };
template <> struct FieldKindOf<Template> { static constexpr FieldKind kind = FieldKind::Template; };
template <> struct FieldKindOf<Sprite> { static constexpr FieldKind kind = FieldKind::Sprite; };
template <> struct FieldKindOf<List<Sprite>> { static constexpr FieldKind kind = FieldKind::SpriteList; };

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
            t_.fields.push_back({std::move(name), FieldKind::Enum, address_of(member), std::move(names)});
        } else {
            t_.fields.push_back({std::move(name), FieldKindOf<V>::kind, address_of(member), {}});
        }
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
    Table<T> table(type.table);
    T::describe(table);
    return type;
}

}  // namespace fc
