#pragma once
// The camera button of the drinking step: a photo of the finished drink for the grown-ups'
// pictures folder, with a white flash over the screen and a shutter sound.
#include "platform/component_table.h"

namespace fc {

class DrinkPhoto : public Component {
public:
    ObjectRef Drink;    // the glass with its cap, slush and straw
    ObjectRef Flash;    // a white screen picture (UIImage), clear while no photo is taken
    ObjectRef Shutter;  // an AudioSource
    float flash_seconds = 0.4f;

    // Also takes the decorations' holder "Canvas2" that comes from the decoration step, with
    // the fruits and the sticker. NOTE: presses during a flash are ignored, so that the screen
    // never flashes more than three times a second; so are presses that soon after a photo
    // that failed, which shows no flash.
    void Take();
    void every_frame() override;  // the flash fades

    static void describe(Table<DrinkPhoto>& t) {
        t.field("Drink", &DrinkPhoto::Drink)
            .field("Flash", &DrinkPhoto::Flash)
            .field("Shutter", &DrinkPhoto::Shutter)
            .field("flash_seconds", &DrinkPhoto::flash_seconds)
            .op("Take", &DrinkPhoto::Take);
    }

private:
    float flash_left_ = 0;
    bool flashing_ = false;  // the last photo was saved
};

}  // namespace fc
