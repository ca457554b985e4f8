#pragma once
// Publishes the outside addresses that the menus open, and starts the video-ads service.
#include <string>

#include "links/build_settings.h"
#include "platform/component_table.h"

namespace fc {

class AdsIds : public Component {
public:
    // The build settings fill these; scene data names no address, so every button that opens
    // one opens the same.
    std::string videoAdsId = build::video_ads_id;
    static std::string appId;
    static std::string PrivacyPolicy;
    std::string myprivacypolicy = build::privacy_policy;
    std::string moreGamesPlayStore = build::more_games;
    static std::string moreGames;

    void created() override;

    static std::string store_page(const std::string& package_identifier);  // the app's store address

    static void describe(Table<AdsIds>& t) {
        t.field("videoAdsId", &AdsIds::videoAdsId)
            .field("myprivacypolicy", &AdsIds::myprivacypolicy)
            .field("moreGamesPlayStore", &AdsIds::moreGamesPlayStore);
    }
};

}  // namespace fc
