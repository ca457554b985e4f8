#pragma once
// The player's choices while a drink is being made. One record per run, kept by the run: scene
// loads never touch it and nothing of it is stored.
#include "platform/run_record.h"

namespace fc {

class GameManager {
public:
    static GameManager& Instance() { return run::record<GameManager>(); }  // made with the starting values on first use

    int Glass_Shape = 14;
    int Cap_Shape = 8;
    int Flavour = 1;
    int Fruits_Sel = 0;
    int Sticker_Sel = 0;
    int Stra_Sel = 1;
    int Check_Canvas = 0;
    bool b_isPartical_start = false;
    float FillAmount1 = 0.0f;
};

}  // namespace fc
