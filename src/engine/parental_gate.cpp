/*
 * Holds back a requested address behind a multiplication question and passes it to the device only
 * on the right answer. A request draws the question, builds a tree of objects for it and makes
 * that tree the modal layer; taps on its buttons come back through the panel component as an
 * answer or a close. The root's id doubles as the open flag, so it is set last when building and
 * cleared first when taking down. All the ways out end in the same clean-up, which frees the
 * pointer for the game again.
 */
#include "engine/parental_gate.h"

#include <algorithm>
#include <vector>

#include "engine/input_system.h"
#include "engine/sprite_catalogue.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/ui.h"

namespace fc::engine {

namespace {

// The gate's own component on its root object: where its tiles and close button send.
class GatePanel : public Component {
public:
    // Set by build right after the component is added; both operations use it unchecked.
    ParentalGate* gate = nullptr;
    void Answer(int tile) { gate->answer(tile); }
    void Close() { gate->close("closed"); }
    static void describe(Table<GatePanel>& t) { t.op("Answer", &GatePanel::Answer).op("Close", &GatePanel::Close); }
};

// Static, so the type outlives the components made from it. It is handed straight to
// add_component, while the other parts are looked up in the registry by name.
const ComponentType& gate_panel_type() {
    static const ComponentType type = component_type<GatePanel>("ParentalGate");
    return type;
}

std::string tile_name(int tile) { return "Gate_Answer_" + std::to_string(tile); }

// T must be the class registered under the given name, because the cast is not checked.
template <class T>
T& add(World& world, Object& o, const char* type) {
    const ComponentType* t = world.registry().find(type);
    if (!t) throw Fault(std::string("the parental gate needs the component ") + type);
    return static_cast<T&>(world.add_component(o, *t));
}

}  // namespace

ParentalGate::ParentalGate(World& world, InputSystem& input, const SpriteCatalogue& sprites, bool on)
    : world_(world), input_(input), sprites_(sprites), on_(on) {}

void ParentalGate::request(std::string address) {
    if (!on_) {
        world_.services().open_address(std::move(address));
        return;
    }
    world_.services().log().add(LogLevel::info, "parental gate: asked to open " + address);
    if (is_open()) {
        // Two requests close together (two buttons a second apart): the later one is the one answered.
        world_.services().log().add(LogLevel::info, "parental gate: refused " + address_ + " (another address was asked for)");
        // Only the address changes: the question and tiles on screen stay, and their right answer
        // now opens the new address.
        address_ = std::move(address);
        return;
    }
    address_ = std::move(address);
    draw_question();
    build();
}

void ParentalGate::answer(int tile) {
    if (!is_open()) return;
    const std::string address = address_;
    if (tile != right_tile_) {
        close("wrong answer");
        return;
    }
    world_.services().log().add(LogLevel::info, "parental gate: passed, " + address);
    // Taken down first, so the gate is already closed and the modal layer lifted when the device
    // is called.
    take_down();
    world_.services().open_address(address);
}

void ParentalGate::close(std::string_view why) {
    if (!is_open()) return;
    world_.services().log().add(LogLevel::info, "parental gate: refused " + address_ + " (" + std::string(why) + ")");
    take_down();
}

nlohmann::json ParentalGate::state() const {
    return {{"open", is_open()}, {"question", question_}, {"right", right_tile_ ? tile_name(right_tile_) : std::string()}};
}

// Closes on the release of the key, not on the press. Both flags are cleared while the gate is
// open, so the game does not also react to the key; the release must be read before that.
void ParentalGate::input_phase() {
    if (!is_open()) return;
    if (input_.back_released()) close("back key");
    input_.swallow_back_key();
}

void ParentalGate::object_destroyed(ObjectId id) {
    if (!root_ || id != root_) return;
    // Something else took the gate down: the waiting address goes with it.
    root_ = 0;
    world_.services().log().add(LogLevel::info, "parental gate: refused " + address_ + " (gate removed)");
    forget();
}

// n must be at least 1. The cast cuts off the fraction, and the clamp covers a draw that comes out
// as n itself.
int ParentalGate::pick(int n) {
    const int k = static_cast<int>(world_.services().random_range(0.0f, static_cast<float>(n)));
    return std::clamp(k, 0, n - 1);
}

void ParentalGate::draw_question() {
    const int a = 3 + pick(7), b = 3 + pick(7), right = a * b;
    // Near misses a child cannot tell from the answer by their look: one factor off by one, or ten off.
    std::vector<int> near{(a + 1) * b, (a - 1) * b, a * (b + 1), a * (b - 1), right + 10, right - 10};
    // The hardest case is 3 x 3 = 9: the candidates 12, 6, 12, 6, 19 and -1 shrink to 6, 12 and
    // 19, just enough for three wrong tiles. More answers would need more candidates.
    std::erase_if(near, [&](int v) { return v <= 0 || v == right; });
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    tiles_[0] = right;
    for (int i = 1; i < kAnswers; ++i) {
        const int k = pick(static_cast<int>(near.size()));
        tiles_[i] = near[static_cast<std::size_t>(k)];
        // Removing the chosen number keeps two tiles from showing the same one.
        near.erase(near.begin() + k);
    }
    // A shuffle from the end: each place swaps with itself or an earlier one, so the right answer
    // can land on any tile.
    for (int i = kAnswers - 1; i > 0; --i) std::swap(tiles_[i], tiles_[pick(i + 1)]);
    // Counted from 1, which leaves 0 to mean that there is no question.
    right_tile_ = static_cast<int>(std::find(tiles_, tiles_ + kAnswers, right) - tiles_) + 1;
    question_ = std::to_string(a) + " \u00D7 " + std::to_string(b) + " = ?";
}

void ParentalGate::build() {
    auto sprite = [&](const char* name) { return Sprite{sprites_.find(name).value_or(-1), name}; };

    Object& root = world_.create_object("Gate");
    root.set_active(false);  // its parts arrive whole, then are raised together
    add<Canvas>(world_, root, "Canvas");
    static_cast<GatePanel&>(world_.add_component(root, gate_panel_type())).gate = this;
    world_.keep_across_loads(root);

    // A parent of 0 means the gate's root, and a null picture makes an object without an image,
    // for text or sound alone.
    auto part = [&](std::string name, Vec3 at, const char* picture, int order, ObjectId parent = 0) -> Object& {
        Object& o = world_.create_object(std::move(name), parent ? parent : root.id());
        o.set_local_position(at);
        if (picture) {
            auto& image = add<UIImage>(world_, o, "UIImage");
            image.sprite = sprite(picture);
            image.order = kFirstOrder + order;
        }
        return o;
    };
    auto collider = [&](Object& o, Vec2 size) { add<Collider2D>(world_, o, "Collider2D").size = size; };
    auto text = [&](Object& o, std::string words, float size, int order) {
        auto& t = add<Text>(world_, o, "Text");
        t.text = std::move(words);
        t.font_size = size;
        t.order = kFirstOrder + order;
    };
    Object& click = part("Gate_Click", {}, nullptr, 0);
    add<AudioSource>(world_, click, "AudioSource").clip = AudioClip{"sound/click.wav"};
    auto button = [&](Object& o, Vec2 size, const char* operation, int argument) {
        collider(o, size);
        auto& b = add<UIButton>(world_, o, "UIButton");
        b.target = root.ref();
        b.operation = operation;
        b.argument = argument;
        // Tiles count from 1, so the 0 passed for the close button means an operation without an
        // argument.
        b.has_argument = argument > 0;
        b.click_sound = click.ref();
    };

    // The veil takes every tap that misses the board's buttons.
    collider(part("Gate_Dim", {960, 540, 0}, "gate_dim", 0), {1920, 1080});
    part("Gate_Board", {960, 540, 0}, "gate_panel", 1);
    part("Gate_Lock", {500, 760, 0}, "gate_lock", 2);
    text(part("Gate_Question", {990, 750, 0}, nullptr, 0), question_, 120, 2);
    // Tile centres fall at x = 555, 825, 1095 and 1365, even about the board's centre at 960.
    // Drawing order does not count in hit, which goes by tree order, so the buttons must come
    // after the veil in the tree.
    for (int i = 0; i < kAnswers; ++i) {
        Object& tile = part(tile_name(i + 1), {555.0f + 270.0f * static_cast<float>(i), 380, 0}, "gate_answer", 2);
        button(tile, {220, 220}, "Answer", i + 1);
        text(part(tile_name(i + 1) + "_Text", {0, 10, 0}, nullptr, 0, tile.id()), std::to_string(tiles_[i]), 100, 3);
    }
    button(part("Gate_Close", {1545, 905, 0}, "gate_close", 3), {180, 180}, "Close", 0);

    // From here on is_open is true. The modal layer must be this root, since input compares the
    // top of each object's tree with it.
    root_ = root.id();
    input_.set_modal_layer(root_);
    root.set_active(true);
}

void ParentalGate::take_down() {
    // root_ is zeroed before the destroy, so object_destroyed does not take the gate's own removal
    // for an outside one and log a refusal.
    if (Object* o = world_.object(std::exchange(root_, 0))) o->destroy();
    forget();
}

void ParentalGate::forget() {
    input_.set_modal_layer(0);
    question_.clear();
    right_tile_ = 0;
}

// A gate that is switched off still receives the request and passes it on itself; only a world
// without the system goes straight to the device here.
void ask_to_open(World& world, std::string address) {
    if (auto* gate = world.system<ParentalGate>())
        gate->request(std::move(address));
    else
        world.services().open_address(std::move(address));
}

}  // namespace fc::engine
