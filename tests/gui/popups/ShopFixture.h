// The shops and the meta-game popups with the game's own art, texts and
// definitions: the offer pictures and the interface clips on hand, rewards
// that fly and credit, and the money store of the virtual device.
#pragma once

#include <gtest/gtest.h>

#include "core/utils/SystemUtil.h"
#include "game/definitions/PaymentPackageDefinitions.h"
#include "game/shop/PackageStore.h"
#include "gui/FlyingResources.h"
#include "gui/PopupFixture.h"
#include "gui/components/PowerUpBombPuppet.h"
#include "gui/components/PowerUpDamagePuppet.h"
#include "gui/components/PowerUpRecolorPuppet.h"
#include "gui/popups/OfferAtlas.h"

namespace guitest {

class ShopFixture : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        if (IsSkipped()) return;
        loadDefinitions();
        core::SystemUtil::init(*device);
        installBaked(gui::OfferAtlas::BITMAP);
        core::GfxLoader::load(gui::OfferAtlas::BITMAP);
        for (const char* clip : {"UI/An_Ui/An_Ui", gui::PowerUpBombPuppet::NAME, gui::PowerUpDamagePuppet::NAME,
                                 gui::PowerUpRecolorPuppet::NAME}) {
            installBaked(std::string(core::GfxLoader::ANIMATION_FOLDER) + clip);
            core::GfxLoader::loadAnimationGfx(clip);
        }
        finishLoading();
        flying = base::makeOwned<gui::FlyingResources>(bag.get());
        flying->init();
        bag->setFlyingResources(flying.get());
        store = base::makeOwned<game::PackageStore>(
            device->paymentStore(),
            [](const game::PaymentPackageDefinition& p) { return game::PackageStore::defaultProductId(p, false); });
        store->requestPrices(*definitions->paymentPackageDefinitions());
        device->runFrames(1);
        bag->setPackageStore(store.get());
    }
    void TearDown() override {
        popup = nullptr;
        base::Reaper::collect();
        store = nullptr;
        flying = nullptr;
        core::SystemUtil::reset();
        PopupFixture::TearDown();
    }
    // The popup made, shown and popped in.
    template <class T, class... A>
    T* open(A&&... p_args) {
        T* raw = PopupFixture::open<T>(std::forward<A>(p_args)...);
        raw->show(guiLayer());
        popIn();
        return raw;
    }
    // Long enough for every flight of a burst to land.
    void flyHome() {
        for (int t = 0; t < 400; ++t) tick(16);
    }
    const std::shared_ptr<game::PaymentPackageDefinition> package(int p_id) const {
        return definitions->paymentPackageDefinitions()->get(p_id);
    }

    base::Owned<gui::FlyingResources> flying;
    base::Owned<game::PackageStore> store;
};

}  // namespace guitest
