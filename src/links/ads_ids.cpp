#include "links/ads_ids.h"

#include "platform/ads.h"
#include "platform/app.h"

namespace fc {

std::string AdsIds::appId;
std::string AdsIds::PrivacyPolicy;
std::string AdsIds::moreGames;

std::string AdsIds::store_page(const std::string& package_identifier) {
    // The identifier goes in as it is: the store expects it unencoded.
    return std::string(build::store_prefix) + package_identifier;
}

void AdsIds::created() {
    PrivacyPolicy = myprivacypolicy;
    ads::initialise(videoAdsId, false);
    appId = store_page(app::package_identifier());
    moreGames = moreGamesPlayStore;
}

}  // namespace fc
