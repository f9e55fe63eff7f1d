// A record that is shown by one picture.
#pragma once

#include <memory>

#include "game/definitions/AssetDefinition.h"

namespace game {

class iWithAsset {
public:
    virtual ~iWithAsset() = default;
    virtual std::shared_ptr<AssetDefinition> asset() const = 0;
};

}  // namespace game
