#pragma once
// Keeps the tile of the chosen glass or cap marked: the mark stands on the tile of the
// choice in the play state, and is hidden while nothing is chosen.
#include <string>

#include "platform/component_table.h"

namespace fc {

class ChoiceMark : public Component {
public:
    ObjectRef Mark;       // a picture on the same canvas as the tiles
    std::string buttons;  // the tiles' name without the number: "Glass_Button_"
    std::string choice;   // "glass" or "cap"

    void every_frame() override;

    static void describe(Table<ChoiceMark>& t) {
        t.field("Mark", &ChoiceMark::Mark).field("buttons", &ChoiceMark::buttons).field("choice", &ChoiceMark::choice);
    }
};

}  // namespace fc
