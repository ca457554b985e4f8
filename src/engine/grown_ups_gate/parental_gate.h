#pragma once
// The grown-ups' gate: every outside address the game asks for waits behind a question that a
// grown-up answers in a few seconds and a young child does not pass by chance: a multiplication
// of two numbers from 3 to 9 (drawn from the world's seeded generator) whose two-digit answer is
// typed on a number pad. Tapping at random, one finished answer in ninety is right (a number
// does not start with 0). A right answer hands the address to the device; a wrong one refuses
// it and the gate stays up, deaf, for a few seconds before it goes by itself, so a child cannot
// try again at once. The close button, the back key and a change of scene refuse it too.
//
// The gate is a layer of its own, not part of any scene: built from its part file
// (scenes/parts/parental_gate.json) when an address is asked for, kept across loads, drawn
// above every canvas, and the only thing the pointer reaches while it is open (InputSystem's
// modal layer). It takes the back key first.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tree/world.h"

namespace fc::engine {

class AssetReader;
class InputSystem;
class SpriteCatalogue;
struct SceneData;

// The component on the gate's root object: what its board shows, and where its keys send.
class GateBoard : public Component {
public:
    ObjectRef question;     // a Text
    List<ObjectRef> slots;  // one Text a digit of the answer
    ObjectRef wait_sign;    // shown during the wait after a wrong answer
    void Digit(int digit);
    void Erase();
    void Close();
    void scene_loading() override;  // a new scene: the gate does not follow the child there
    static void describe(Table<GateBoard>& t);
};

class ParentalGate : public System {
public:
    static constexpr int kDigits = 2;
    static constexpr float kWrongAnswerWait = 3.0f;  // seconds the gate stays up, deaf, after a wrong answer
    static constexpr const char* kBoardFile = "scenes/parts/parental_gate.json";

    // Reads and checks the gate's part file; raises SceneError naming the file, the object and the field.
    static SceneData read_board(const AssetReader& assets, const Registry& registry, const SpriteCatalogue& sprites);

    ParentalGate(World& world, InputSystem& input, const SceneData& board, bool on);
    ParentalGate(const ParentalGate&) = delete;
    ParentalGate& operator=(const ParentalGate&) = delete;

    bool on() const { return on_; }
    bool is_open() const { return root_ != 0; }
    bool waiting() const { return wait_left_ > 0; }
    // Opens the gate for `address`, or the address at once when the gate is off. `before` runs
    // just before the address goes to the device, and never when it is refused.
    void request(std::string address, std::function<void()> before = {});
    void digit(int d);                           // 0..9, from the pad
    void erase();                                // takes back the last digit
    void close(std::string_view why);            // refuses the waiting address and takes the gate down
    nlohmann::json state() const;                // {open, question, right: the answer's digits, typed, waiting}
    long openings() const { return openings_; }  // gates raised in this world
    long passes() const { return passes_; }      // of them, answered right

    void input_phase() override;  // after the input system: the back key closes the gate
    void advance(float frame_time) override;
    void object_destroyed(ObjectId id) override;

private:
    int pick(int n);  // 0..n-1 from the world's generator
    void draw_question();
    void build();
    void show_typed(bool wrong);
    void refuse(std::string_view why);
    void take_down();
    void forget();
    GateBoard* board() const;

    World& world_;
    InputSystem& input_;
    const SceneData& board_;
    bool on_;
    ObjectId root_ = 0;
    std::string address_;
    std::function<void()> before_;
    std::string question_;
    std::string right_;  // the answer's digits
    std::string typed_;
    float wait_left_ = 0;
    long openings_ = 0, passes_ = 0;
};

// Where the game's requests to open an address arrive: through the world's gate when it has
// one that is on, else straight to the device (after `before`).
void ask_to_open(World& world, std::string address, std::function<void()> before = {});

}  // namespace fc::engine
