#pragma once
// Lets the game's sound object live on across scene loads, so the music never restarts.
#include "platform/component_table.h"

namespace fc {

class SoundController : public Component {
public:
    static constexpr bool kKeepsItsObject = true;  // a start in a later scene brings it along
    void first_frame() override { self().keep_across_loads(); }

    static void describe(Table<SoundController>&) {}
};

}  // namespace fc
