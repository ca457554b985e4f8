#include "steps/hint_target.h"

#include "core/game_manager.h"
#include "platform/app.h"
#include "platform/input.h"
#include "platform/scenes.h"

namespace fc {

namespace {

constexpr float kReferenceW = 1920, kReferenceH = 1080;
constexpr float kFull = 0.99f;  // where the flavour step brings its Next button in

// An object on a screen canvas stands in reference pixels already.
std::optional<Vec2> on_canvas(const std::string& name) {
    const ObjectRef o = find(name);
    if (!o) return std::nullopt;
    const Vec3 p = o->position();
    return Vec2{p.x, p.y};
}

// A world object, while it is on the screen (a Next button still waiting beside it is not).
std::optional<Vec2> in_world(const std::string& name) {
    const ObjectRef o = find(name);
    if (!o) return std::nullopt;
    const Vec2 s = input::world_to_screen(o->position());
    const Vec2 r{s.x * kReferenceW / static_cast<float>(app::screen_width()), s.y * kReferenceH / static_cast<float>(app::screen_height())};
    if (r.x < 0 || r.x > kReferenceW || r.y < 0 || r.y > kReferenceH) return std::nullopt;
    return r;
}

std::optional<Vec2> flavour_step(const GameManager& play) {
    if (find("Board")) return on_canvas("Flavour_Button_1");
    // Filled by the frames of pouring, or by the drops (which mark the full glass in Check_Canvas).
    if (play.FillAmount1 >= kFull || play.Check_Canvas == 1) return in_world("Next");
    if (find("btn")) return std::nullopt;  // the step's own hand is at the lever
    return in_world("Liver" + std::to_string(play.Flavour));
}

std::optional<Vec2> decoration_step(const GameManager& play) {
    static const char* const panels[][2] = {
        {"Show_Stra", "Straw_Button_1"}, {"Show_Fruit", "Fruit_Button_1"}, {"Sticker", "Sticker_Button_1"}};
    for (const auto& [panel, item] : panels)
        if (find(panel)) return on_canvas(item);
    if (play.Stra_Sel == 0) return on_canvas("btn1");
    if (play.Fruits_Sel == 0) return on_canvas("btn2");
    if (play.Sticker_Sel == 0) return on_canvas("btn3");
    return in_world("Next");
}

// The pause panel grows from nothing when it opens and shrinks back when it closes.
bool paused() {
    const ObjectRef board = find("P_Bg");
    return board && board->scale().x > 0.01f;
}

}  // namespace

std::optional<Vec2> next_thing_to_do(const std::string& step) {
    if (paused()) return std::nullopt;
    const GameManager& play = GameManager::Instance();
    if (step == "glass") return play.Glass_Shape == 0 ? on_canvas("Glass_Button_1") : in_world("Next");
    if (step == "cap") return play.Cap_Shape == 0 ? on_canvas("Cap_Button_1") : in_world("Next");
    if (step == "flavour") return flavour_step(play);
    if (step == "decoration") return decoration_step(play);
    if (step == "drink") return on_canvas("Drink");
    return std::nullopt;
}

}  // namespace fc
