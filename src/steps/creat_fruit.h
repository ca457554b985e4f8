#pragma once
// The fruit choice: every pick drops one more fruit into "Glass1" at a random spot.
#include "platform/component_table.h"

namespace fc {

class Creat_fruit : public Component {
public:
    ObjectRef Panel1;     // the fruit panel
    Template fruit;       // copied for each pick; carries a UIImage
    List<Sprite> Fruits;  // fruit n uses entry n - 1

    void Fruit_Create(int f);

    static void describe(Table<Creat_fruit>& t) {
        t.field("Panel1", &Creat_fruit::Panel1)
            .field("fruit", &Creat_fruit::fruit)
            .field("Fruits", &Creat_fruit::Fruits)
            .op("Fruit_Create", &Creat_fruit::Fruit_Create);
    }
};

// Destroys the fruits dropped into `glass` (its children tagged "Move_Fruits"), at the end of the frame.
void remove_placed_fruits(Object& glass);

}  // namespace fc
