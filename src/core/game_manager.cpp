#include "core/game_manager.h"

namespace fc {

GameManager* GameManager::instance = nullptr;

GameManager& GameManager::Instance() {
    if (!instance) instance = new GameManager();  // never freed: it lives until the process ends
    return *instance;
}

void GameManager::reset_for_tests() {
    if (instance) *instance = GameManager();
}

}  // namespace fc
