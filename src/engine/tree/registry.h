#pragma once
// Every component class the scene files may name, by its type name.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/component_table.h"

namespace fc::engine {

class Registry {
public:
    template <class T>
    void add(std::string name) {
        auto type = std::make_unique<ComponentType>(component_type<T>(name));
        types_[std::move(name)] = std::move(type);
    }
    const ComponentType* find(std::string_view name) const;
    const std::map<std::string, std::unique_ptr<ComponentType>, std::less<>>& types() const { return types_; }

private:
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
};

}  // namespace fc::engine
