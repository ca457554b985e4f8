/*
 * Lets the browser drive the game: the callbacks set here share one raw pointer to the run, which
 * therefore has to outlive this call.
 */
#include <string>

#include "app/host.h"
#include "device/sdl/web/page.h"

namespace fc {

int host_run(std::unique_ptr<WindowRun> run) {
    WindowRun* r = run.release();  // the page keeps it until it is closed
    r->window->let_host_pace();
    device::page::set_state_source([r] { return r->game->state().dump(); });
    device::page::set_point_source([r](const std::string& name) -> std::optional<std::pair<float, float>> {
        ObjectRef o = r->game->world().find(name);
        if (!o) return std::nullopt;
        const Vec2 at = r->game->input().object_screen_point(*o);
        return std::pair{at.x, at.y};
    });
    device::page::set_scene_source([r] { return r->game->world().current_index(); });
    // The values as last kept; a frame that leaves them equal skips keep_settings.
    auto written = r->game->settings().values();
    // Photos already in the list are not offered: with 2 there at the start, the third is the
    // first download.
    std::size_t offered = r->game->photos().size();
    device::page::run_frames([r, written, offered]() mutable {
        if (!r->game->frame()) return false;
        if (r->game->settings().values() != written) {
            written = r->game->settings().values();
            device::page::keep_settings();
        }
        for (const auto& photos = r->game->photos(); offered < photos.size(); ++offered) device::page::offer_download(photos[offered]);
        return true;
    });
    return 0;
}

bool host_starts_beside_window() { return false; }

}  // namespace fc
