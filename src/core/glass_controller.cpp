#include "core/glass_controller.h"

#include <map>
#include <string>

#include "platform/scenes.h"

namespace fc {

namespace {

// The kept object of each name. Inactive ones are found here too, which a find by name misses.
std::map<std::string, ObjectRef>& kept_by_name() {
    static std::map<std::string, ObjectRef> kept;
    return kept;
}

}  // namespace

void Glass_Controller::first_frame() {
    ObjectRef& earlier = kept_by_name()[self().name()];
    if (Object* o = earlier.get(); o && o != &self() && o->kept_across_loads() && o->name() == self().name() && o->get<Glass_Controller>())
        destroy(earlier);
    earlier = self().ref();
    scene_ = current_scene_index();
    self().keep_across_loads();
}

void Glass_Controller::every_frame() {
    const int now = current_scene_index();
    if (now != scene_ && now != scene_ + 1) destroy(self().ref());
}

}  // namespace fc
