// The shops and the meta-game popups with the game's own art, texts and
// definitions: the offer pictures and the interface clips on hand, rewards
// that fly and credit, and the money store of the virtual device.
#pragma once

#include <gtest/gtest.h>

#include "core/utils/SystemUtil.h"
#include "game/definitions/PaymentPackageDefinitions.h"
#include "game/shop/PackageStore.h"
#include "gui/FlyingResources.h"
#include "gui/GameArtFixture.h"
#include "gui/components/PowerUpBombPuppet.h"
#include "gui/components/PowerUpDamagePuppet.h"
#include "gui/components/PowerUpRecolorPuppet.h"
#include "gui/popups/OfferAtlas.h"
#include "gui/popups/Popup.h"
#include "gui/tutorial/iTutorial.h"

namespace guitest {

class ShownTutorial : public gui::iTutorial {
public:
    void hide() override { shown = false; }
    void show() override { shown = true; }
    void showTutorialStep(const std::string&, int, int, int p_step, double, double) override {
        steps.push_back(p_step);
    }
    void showTutorialStepIn(const std::string&, int, int, int p_step, double, double, core::iDisplayObject*,
                            double) override {
        steps.push_back(p_step);
    }
    void stopTutorialStep(int p_step) override { stopped.push_back(p_step); }
    int step() const override { return steps.empty() ? 0 : steps.back(); }
    void closeInGameDialog() override {}
    int inGameDialog() const override { return 0; }
    bool showMenuDialog(double, int, int) override { return false; }
    int dialog() const override { return 0; }
    void closeSpecialDialog(bool) override {}
    void onHideMenuScreen() override {}
    void showBlackFull() override {}
    void showWhiteFull() override {}
    void hideBlackFull() override {}
    void addToBlackContainer(core::iDisplayObject*) override {}
    void removeFromBlackContainer(core::iDisplayObject*) override {}
    core::iDisplayObject* blackContainer() const override { return nullptr; }
    bool shown = true;
    std::vector<int> steps;
    std::vector<int> stopped;
};

class ShopFixture : public GameArtFixture {
protected:
    void SetUp() override {
        GameArtFixture::SetUp();
        if (IsSkipped()) return;
        loadGameArt();
        useGameTexts(&tutorial);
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
        GameArtFixture::TearDown();
    }
    template <class T, class... A>
    T* open(A&&... p_args) {
        auto made = base::makeOwned<T>(std::forward<A>(p_args)..., bag.get());
        T* raw = made.get();
        raw->init();
        raw->signalOnClose.add(&listener, [this] { ++closeRequests; });
        popup = base::Owned<gui::Popup>(std::move(made));
        raw->show(guiLayer());
        base::TweenClock::shared().advance(gui::Popup::POP_IN_SECONDS + 0.01);
        return raw;
    }
    // A tap on a point of the panel, in panel units.
    void tapPanel(double p_x, double p_y) { tapUi(popup->width() / 2 + p_x, popup->panel()->y() + p_y); }
    void tapOn(const core::GuiElement& p_button) { tapPanel(p_button.x(), p_button.y()); }
    // Long enough for every flight of a burst to land.
    void flyHome() {
        for (int t = 0; t < 400; ++t) tick(16);
    }
    const std::shared_ptr<game::PaymentPackageDefinition> package(int p_id) const {
        return definitions->paymentPackageDefinitions()->get(p_id);
    }

    ShownTutorial tutorial;
    base::Object listener;
    base::Owned<gui::FlyingResources> flying;
    base::Owned<game::PackageStore> store;
    base::Owned<gui::Popup> popup;
    int closeRequests = 0;
};

}  // namespace guitest
