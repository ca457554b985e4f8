#pragma once
// The drink as the earlier steps made it: the chosen glass and cap, and the flavour's colour
// standing in the glass as high as it was filled.
#include <string>

#include "platform/component_table.h"
#include "steps/picked.h"

namespace fc {

class Filled_Drink : public Component {
public:
    ObjectRef Glass;        // carries a SpriteRenderer
    ObjectRef Cap;          // carries a SpriteRenderer
    ObjectRef Fill;         // carries a UIImage that fills from the bottom
    List<Sprite> glass_sp;  // glass n uses entry n - 1
    List<Sprite> cap_sp;    // cap n uses entry n - 1
    List<Sprite> fill_sp;   // the inside of glass n, in white, to be tinted
    std::string tints;      // the flavours' colours, "#RRGGBB" each, blank between

    void created() override;

    static void describe(Table<Filled_Drink>& t) {
        t.field("Glass", &Filled_Drink::Glass)
            .field("Cap", &Filled_Drink::Cap)
            .field("Fill", &Filled_Drink::Fill)
            .field("glass_sp", &Filled_Drink::glass_sp)
            .picked_by(picked_glass)
            .field("cap_sp", &Filled_Drink::cap_sp)
            .picked_by(picked_cap)
            .field("fill_sp", &Filled_Drink::fill_sp)
            .picked_by(picked_glass)
            .field("tints", &Filled_Drink::tints);
    }
};

// The n-th colour (from 1) of a list like "#FF5A7A #FFD23F"; NOTE: raises Fault when there is none.
Color tint_of(const std::string& tints, int n);

}  // namespace fc
