/*
 * Puts a multiplication question between a request for an address and its opening. request stores
 * the address, draws a question and builds the board as a modal layer; the board's buttons come
 * back through GateBoard, which finds the gate in its world. When the last digit is typed, a right
 * answer takes the board down and opens the address, while a wrong one drops the address and
 * leaves the board up for a wait that advance counts down. However the board goes, forget resets
 * the question and lifts the modal layer.
 */
#include "engine/grown_ups_gate/parental_gate.h"

#include <algorithm>

#include "engine/scene_data/asset_reader.h"
#include "engine/scene_data/scene_file.h"
#include "engine/scene_data/sprite_catalogue.h"
#include "engine/systems/input_system.h"
#include "platform/input.h"
#include "platform/ui.h"

namespace fc::engine {

namespace {

// Null in a world without a gate, so each caller checks and then does nothing.
ParentalGate* gate_of(const Component& c) { return world_of(c.self()).system<ParentalGate>(); }

// Typed digits in the outline's dark ink; red once they are judged wrong.
constexpr Color kTyped{0.169f, 0.176f, 0.259f, 1}, kWrong{0.949f, 0.329f, 0.357f, 1};

}  // namespace

void GateBoard::Digit(int digit) {
    if (auto* g = gate_of(*this)) g->digit(digit);
}
void GateBoard::Erase() {
    if (auto* g = gate_of(*this)) g->erase();
}
void GateBoard::Close() {
    if (auto* g = gate_of(*this)) g->close("closed");
}
void GateBoard::scene_loading() {
    // The board is kept across loads, so it would otherwise stay over the next scene. close
    // compares this exact text to let it cut a wait short.
    if (auto* g = gate_of(*this)) g->close("the scene changed");
}
void GateBoard::describe(Table<GateBoard>& t) {
    t.field("question", &GateBoard::question)
        .field("slots", &GateBoard::slots)
        .field("wait_sign", &GateBoard::wait_sign)
        .op("Digit", &GateBoard::Digit)
        .op("Erase", &GateBoard::Erase)
        .op("Close", &GateBoard::Close);
}

SceneData ParentalGate::read_board(const AssetReader& assets, const Registry& registry, const SpriteCatalogue& sprites) {
    const auto read = [&](const std::string& path) {
        auto text = assets.read(path);
        // Also covers files that the board includes, since they are read through the same
        // function.
        if (!text) throw SceneError(assets.where(path) + ": cannot be read");
        return std::move(*text);
    };
    const std::string folder = "scenes/";
    SceneData board = parse_scene(
        "parental gate", assets.where(kBoardFile), read(kBoardFile), registry, sprites,
        [&](const std::string& relative) { return read(folder + relative); }, &assets);
    const auto& root = board.objects;
    // Only the first object is looked at; the component on a later one does not count.
    const bool has_board = !root.empty() && std::any_of(root[0].components.begin(), root[0].components.end(),
                                                        [](const ComponentData& c) { return c.type->name == "ParentalGate"; });
    if (!has_board) throw SceneError(assets.where(kBoardFile) + ": the first object must carry the ParentalGate component");
    return board;
}

ParentalGate::ParentalGate(World& world, InputSystem& input, const SceneData& board, bool on)
    : world_(world), input_(input), board_(board), on_(on) {}

void ParentalGate::request(std::string address, std::function<void()> before) {
    if (!on_) {
        if (before) world_.guard("before opening " + address, before);
        world_.services().open_address(std::move(address));
        return;
    }
    world_.services().log().add(LogLevel::info, "parental gate: asked to open " + address);
    // Must come before the is_open test: during the wait the board is still up but its address is
    // gone, and a new one must not take its place.
    if (waiting()) {
        world_.services().log().add(LogLevel::info, "parental gate: refused " + address + " (waiting after a wrong answer)");
        return;
    }
    if (is_open()) {
        // Two requests close together (two buttons a second apart): the later one is the one answered.
        world_.services().log().add(LogLevel::info, "parental gate: refused " + address_ + " (another address was asked for)");
        // Only the address and its callback change; the question and the digits typed so far stay.
        address_ = std::move(address);
        before_ = std::move(before);
        return;
    }
    address_ = std::move(address);
    before_ = std::move(before);
    // The question must exist before build, which copies it into the board's text.
    draw_question();
    build();
}

void ParentalGate::digit(int d) {
    if (!is_open() || waiting() || d < 0 || d > 9) return;
    if (typed_.empty() && d == 0) return;  // no answer starts with 0
    typed_ += static_cast<char>('0' + d);
    if (static_cast<int>(typed_.size()) < kDigits) {
        show_typed(false);
        return;
    }
    if (typed_ != right_) {
        show_typed(true);
        // Drops the address at once, so nothing is left to open while the board waits to be taken
        // down.
        refuse("wrong answer");
        wait_left_ = kWrongAnswerWait;
        if (GateBoard* b = board(); b && b->wait_sign) b->wait_sign->set_active(true);
        return;
    }
    // Both are moved out before the board goes and the callback runs, so the gate is already empty
    // if the callback asks for another address.
    const std::string address = std::exchange(address_, {});
    const std::function<void()> before = std::exchange(before_, {});
    world_.services().log().add(LogLevel::info, "parental gate: passed, " + address);
    ++passes_;
    take_down();
    if (before) world_.guard("before opening " + address, before);
    world_.services().open_address(address);
}

void ParentalGate::erase() {
    if (!is_open() || waiting() || typed_.empty()) return;
    typed_.pop_back();
    show_typed(false);
}

void ParentalGate::close(std::string_view why) {
    if (!is_open()) return;
    // The wait after a wrong answer is the gate's own: only a change of scene cuts it short.
    if (waiting() && why != "the scene changed") return;
    // During a wait the address is already gone, so this logs nothing and only the board is left
    // to remove.
    refuse(why);
    take_down();
}

void ParentalGate::refuse(std::string_view why) {
    // Makes a second call harmless: each refused address is logged once.
    if (address_.empty()) return;
    world_.services().log().add(LogLevel::info, "parental gate: refused " + address_ + " (" + std::string(why) + ")");
    address_.clear();
    before_ = {};
}

nlohmann::json ParentalGate::state() const {
    return {{"open", is_open()}, {"question", question_}, {"right", right_}, {"typed", typed_}, {"waiting", waiting()}};
}

void ParentalGate::input_phase() {
    if (!is_open()) return;
    if (input_.back_released()) close("back key");
    // Swallowed even when close ignores it during a wait, so the key does not act on the scene
    // beneath.
    input_.swallow_back_key();
}

void ParentalGate::advance(float frame_time) {
    if (!waiting()) return;
    wait_left_ -= frame_time;
    if (!waiting()) take_down();
}

void ParentalGate::object_destroyed(ObjectId id) {
    // take_down clears root_ before it destroys the object, so only a removal from elsewhere gets
    // past this line.
    if (!root_ || id != root_) return;
    // Something else took the gate down: the waiting address goes with it.
    root_ = 0;
    refuse("gate removed");
    forget();
}

int ParentalGate::pick(int n) {
    const int k = static_cast<int>(world_.services().random_range(0.0f, static_cast<float>(n)));
    // Gives 0 to n - 1; the clamp covers a draw that lands on n itself.
    return std::clamp(k, 0, n - 1);
}

void ParentalGate::draw_question() {
    // 3 x 3 is left out: every answer has two digits.
    int a = 3, b = 3;
    while (a * b < 10) a = 3 + pick(7), b = 3 + pick(7);
    right_ = std::to_string(a * b);
    question_ = std::to_string(a) + " \u00D7 " + std::to_string(b) + " = ?";
}

// Looked up by id each time, so a board that has been destroyed gives null and not a stale
// pointer.
GateBoard* ParentalGate::board() const {
    Object* root = world_.object(root_);
    return root ? root->get<GateBoard>() : nullptr;
}

void ParentalGate::build() {
    ObjectRef root = world_.build_layer(board_);
    world_.keep_across_loads(*root);
    // Has to be set before board() and show_typed, which find the board through it.
    root_ = root.id();
    ++openings_;
    typed_.clear();
    GateBoard* b = board();
    if (b && b->question)
        if (auto* text = b->question->get<Text>()) text->text = question_;
    if (b && b->wait_sign) b->wait_sign->set_active(false);
    show_typed(false);
    input_.set_modal_layer(root_);
}

void ParentalGate::show_typed(bool wrong) {
    GateBoard* b = board();
    if (!b) return;
    // Slots beyond the typed digits are blanked, which is how an erased digit disappears.
    for (std::size_t i = 0; i < b->slots.items().size(); ++i) {
        const ObjectRef& slot = b->slots.items()[i];
        Text* text = slot ? slot->get<Text>() : nullptr;
        if (!text) continue;
        text->text = i < typed_.size() ? std::string(1, typed_[i]) : std::string();
        text->colour = wrong ? kWrong : kTyped;
    }
}

void ParentalGate::take_down() {
    // Hidden at once: taken down while a scene loads, it must not show over the new one's first frame.
    if (Object* o = world_.object(std::exchange(root_, 0))) {
        o->set_active(false);
        o->destroy();
    }
    forget();
}

// Leaves the address alone: whoever calls this has already refused it or moved it out.
void ParentalGate::forget() {
    input_.set_modal_layer(0);
    question_.clear();
    right_.clear();
    typed_.clear();
    wait_left_ = 0;
}

void ask_to_open(World& world, std::string address, std::function<void()> before) {
    if (auto* gate = world.system<ParentalGate>()) {
        gate->request(std::move(address), std::move(before));
        return;
    }
    // The message uses the address, so it must be built before the next line moves it away.
    if (before) world.guard("before opening " + address, before);
    world.services().open_address(std::move(address));
}

}  // namespace fc::engine
