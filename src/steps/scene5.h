#pragma once
// The drinking step: the chosen straw on the drink, the hint text that drops in and pulses,
// drinking while the drink is held (sound and the glass's drinking animation), and the
// replay, home and rate controls that the first sip brings in.
#include "platform/component_table.h"
#include "steps/picked.h"

namespace fc {

class Scene5 : public Component {
public:
    ObjectRef Stra;  // the straw on the drink; carries a SpriteRenderer
    ObjectRef Replay;
    ObjectRef Home;
    ObjectRef Rate;
    ObjectRef Text1;        // the hint that drops in, pulses, and leaves upwards at the first sip
    List<Sprite> stra_sp;   // straw n uses entry n - 1
    bool move_btn = false;  // true until the controls have come in (or never will)

    void created() override;      // the straw, "Flavours" into "Panel_g2"
    void first_frame() override;  // the hint drops in and pulses
    void every_frame() override;  // a glass squashed to -300 keeps the controls out
    void Drink_Slush();           // sound (unless playing), hint up, animation on, controls once
    void Drink_Slush_Stop();      // sound off, animation paused where it is
    void Replay_1();              // click, then `replay`
    void Home1();                 // click, then `home`
    void Rate_Us();               // click, then `rate`
    Sequence replay();            // 1 s, then the menu without the finished drink
    Sequence home();              // the same as replay
    Sequence rate();              // 1 s, then the app's store page; the scene stays

    static void describe(Table<Scene5>& t) {
        t.field("Stra", &Scene5::Stra)
            .field("Replay", &Scene5::Replay)
            .field("Home", &Scene5::Home)
            .field("Rate", &Scene5::Rate)
            .field("Text1", &Scene5::Text1)
            .field("stra_sp", &Scene5::stra_sp)
            .picked_by(picked_straw)
            .op("Drink_Slush", &Scene5::Drink_Slush)
            .op("Drink_Slush_Stop", &Scene5::Drink_Slush_Stop)
            .op("Replay_1", &Scene5::Replay_1)
            .op("Home1", &Scene5::Home1)
            .op("Rate_Us", &Scene5::Rate_Us)
            .sequence("replay", &Scene5::replay)
            .sequence("home", &Scene5::home)
            .sequence("rate", &Scene5::rate);
    }
};

}  // namespace fc
