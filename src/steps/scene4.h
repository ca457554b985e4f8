#pragma once
// The decoration step's frame: cleared straw, fruit and sticker choices, one choice panel at a
// time, Next once all three are chosen, reset, back, restart and the pause panel hooks.
#include "platform/component_table.h"

namespace fc {

class Scene4 : public Component {
public:
    ObjectRef Change_Stra;     // the straw decoration; reset puts its renderer at order 0
    ObjectRef Show_Stra;       // the straw panel
    ObjectRef Show_Fruit;      // the fruit panel
    ObjectRef Sticker;         // the sticker panel
    ObjectRef Change_Sticker;  // the sticker decoration; reset puts its renderer at order 0
    ObjectRef Glass;           // destroyed by back
    ObjectRef Flavour;
    ObjectRef Cap;
    ObjectRef Stra_icon;
    ObjectRef Sticker_icon;
    ObjectRef Fruit_icon;
    ObjectRef Reset_icon;
    ObjectRef Next_Btn;
    ObjectRef canvas;      // hidden by the generic pause panel
    ObjectRef canvas2;     // "Canvas2", found on the first frame
    ObjectRef Pause_Menu;  // the pause button

    void first_frame() override;
    void every_frame() override;  // Next slides in once, on the first frame with all three chosen
    void Show_Stras();
    void Show_Fruits();
    void Show_Sticker();
    void Enable_Btn();  // Next in after 3 s whatever was chosen, the controls shown
    void Reset();
    void Next_Level();       // click, then `next`
    Sequence next();         // 0.5 s, then "Scene5"
    Sequence Back_Fun();     // glass and straw gone at once, the scene before 1 s later
    Sequence Restart_Fun();  // 1 s, pause panel closed, reset; no reload
    void Paused_Fun();
    void Resume_Fun();

    static void describe(Table<Scene4>& t) {
        t.field("Change_Stra", &Scene4::Change_Stra)
            .field("Show_Stra", &Scene4::Show_Stra)
            .field("Show_Fruit", &Scene4::Show_Fruit)
            .field("Sticker", &Scene4::Sticker)
            .field("Change_Sticker", &Scene4::Change_Sticker)
            .field("Glass", &Scene4::Glass)
            .field("Flavour", &Scene4::Flavour)
            .field("Cap", &Scene4::Cap)
            .field("Stra_icon", &Scene4::Stra_icon)
            .field("Sticker_icon", &Scene4::Sticker_icon)
            .field("Fruit_icon", &Scene4::Fruit_icon)
            .field("Reset_icon", &Scene4::Reset_icon)
            .field("Next_Btn", &Scene4::Next_Btn)
            .field("canvas", &Scene4::canvas)
            .field("canvas2", &Scene4::canvas2)
            .field("Pause_Menu", &Scene4::Pause_Menu)
            .op("Show_Stras", &Scene4::Show_Stras)
            .op("Show_Fruits", &Scene4::Show_Fruits)
            .op("Show_Sticker", &Scene4::Show_Sticker)
            .op("Enable_Btn", &Scene4::Enable_Btn)
            .op("Reset", &Scene4::Reset)
            .op("Next_Level", &Scene4::Next_Level)
            .op("Paused_Fun", &Scene4::Paused_Fun)
            .op("Resume_Fun", &Scene4::Resume_Fun)
            .sequence("next", &Scene4::next)
            .sequence("Back_Fun", &Scene4::Back_Fun)
            .sequence("Restart_Fun", &Scene4::Restart_Fun);
    }

private:
    void open_panel(const ObjectRef& panel);
    void clear_decorations();
    bool go_next = false;
};

}  // namespace fc
