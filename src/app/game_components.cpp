#include "app/game_components.h"

#include "core/glass_controller.h"
#include "core/scene_switch.h"
#include "engine/engine_components.h"
#include "engine/registry.h"
#include "links/ads_ids.h"
#include "ui/app_controller.h"
#include "ui/utility.h"

namespace fc {

void register_game_components(engine::Registry& r) {
    engine::register_engine_components(r);
    r.add<SceneSwitch>("SceneSwitch");
    r.add<Glass_Controller>("Glass_Controller");
    r.add<AdsIds>("AdsIds");
    r.add<AppController>("AppController");
    r.add<Utility>("Utility");
}

}  // namespace fc
