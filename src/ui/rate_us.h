#pragma once
// A rate-us panel that opens by itself on the third visit of its scene and then every
// second one, until the player has been to the store page.
#include "platform/component_table.h"
#include "platform/run_record.h"

namespace fc {

struct RateUsFields {
    int counter = 1;  // rate occasions this run
};

class RateUs : public Component {
public:
    static constexpr run::Field<&RateUsFields::counter> counter{};  // 1 at launch
    ObjectRef oth;                                                  // the panel

    void first_frame() override;
    void HideAllPanel();
    void GoingToStore();
    // Stores 1 under "RateUs": handed to every rate button's store address, so it is stored
    // just before the address opens (after the grown-ups' gate), never when it is refused.
    static void mark_rated();

    static void describe(Table<RateUs>& t) {
        t.field("oth", &RateUs::oth).op("HideAllPanel", &RateUs::HideAllPanel).op("GoingToStore", &RateUs::GoingToStore);
    }
};

// Closes the panel it sits on, 0.2 s after the press.
class HidePanel : public Component {
public:
    void PanelOff() { call_later("_delay", 0.2f); }
    void _delay() { self().set_active(false); }

    static void describe(Table<HidePanel>& t) { t.op("PanelOff", &HidePanel::PanelOff).op("_delay", &HidePanel::_delay); }
};

}  // namespace fc
