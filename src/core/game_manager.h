#pragma once
// The player's choices while a drink is being made. Lives in memory for the whole run;
// scene loads never touch it and nothing of it is stored.

namespace fc {

class GameManager {
public:
    static GameManager& Instance();  // the one record, made with the starting values on first use

    int Glass_Shape = 14;
    int Cap_Shape = 8;
    int Flavour = 1;
    int Fruits_Sel = 0;
    int Sticker_Sel = 0;
    int Stra_Sel = 1;
    int Check_Canvas = 0;
    bool b_isPartical_start = false;
    float FillAmount1 = 0.0f;

    static void reset_for_tests();  // a fresh record, as at the start of a new run

private:
    static GameManager* instance;
};

}  // namespace fc
