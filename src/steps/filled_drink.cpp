#include "steps/filled_drink.h"

#include <cstdio>
#include <sstream>

#include "core/game_manager.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace fc {

Color tint_of(const std::string& tints, int n) {
    std::istringstream words(tints);
    std::string word;
    for (int i = 1; words >> word; ++i) {
        if (i < n) continue;
        unsigned rgb = 0;
        if (word.size() != 7 || word[0] != '#' || std::sscanf(word.c_str() + 1, "%6x", &rgb) != 1)
            throw Fault("tints: \"" + word + "\" is not a colour like #FF5A7A");
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
    }
    throw Fault("tints: no colour for flavour " + std::to_string(n));
}

void Filled_Drink::created() {
    const auto& play = GameManager::Instance();
    Glass->need<SpriteRenderer>().set_sprite(glass_sp[play.Glass_Shape - 1]);
    Cap->need<SpriteRenderer>().set_sprite(cap_sp[play.Cap_Shape - 1]);
    auto& fill = Fill->need<UIImage>();
    fill.sprite = fill_sp[play.Glass_Shape - 1];
    fill.tint = tint_of(tints, play.Flavour);
    // The measured filling keeps its level in the glass's own scale and leaves FillAmount1 as
    // it was; a drink that comes with no level shows full, as the drinking scene shows it.
    fill.set_fill(play.FillAmount1 > 0 ? play.FillAmount1 : 1.0f);
}

}  // namespace fc
