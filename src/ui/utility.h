#pragma once
// Simple touch questions, each remembering the last value it worked out.
#include "platform/component_table.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/run_record.h"

namespace fc {

// Utility's class-wide fields, kept by the run.
struct UtilityFields {
    bool status = false;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
};

class Utility : public Component {
public:
    static constexpr run::Field<&UtilityFields::status> status{};
    static constexpr run::Field<&UtilityFields::phase> phase{};
    static constexpr run::Field<&UtilityFields::position> position{};

    static bool isTouched();                                 // exactly one finger down
    static bool isClicked_2D(const Collider2D* collider2D);  // that collider, at a touch that just began
    static bool isClicked_2Dlayer(const Collider2D* collider2D, int layer);
    static Vec2 getPositionVector2();  // world point of the one touch, or the last
    static TouchPhase getTouched_Phase2D(int touchedIndex);
    static Collider2D* getCollider2DFromOverlapArea(const Collider2D& pCollider2D, int layerToDetect);

    static void describe(Table<Utility>&) {}
};

}  // namespace fc
