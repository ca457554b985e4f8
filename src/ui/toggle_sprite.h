#pragma once
// Flips an object's picture between a resting and an alternate sprite, and sounds the
// object's audio each time the resting picture comes back.
#include "platform/component_table.h"

namespace fc {

class Toggle_Sprite : public Component {
public:
    List<Sprite> spritesToToggle;
    float onOffAfterTime = 1.0f;
    bool onOffRandomly = false;
    float minRange = 1.0f;
    float maxRange = 3.0f;

    void on_enabled() override;
    Sequence Toggle();

    static void describe(Table<Toggle_Sprite>& t) {
        t.field("spritesToToggle", &Toggle_Sprite::spritesToToggle)
            .field("onOffAfterTime", &Toggle_Sprite::onOffAfterTime)
            .field("onOffRandomly", &Toggle_Sprite::onOffRandomly)
            .field("minRange", &Toggle_Sprite::minRange)
            .field("maxRange", &Toggle_Sprite::maxRange)
            .sequence("Toggle", &Toggle_Sprite::Toggle);
    }

private:
    void show(int entry);
};

}  // namespace fc
