#pragma once
// What the earlier steps picked, as entries of the steps' picture lists (entry n - 1 for choice
// n, -1 while none is made), for Table::picked_by: only the picked picture is made ahead.
#include "core/game_manager.h"

namespace fc {

inline int picked_glass() { return GameManager::Instance().Glass_Shape - 1; }
inline int picked_cap() { return GameManager::Instance().Cap_Shape - 1; }
inline int picked_straw() { return GameManager::Instance().Stra_Sel - 1; }

}  // namespace fc
