#pragma once
// Dresses the drink of the last step as the player made it, from the play state: the chosen
// glass and cap, and the poured flavour in its colour at the level it was filled to.
#include "platform/component_table.h"
#include "steps/picked.h"

namespace fc {

class FinishedDrink : public Component {
public:
    ObjectRef Glass;        // carries a SpriteRenderer
    List<Sprite> glass_sp;  // glass n uses entry n - 1
    ObjectRef Cap;          // carries a SpriteRenderer; hidden while no cap is chosen
    List<Sprite> cap_sp;
    ObjectRef Liquid;             // carries a UIImage filled from the bottom
    List<Sprite> liquid_sp;       // the inside of glass n, a white shape coloured by the flavour
    List<Vec2> liquid_range;      // for glass n: the fill of its picture where the slush is empty, and full
    List<Color> flavour_colours;  // flavour n uses entry n - 1

    // Also aims an Animation on the glass (the drinking) at the empty end of this glass's
    // slush. NOTE: a fill of 0 means no pour was measured (the step started on its own): full.
    void created() override;

    static void describe(Table<FinishedDrink>& t) {
        t.field("Glass", &FinishedDrink::Glass)
            .field("glass_sp", &FinishedDrink::glass_sp)
            .picked_by(picked_glass)
            .field("Cap", &FinishedDrink::Cap)
            .field("cap_sp", &FinishedDrink::cap_sp)
            .picked_by(picked_cap)
            .field("Liquid", &FinishedDrink::Liquid)
            .field("liquid_sp", &FinishedDrink::liquid_sp)
            .picked_by(picked_glass)
            .field("liquid_range", &FinishedDrink::liquid_range)
            .field("flavour_colours", &FinishedDrink::flavour_colours);
    }

private:
    static void set_in_place(Object& decoration);
};

}  // namespace fc
