#include "device/sdl/window_device.h"

#include <SDL.h>

#include <string_view>

#include <algorithm>
#include <set>

namespace fc::device {

std::unique_ptr<WindowDevice> WindowDevice::open(const std::string& title, bool fullscreen, std::string& error) {
    // Fingers are handled as fingers; a mouse never pretends to be one, nor a finger a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // NOTE: with no display SDL falls back to drawing nowhere; only a driver asked for by name may do that.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = "no display found";
        return nullptr;
    }
    std::unique_ptr<WindowDevice> d(new WindowDevice());
    d->title_ = title;
    d->fullscreen_ = fullscreen;
    return d;
}

namespace {
constexpr int kWindowWidth = 1280, kWindowHeight = 720;
}

bool WindowDevice::make_window(std::string& error) {
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // A GL renderer on a window made without GL throws that window away and makes it again (a
    // flicker, and a window about to vanish for whoever looks for it): the window is made for
    // GL from the start when the first renderer SDL will try draws with GL.
    SDL_RendererInfo first{};
    const bool gl = SDL_GetRenderDriverInfo(0, &first) == 0 && std::string_view(first.name).starts_with("opengl");
    if (gl)
        window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth, kWindowHeight,
                                   flags | SDL_WINDOW_OPENGL);
    if (!window_)
        window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth, kWindowHeight, flags);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        error = SDL_GetError();
        return false;
    }
    if (painter_) painter_->use_renderer(renderer_);
    if (fullscreen_) enter_fullscreen();  // so that F11 comes back to the 1280 x 720 window
    last_tick_ = SDL_GetPerformanceCounter();
    return true;
}

WindowDevice::~WindowDevice() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();  // also closes SDL's session-bus connection
}

void WindowDevice::open_address(const std::string& address) { SDL_OpenURL(address.c_str()); }

std::unique_ptr<Painter> WindowDevice::make_painter(const engine::SpriteCatalogue& sprites, const engine::AssetReader& assets,
                                                    std::string font) {
    auto painter = std::make_unique<Painter>(nullptr, sprites, assets, std::move(font));
    painter->rasterise_ahead();
    return painter;
}

void WindowDevice::show_pictures(std::unique_ptr<Painter> painter) {
    painter_ = std::move(painter);
    if (painter_ && renderer_) painter_->use_renderer(renderer_);
}

Letterbox WindowDevice::output_guess() const {
    int w = kWindowWidth, h = kWindowHeight;
    SDL_DisplayMode screen;
    if (renderer_)
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    else if (fullscreen_ && SDL_GetDesktopDisplayMode(0, &screen) == 0)
        w = screen.w, h = screen.h;
    return Letterbox::fit(static_cast<float>(w), static_cast<float>(h));
}

Vec2 WindowDevice::to_reference(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Letterbox::fit(static_cast<float>(w), static_cast<float>(h)).to_reference(x, y);
}

void WindowDevice::toggle_fullscreen() {
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        leave_fullscreen();
    else
        enter_fullscreen();
}

// NOTE: where no window manager carries out a full-screen request, SDL still takes the window
// for screen-sized and draws a screen's worth into the small window, cropped. An undecorated
// window is therefore given the screen's place and size first, and its own back afterwards,
// so that SDL and the window system agree on its size. A decorated one has a manager that
// does it all; moving it by hand would shift it by its frame at every return.
void WindowDevice::enter_fullscreen() {
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    int top = 0, left = 0, bottom = 0, right = 0;
    const bool framed = SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && (top || left || bottom || right);
    SDL_Rect screen;
    moved_by_hand_ = !framed && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &screen) == 0;
    if (moved_by_hand_) {
        SDL_SetWindowPosition(window_, screen.x, screen.y);
        SDL_SetWindowSize(window_, screen.w, screen.h);
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowDevice::leave_fullscreen() {
    SDL_SetWindowFullscreen(window_, 0);
    if (!moved_by_hand_) return;
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
}

bool WindowDevice::pump(engine::InputSystem& input) {
    host_called_ = SDL_GetPerformanceCounter();
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT)
            open = false;
        else
            on_event(e, input);
    }
    hand_over_touches(input);
    return open;
}

