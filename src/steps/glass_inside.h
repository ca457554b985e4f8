#pragma once
// The slush inside the chosen glass: the picture of that glass's inside, tinted with the chosen
// flavour, its fill running from the glass's bottom to its rim. It can follow a level kept
// elsewhere, as the measured filling keeps it in the y scale of an object.
#include <string>

#include "platform/component_table.h"
#include "steps/picked.h"

namespace fc {

class Glass_Inside : public Component {
public:
    List<Sprite> insides;  // the inside of glass n, in greys to be tinted: entry n - 1
    List<Vec2> ranges;     // for glass n: the fill of its picture at its bottom and at its rim
    std::string tints;     // the flavours' colours, "#RRGGBB" each, blank between
    std::string follows;   // empty, or the name of the object whose local y scale is the fill

    void created() override;      // picture, range and colour of the choices made so far
    void every_frame() override;  // the fill follows that object

    static void describe(Table<Glass_Inside>& t) {
        t.field("insides", &Glass_Inside::insides)
            .picked_by(picked_glass)
            .field("ranges", &Glass_Inside::ranges)
            .field("tints", &Glass_Inside::tints)
            .field("follows", &Glass_Inside::follows);
    }
};

}  // namespace fc
