#pragma once
// Publishes the outside addresses that the menus open, and starts the video-ads service.
#include <string>

#include "platform/component_table.h"

namespace fc {

class AdsIds : public Component {
public:
    std::string videoAdsId;
    static std::string appId;
    static std::string PrivacyPolicy;
    std::string myprivacypolicy;
    std::string moreGamesPlayStore;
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
