#pragma once
// The grown-ups' gate: every outside address the game asks for waits behind a question that a
// grown-up answers at once and a young child cannot (a multiplication of two numbers from 3 to
// 9, four number tiles, drawn from the world's seeded generator). A right answer hands the
// address to the device; a wrong one, the close button or the back key drops it.
//
// The gate is a layer of its own, not part of any scene: a tree of objects built when an
// address is asked for, kept across loads, drawn above every canvas, and the only thing the
// pointer reaches while it is open (InputSystem's modal layer). It takes the back key first.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/world.h"

namespace fc::engine {

class InputSystem;
class SpriteCatalogue;

class ParentalGate : public System {
public:
    static constexpr int kAnswers = 4;
    static constexpr int kFirstOrder = 30000;  // drawing order above anything a scene uses

    ParentalGate(World& world, InputSystem& input, const SpriteCatalogue& sprites, bool on);
    ParentalGate(const ParentalGate&) = delete;
    ParentalGate& operator=(const ParentalGate&) = delete;

    bool on() const { return on_; }
    bool is_open() const { return root_ != 0; }
    void request(std::string address);  // opens the gate, or the address at once when the gate is off
    void answer(int tile);              // 1..kAnswers
    void close(std::string_view why);   // refuses the waiting address
    nlohmann::json state() const;       // {open, question, right: the name of the right tile}

    void input_phase() override;  // after the input system: the back key closes the gate
    void object_destroyed(ObjectId id) override;

private:
    int pick(int n);  // 0..n-1 from the world's generator
    void draw_question();
    void build();
    void take_down();
    void forget();

    World& world_;
    InputSystem& input_;
    const SpriteCatalogue& sprites_;
    bool on_;
    ObjectId root_ = 0;
    std::string address_;
    std::string question_;
    int tiles_[kAnswers] = {};
    int right_tile_ = 0;  // 1..kAnswers
};

// Where the game's requests to open an address arrive: through the world's gate when it has
// one that is on, else straight to the device.
void ask_to_open(World& world, std::string address);

}  // namespace fc::engine
