#pragma once
// On the glass of the measured filling: every drop of the stream that lands raises the level
// "Flavour" (its local y scale, 1 = full) a little; once full, the pour ends and Next comes in.
#include "platform/component_table.h"

namespace fc {

class Particle_Collision : public Component {
public:
    ObjectRef Next;

    void particle_hit(Object& emitter) override;

    static void describe(Table<Particle_Collision>& t) { t.field("Next", &Particle_Collision::Next); }
};

}  // namespace fc
