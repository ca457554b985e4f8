/*
 * Counts scene visits until "RateUs" is stored as 1, and opens the panel whenever the count
 * reaches a multiple of four.
 */
#include "ui/rate_us.h"

#include <string>

#include "links/ads_ids.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace fc {

void RateUs::first_frame() {
    if (settings::read_int("RateUs") == 1) return;
    ++counter;
    log_info(std::to_string(counter));
    if (counter % 4 == 0) {
        // From 1, the third visit makes 4; from 2, two more visits do.
        counter = 2;
        oth->set_active(true);
    }
}

void RateUs::mark_rated() { settings::write_int("RateUs", 1); }

void RateUs::HideAllPanel() { oth->set_active(false); }

void RateUs::GoingToStore() { app::open_address(AdsIds::appId, mark_rated); }

}  // namespace fc
