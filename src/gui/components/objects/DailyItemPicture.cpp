/*
 * Chooses the element that draws a daily item by the item's type name: a power-up makes its own
 * puppet through a factory, a resource gets a sprite. Other types give null, with a warning if the
 * caller wants one.
 */
#include "gui/components/objects/DailyItemPicture.h"

#include "core/Debug.h"
#include "core/gui/components/NormalSprite.h"
#include "game/daily/DailyPowerUp.h"
#include "game/daily/DailyResource.h"
#include "game/definitions/BoxDefinition.h"
#include "gui/components/PowerUpPuppetFactory.h"

namespace gui {

base::Owned<core::GuiElement> DailyItemPicture::create(GuiRequirements* p_modules, const game::IDailyItem& p_item,
                                                       bool p_warn) {
    if (p_item.type() == game::DailyPowerUp::NAME) {
        // The cast is unchecked and relies on the type name matched just above.
        const auto& powerUp = static_cast<const game::DailyPowerUp&>(p_item).powerUp();
        if (!powerUp) return nullptr;
        PowerUpPuppetFactory factory(p_modules);
        base::Owned<base::Object> made = powerUp->createPuppet(factory);
        // Tested before release(), so an object of another kind is still freed by its owner.
        if (dynamic_cast<core::GuiElement*>(made.get()) == nullptr) return nullptr;
        return base::Owned<core::GuiElement>(dynamic_cast<core::GuiElement*>(made.release()));
    }
    if (p_item.type() == game::DailyResource::NAME) {
        return base::makeOwned<core::NormalSprite>(p_modules, game::BoxDefinition::getAssetByResource(p_item.typeId()));
    }
    if (p_warn) core::Debug::warning(NO_ICON);
    return nullptr;
}

}  // namespace gui
