#include "device/sdl/web/page.h"

#include <SDL.h>
#include <emscripten.h>

namespace fc::device::page {

namespace {

std::function<bool()> frame_step;
std::function<std::string()> state_source;
std::string state_text;
PointSource point_source;
std::function<int()> scene_source;
std::string point_text;
int back_up_in = 0;  // frames until the back key pressed by the page is let go

void press_key(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    e.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&e);
}

void one_frame(void*) {
    if (back_up_in > 0 && --back_up_in == 0) press_key(SDL_KEYUP);
    if (frame_step()) return;
    emscripten_cancel_main_loop();
    EM_ASM(Module.frostcupEnded && Module.frostcupEnded());
}

}  // namespace

void run_frames(std::function<bool()> frame) {
    frame_step = std::move(frame);
    // 0: at the browser's own frame rate; no infinite loop: main returns and the page runs on.
    emscripten_set_main_loop_arg(one_frame, nullptr, 0, false);
}

void keep_settings() { EM_ASM(Module.frostcupKeepSettings && Module.frostcupKeepSettings()); }

void offer_download(const std::string& file) {
    EM_ASM({ Module.frostcupDownload&& Module.frostcupDownload(UTF8ToString($0)); }, file.c_str());
}

void set_state_source(std::function<std::string()> dump) { state_source = std::move(dump); }

void set_point_source(PointSource where) { point_source = std::move(where); }

void set_scene_source(std::function<int()> scene) { scene_source = std::move(scene); }

}  // namespace fc::device::page

// What page.js calls.
extern "C" {

// The state dump the scripts' `dump` writes, as JSON text; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* frostcup_state() {
    using namespace fc::device::page;
    state_text = state_source ? state_source() : std::string("{}");
    return state_text.c_str();
}

// The index of the scene that plays, -1 before the first: cheap enough for every frame.
EMSCRIPTEN_KEEPALIVE int frostcup_scene() {
    using namespace fc::device::page;
    return scene_source ? scene_source() : -1;
}

// "X Y" of the named active object's collider centre on the reference screen; "" when none.
EMSCRIPTEN_KEEPALIVE const char* frostcup_point(const char* name) {
    using namespace fc::device::page;
    const auto at = point_source ? point_source(name) : std::nullopt;
    point_text = at ? std::to_string(at->first) + " " + std::to_string(at->second) : std::string();
    return point_text.c_str();
}

// The browser's back button: the back key, pressed now and let go two frames later.
EMSCRIPTEN_KEEPALIVE void frostcup_back() {
    using namespace fc::device::page;
    if (back_up_in > 0) return;
    press_key(SDL_KEYDOWN);
    back_up_in = 2;
}
}
