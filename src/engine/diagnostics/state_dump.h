#pragma once
// State dumps: the whole visible state of a run as JSON, for scripts, tests and people.
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/tree/world.h"

namespace fc::engine {

class StateDump {
public:
    using ObjectPart = std::function<void(const Object&, nlohmann::json&)>;
    using TopPart = std::function<void(nlohmann::json&)>;
    void add_object_part(ObjectPart part) { object_parts_.push_back(std::move(part)); }  // e.g. sprite, order
    void add_top_part(TopPart part) { top_parts_.push_back(std::move(part)); }           // e.g. play, volume
    nlohmann::json dump(const World& world) const;

private:
    std::vector<ObjectPart> object_parts_;
    std::vector<TopPart> top_parts_;
};

// Reads a value out of a dump by an expect path ("scene", "object.Next.world.0", ...);
// null when the path names nothing.
nlohmann::json value_at(const nlohmann::json& dump, const std::string& path, const std::string& rest_of_line);

}  // namespace fc::engine
