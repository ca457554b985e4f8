#pragma once
// The sticker choice: the one sticker object shows the pick and rides on "Canvas2", which
// carries it on to the drinking scene.
#include "platform/component_table.h"

namespace fc {

class create_sticker : public Component {
public:
    ObjectRef Panel1;       // the sticker panel
    ObjectRef sticker;      // reused for every pick; carries a UIImage
    List<Sprite> stickers;  // sticker n uses entry n - 1

    void sticker_Create(int s);

    static void describe(Table<create_sticker>& t) {
        t.field("Panel1", &create_sticker::Panel1)
            .field("sticker", &create_sticker::sticker)
            .field("stickers", &create_sticker::stickers)
            .op("sticker_Create", &create_sticker::sticker_Create);
    }
};

}  // namespace fc
