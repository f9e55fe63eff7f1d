/*
 * Reads the art scale from the borrowed screen on each call, caching nothing.
 */
#include "game/grid/GridServices.h"

#include "core/render/iScreen.h"

namespace game {

namespace {
constexpr double DEFAULT_ASSETS_SCALE = 0.5;
}

double GridServices::assetsScale() const { return screen != nullptr ? screen->assetsScale() : DEFAULT_ASSETS_SCALE; }

}  // namespace game
