/*
 * Gives the registry a text name for the component classes of the engine and of the game, so that
 * scene files can refer to a class by name. One call fills the registry it is handed, and nothing
 * is kept here. A game class takes part through two lines: the include that declares it and the
 * add call that ties it to its name. The names have to be in before something looks them up.
 */
#include "app/game_components.h"

#include "core/glass_controller.h"
#include "core/scene_switch.h"
#include "engine/tree/engine_components.h"
#include "engine/tree/registry.h"
#include "links/ads_ids.h"
#include "steps/cap_selection.h"
#include "steps/choice_mark.h"
#include "steps/copy_of_scene3.h"
#include "steps/creat_fruit.h"
#include "steps/create_sticker.h"
#include "steps/drag.h"
#include "steps/drag_sounds.h"
#include "steps/drink_photo.h"
#include "steps/filled_drink.h"
#include "steps/finished_drink.h"
#include "steps/full_glass_joy.h"
#include "steps/glass_inside.h"
#include "steps/glass_selection.h"
#include "steps/hint_hand.h"
#include "steps/particle_collision.h"
#include "steps/scene1.h"
#include "steps/scene2.h"
#include "steps/scene3.h"
#include "steps/scene4.h"
#include "steps/scene5.h"
#include "steps/select_falour.h"
#include "steps/stra_selection.h"
#include "ui/app_controller.h"
#include "ui/hide_off_screen.h"
#include "ui/main_menu.h"
#include "ui/main_menu_button.h"
#include "ui/panel_dim.h"
#include "ui/paused_menu.h"
#include "ui/paused_menu1.h"
#include "ui/rate_us.h"
#include "ui/sound_controller.h"
#include "ui/splash_helpers.h"
#include "ui/toggle_sprite.h"
#include "ui/touch_wiggle.h"
#include "ui/utility.h"

namespace fc {

void register_game_components(engine::Registry& r) {
    // The engine's own classes go into the same registry first, so a caller needs this one
    // function for both sets.
    engine::register_engine_components(r);
    // From here on the text repeats the class name letter for letter, case and underscores
    // included. The compiler does not tie the two together: renaming a class leaves the text, and
    // so the name given to the registry, as it was.
    r.add<SceneSwitch>("SceneSwitch");
    r.add<Glass_Controller>("Glass_Controller");
    r.add<AdsIds>("AdsIds");
    r.add<AppController>("AppController");
    r.add<Utility>("Utility");
    r.add<Main_Menu>("Main_Menu");
    r.add<MainMenuButton>("MainMenuButton");
    r.add<SoundController>("SoundController");
    r.add<Toggle_Sprite>("Toggle_Sprite");
    r.add<RateUs>("RateUs");
    r.add<HidePanel>("HidePanel");
    r.add<MoveHelperSplash>("MoveHelperSplash");
    r.add<RotateHelperSplash>("RotateHelperSplash");
    r.add<ScaleHelperSplash>("ScaleHelperSplash");
    r.add<Scene1>("Scene1");
    r.add<Glass_Selection>("Glass_Selection");
    r.add<Scene2>("Scene2");
    r.add<Cap_Selection>("Cap_Selection");
    r.add<Paused_Menu>("Paused_Menu");
    r.add<Paused_Menu1>("Paused_Menu1");
    r.add<PanelDim>("PanelDim");
    r.add<Select_Falour>("Select_Falour");
    r.add<Scene3>("Scene3");
    r.add<CopyOfScene3>("CopyOfScene3");
    r.add<Particle_Collision>("Particle_Collision");
    r.add<Scene4>("Scene4");
    r.add<Stra_Selection>("Stra_Selection");
    r.add<Creat_fruit>("Creat_fruit");
    r.add<create_sticker>("create_sticker");
    r.add<Drag>("Drag");
    r.add<Drag_Sounds>("Drag_Sounds");
    r.add<Filled_Drink>("Filled_Drink");
    r.add<Scene5>("Scene5");
    r.add<FinishedDrink>("FinishedDrink");
    r.add<Glass_Inside>("Glass_Inside");
    r.add<DrinkPhoto>("DrinkPhoto");
    r.add<FullGlassJoy>("FullGlassJoy");
    r.add<HintHand>("HintHand");
    r.add<ChoiceMark>("ChoiceMark");
    r.add<TouchWiggle>("TouchWiggle");
    r.add<HideOffScreen>("HideOffScreen");
}

}  // namespace fc
