#pragma once
// The flavour choice: a tap on a flavour button lays that flavour's image into the glass and
// scrolls the strip of stations until the flavour's own station stands over the glass.
#include "platform/component_table.h"

namespace fc {

class Select_Falour : public Component {
public:
    ObjectRef Canv;                // the flavour buttons; hidden once a flavour is chosen
    ObjectRef Text1;               // shown once a flavour is chosen
    ObjectRef Scroll_F;            // the strip of sixteen stations, moved along x
    ObjectRef Flaovr;              // shows the chosen flavour; carries a SpriteRenderer
    ObjectRef Next;                // put at its waiting place by a choice
    ObjectRef btn;                 // hidden during the scroll, shown when the strip arrives
    List<Sprite> flovour;          // flavour n uses entry n - 1
    List<Template> Flavourimages;  // the filling image of each flavour, a UIImage
    ObjectRef Newimage;            // the image copy of the last choice

    void first_frame() override;     // sets the turning parts going
    void Select_Flavour(int value);  // choose flavour `value` (from 1)
    Sequence Scroll();               // 0.3 s, then the 2 s move of the strip
    void Enable_Btn();               // the strip has arrived
    void Next_Level();               // click, then `next`
    Sequence next();                 // 0.4 s, then "Scen4"

    static void describe(Table<Select_Falour>& t) {
        t.field("Canv", &Select_Falour::Canv)
            .field("Text1", &Select_Falour::Text1)
            .field("Scroll_F", &Select_Falour::Scroll_F)
            .field("Flaovr", &Select_Falour::Flaovr)
            .field("Next", &Select_Falour::Next)
            .field("btn", &Select_Falour::btn)
            .field("flovour", &Select_Falour::flovour)
            .field("Flavourimages", &Select_Falour::Flavourimages)
            .field("Newimage", &Select_Falour::Newimage)
            .op("Select_Flavour", &Select_Falour::Select_Flavour)
            .op("Enable_Btn", &Select_Falour::Enable_Btn)
            .op("Next_Level", &Select_Falour::Next_Level)
            .sequence("Scroll", &Select_Falour::Scroll)
            .sequence("next", &Select_Falour::next);
    }
};

// Where the strip stands when flavour n (1..16) is at the glass; 0 outside the table.
float strip_x_for_flavour(int flavour);

}  // namespace fc
