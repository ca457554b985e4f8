/*
 * Shows pick s on the one sticker object, closes the panel and turns the category buttons back on.
 * Picks count from 1: s = 1 shows stickers[0].
 */
#include "steps/create_sticker.h"

#include "core/game_manager.h"
#include "platform/scenes.h"
#include "platform/ui.h"
#include "steps/decor_buttons.h"

namespace fc {

void create_sticker::sticker_Create(int s) {
    GameManager::Instance().Sticker_Sel = s;
    sticker->set_active(true);
    sticker->need<UIImage>().sprite = stickers[s - 1];
    sticker->set_parent(find("Canvas2")->ref(), true);
    Panel1->set_active(false);
    set_category_buttons(true);
}

}  // namespace fc
