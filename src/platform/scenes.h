#pragma once
// The scene build list, finding objects and copying templates.
#include <string>
#include <string_view>

#include "platform/assets.h"
#include "platform/scene.h"

namespace fc {

ObjectRef find(std::string_view name);                // first active object of that exact name, or empty
ObjectRef copy(const Template& t, Vec3 world_point);  // at that world point, no rotation
ObjectRef copy(const Template& t);                    // at the template's own place and rotation
ObjectRef copy(const Object& original);               // a live object, at its own place
void destroy(const ObjectRef& object);                // at the end of the frame; empty refs are ignored
void destroy_every(std::string_view name);            // every object of that exact name, active or not

void load_scene(std::string_view name);  // at the end of the frame; letter case ignored
void load_scene(int build_index);        // at the end of the frame
int current_scene_index();
std::string current_scene_name();

}  // namespace fc
