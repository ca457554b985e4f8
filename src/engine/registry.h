/*
 * Keeps one description per registered component name, indexed by that name and by its C++ class.
 */
#pragma once
// Every component class the scene files may name, by its type name.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/component_table.h"

namespace fc::engine {

class Registry {
public:
    template <class T>
    void add(std::string name) {
        auto type = std::make_unique<ComponentType>(component_type<T>(name));
        // Taken before the move below empties `type`; the description itself stays at the same
        // address.
        by_class_[std::type_index(typeid(T))] = type.get();
        types_[std::move(name)] = std::move(type);
    }
    const ComponentType* find(std::string_view name) const;
    const std::map<std::string, std::unique_ptr<ComponentType>, std::less<>>& types() const { return types_; }

private:
    // Owns what `by_class_` points to; std::less<> allows lookup by string_view without building a
    // string.
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
    std::map<std::type_index, const ComponentType*> by_class_;
};

}  // namespace fc::engine
