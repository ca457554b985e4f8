// The platform calls of the game that name no object, answered by the world the engine bound
// when it entered game code.
#include "engine/grown_ups_gate/parental_gate.h"
#include "engine/photos/photo_album.h"
#include "engine/services/settings_store.h"
#include "engine/tree/world.h"
#include "platform/ads.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/photo.h"
#include "platform/run_record.h"
#include "platform/scenes.h"
#include "platform/settings.h"

namespace fc {

using engine::World;

// Looked up anew on each call, so no world is held between calls.
static World& world() { return engine::Binding::world(); }
static engine::Services& services() { return world().services(); }

// The view is copied into a string of the log's own, so the caller's text need not outlive the
// call.
void log_info(std::string_view text) { services().log().add(engine::LogLevel::info, std::string(text)); }
void log_error(std::string_view text) { services().log().add(engine::LogLevel::error, std::string(text)); }

ObjectRef find(std::string_view name) { return world().find(name); }
// The pointer is to this call's own parameter, good only until copy_template returns; null in the
// next overload means the caller gave no point.
ObjectRef copy(const Template& t, Vec3 world_point) { return world().copy_template(t, &world_point); }
ObjectRef copy(const Template& t) { return world().copy_template(t, nullptr); }
ObjectRef copy(const Object& original) { return world().copy_object(original); }
// A reference that no longer yields an object is passed over silently.
void destroy(const ObjectRef& object) {
    if (Object* o = object.get()) o->destroy();
}

// Takes each object whose name matches exactly, not just the first. They go to destroy_later
// because the callback runs while the tree is still being walked.
void destroy_every(std::string_view name) {
    World& w = world();
    w.for_each_in_tree_order([&](Object& o) {
        if (o.name() == name) w.destroy_later(o);
    });
}

void load_scene(std::string_view name) { world().request_load(name); }
void load_scene(int build_index) { world().request_load(build_index); }
int current_scene_index() { return world().current_index(); }
std::string current_scene_name() { return world().current_name(); }

float frame_time() { return world().frame_time(); }
float game_time() { return static_cast<float>(world().game_time()); }
float time_scale() { return world().time_scale(); }
void set_time_scale(float scale) { world().set_time_scale(scale); }

namespace run {
// The record belongs to the current run: Services::start_new_run drops the whole set, so a
// reference kept across it dangles. Ask again instead of storing it.
Record& find_or_make(std::type_index kind, MakeRecord make) { return services().run_records().find_or_make(kind, make); }
}  // namespace run

namespace settings {
// A key never written reads as 0, the same as a stored 0.
int read_int(std::string_view key) { return services().settings().read_int(key); }
void write_int(std::string_view key, int value) { services().settings().write_int(key, value); }
}  // namespace settings

namespace app {
// Goes through ask_to_open, not straight to Services::open_address, which would hand the address
// to the device at once.
void open_address(std::string_view address) { engine::ask_to_open(world(), std::string(address)); }
void open_address(std::string_view address, std::function<void()> before) {
    engine::ask_to_open(world(), std::string(address), std::move(before));
}
// Only sets a flag, so control comes back and the caller's remaining code still runs.
void quit() { services().quit(); }
std::string package_identifier() { return services().package_identifier(); }
int screen_width() { return services().device().screen_width(); }
int screen_height() { return services().device().screen_height(); }
// Draws from the one generator in Services, so each call moves on the sequence that seed()
// started.
float random_range(float low, float high) { return services().random_range(low, high); }
}  // namespace app

namespace photo {
// Returns an empty string, with an error in the log, when the world has no album.
std::string take(const std::vector<ObjectRef>& subjects) {
    World& w = world();
    auto* album = w.system<engine::PhotoAlbum>();
    if (!album) {
        w.services().log().add(engine::LogLevel::error, "photo not taken: this run keeps no photos");
        return {};
    }
    std::vector<ObjectId> ids;
    // Empty references are left out and the order is kept: three subjects with one unset give two
    // ids. The album is asked even when no id remains.
    for (const ObjectRef& s : subjects)
        if (s) ids.push_back(s.id());
    return album->take(ids);
}
}  // namespace photo

namespace ads {
void initialise(std::string_view game_id, bool test_mode) {
    // The only service this build knows records the start in the log.
    services().log().add(engine::LogLevel::info,
                         "video ads initialised: id \"" + std::string(game_id) + "\", test mode " + (test_mode ? "on" : "off"));
}
}  // namespace ads

}  // namespace fc