void WindowDevice::on_event(const SDL_Event& e, engine::InputSystem& input) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Scancode key = e.key.keysym.scancode;
            if (e.key.repeat) break;
            if (key == SDL_SCANCODE_F11 && e.type == SDL_KEYDOWN) toggle_fullscreen();
            if (key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_BACKSPACE || key == SDL_SCANCODE_AC_BACK)
                input.back_key(e.type == SDL_KEYDOWN, e.key.timestamp);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            last_down_ = to_reference(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            ++downs_;
            input.pointer_down(last_down_, e.button.timestamp);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                input.pointer_move(to_reference(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), e.motion.timestamp);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) input.pointer_up(e.button.timestamp);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED) shown(false);
            if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED) shown(true);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: shown(false); break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND: shown(true); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            const Vec2 at = to_reference(e.tfinger.x * static_cast<float>(w), e.tfinger.y * static_cast<float>(h));
            const long long key = static_cast<long long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                // A finger put down on a picture no longer shown is not followed at all.
                if (input.made_too_early(e.tfinger.timestamp)) break;
                std::set<int> taken;
                for (auto& [k, f] : fingers_) taken.insert(f.id);
                int id = 0;
                while (taken.contains(id)) ++id;
                fingers_[key] = Finger{id, at, TouchPhase::Began, false};
                if (pointer_finger_ < 0) {
                    pointer_finger_ = key;
                    last_down_ = at;
                    ++downs_;
                    input.pointer_down(at, e.tfinger.timestamp);
                }
                break;
            }
            auto f = fingers_.find(key);
            if (f == fingers_.end()) break;
            f->second.at = at;
            if (e.type == SDL_FINGERUP)
                f->second.lifted = true;
            else if (f->second.phase != TouchPhase::Began)
                f->second.phase = TouchPhase::Moved;
            if (key == pointer_finger_) {
                if (e.type == SDL_FINGERUP) {
                    input.pointer_up(e.tfinger.timestamp);
                    pointer_finger_ = -1;
                } else {
                    input.pointer_move(at, e.tfinger.timestamp);
                }
            }
            break;
        }
        default: break;
    }
}

void WindowDevice::shown(bool now) {
    if (now == showing_) return;
    showing_ = now;
    // The time spent hidden is no frame's time: game time goes on where it stopped.
    if (now) last_tick_ = SDL_GetPerformanceCounter();
    if (when_shown_) when_shown_(now);
}

void WindowDevice::hand_over_touches(engine::InputSystem& input) {
    // Mouse users keep the touches the pointer makes; only real fingers replace them.
    if (fingers_.empty() && !had_fingers_) return;
    std::vector<Touch> touches;
    for (auto& [key, f] : fingers_) {
        // A finger put down and lifted within one frame is still seen going down first.
        if (f.lifted && f.phase != TouchPhase::Began) f.phase = TouchPhase::Ended;
        touches.push_back({f.id, f.at, f.phase});
    }
    std::erase_if(fingers_, [](auto& entry) { return entry.second.phase == TouchPhase::Ended; });
    for (auto& [key, f] : fingers_) f.phase = f.lifted ? TouchPhase::Ended : TouchPhase::Stationary;
    had_fingers_ = !touches.empty();
    input.set_touches(std::move(touches));
}

void WindowDevice::present(const engine::DrawList& list, bool cursor_visible) {
    const int wanted = cursor_visible ? SDL_ENABLE : SDL_DISABLE;
    if (wanted != cursor_shown_) SDL_ShowCursor(wanted);
    cursor_shown_ = wanted;
    if (!painter_) {
        SDL_RenderPresent(renderer_);
        shown_ = {SDL_GetTicks(), false};
        return;
    }
    const std::uint64_t change = ahead_changes_ ? ahead_changes_() : 0;
    if (list.scene_load != ahead_load_ || !ahead_asked_ || change != ahead_change_) {
        // A scene came (or a choice that changes what the steps to come show): its pictures and
        // those of the scenes it leads to are the ones to keep ready.
        ahead_load_ = list.scene_load;
        ahead_change_ = change;
        ahead_asked_ = true;
        if (ahead_of_) painter_->make_ahead(ahead_of_());
    }
    // Pictures are made ahead, so a frame rarely lacks one; one that still does shows what is
    // ready (see Painter::draw), and no frame is held back for them.
    painter_->draw(list);
    if (times_) {
        times_->lacking(painter_->lacking_pictures());
        times_->lap(engine::FrameTimes::paint);
    }
    SDL_PumpEvents();
    SDL_RenderPresent(renderer_);
    shown_.at = SDL_GetTicks();
    if (times_) times_->lap(engine::FrameTimes::present);
}

namespace {
constexpr double kFrame = 1.0 / 60.0;
}

double WindowDevice::since_tick() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - last_tick_) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double WindowDevice::frame_left() const {
    // A host calls each frame after its own work: the frame's time starts when it calls.
    const double used =
        host_paces_ ? static_cast<double>(SDL_GetPerformanceCounter() - host_called_) / static_cast<double>(SDL_GetPerformanceFrequency())
                    : since_tick();
    return std::max(0.0, kFrame - 0.002 - used);
}

float WindowDevice::pace(float /*planned*/) {
    if (painter_)
        painter_->use_spare_time(std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                                        std::chrono::duration<double>(frame_left())));
    double elapsed = since_tick();
    // Vsync usually did the waiting already; this covers windows that are not synchronised.
    if (elapsed < kFrame - 0.002 && !host_paces_) {
        SDL_Delay(static_cast<Uint32>((kFrame - elapsed) * 1000));
        elapsed = since_tick();
    }
    last_tick_ = SDL_GetPerformanceCounter();
    return static_cast<float>(std::min(elapsed, 0.1));
}

}  // namespace fc::device
