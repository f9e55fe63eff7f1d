// The GUI controller over the game's own art, texts and definitions, with the
// real tutorial guide and a map that answers at once: a test sends the map's
// requests as its buttons would and then plays the screens and popups that the
// controller opens by taps through the stage.
#pragma once

#include <gtest/gtest.h>

#include "base/Object.h"
#include "core/AppServices.h"
#include "core/Metadata.h"
#include "core/Session.h"
#include "core/gui/components/Button.h"
#include "core/render/ostrel/GParticlesComponent.h"
#include "core/render/ostrel/NodeHandle.h"
#include "core/utils/SystemUtil.h"
#include "gui/FakeMap.h"
#include "gui/GUISystem.h"
#include "gui/GameArtFixture.h"
#include "gui/popups/InfoPopup.h"
#include "gui/popups/OfferAtlas.h"
#include "gui/popups/Popup.h"
#include "gui/tutorial/Tutorial.h"
#include "gui/tutorial/TutorialFixture.h"
#include "ostrel/Node.h"
#include "support/TallPhone.h"

namespace guitest {

class ControllerFixture : public support::OnTallPhone<GameArtFixture> {
protected:
    void SetUp() override {
        GameArtFixture::SetUp();
        if (IsSkipped()) return;
        loadCollectionGame();
        useGameTexts();
        core::Metadata::reset();
        core::SystemUtil::init(*device);
        installBaked(gui::OfferAtlas::BITMAP);
        for (const char* page :
             {"OBJECT/BOXES/An_Object_Boxopen_6/An_Object_Boxopen_6", "UI/An_Ui/An_Ui",
              "POWERUPS/An_Powerup_Recolor/An_Powerup_Recolor", "POWERUPS/An_Powerup_Bomb/An_Powerup_Bomb",
              "POWERUPS/An_Powerup_Damage/An_Powerup_Damage"}) {
            installBaked(std::string(core::GfxLoader::ANIMATION_FOLDER) + page);
        }

        tutorial = std::make_unique<gui::Tutorial>(renderSystem.get(), renderer->screen(), &stats, definitions.get());
        tutorial->setProgress(progress.get());
        renderer->tutorialContainer()->add(tutorial->container());
        tutorial->init();

        gui::GuiScreenClasses classes;
        classes.menuScreen = [this](gui::GuiRequirements& p_bag, core::iDisplayObject*) {
            auto made = base::makeOwned<FakeMap>(&p_bag);
            map = made.get();
            return base::Owned<gui::iMenuScreen>(std::move(made));
        };
        gui = base::makeOwned<gui::GUISystem>(std::move(classes));
        // The shared layer the celebrations burst in, stepped as the application does.
        m_particleNode = ostrel::Node::create();
        particles = core::GParticlesComponent::attachTo(*m_particleNode);
        core::AppServices app;
        app.renderer = renderer.get();
        app.screen = renderer->screen();
        app.renderSystem = renderSystem.get();
        app.definitions = definitions.get();
        app.stats = &stats;
        app.network = network.get();
        app.localization = localization.get();
        app.sounds = sounds.get();
        app.particles = particles;
        gui->initialize(app);
        gui->setTutorial(tutorial.get());
        gui->setProgress(progress.get());
        gui->onAssetsInitialized();
        gui->onAllLoaded();
        gui->onAppInitialized();
        ASSERT_NE(map, nullptr);
    }
    void TearDown() override {
        gui = nullptr;
        map = nullptr;
        base::Reaper::collect();
        particles = nullptr;
        m_particleNode = nullptr;
        tutorial.reset();
        core::SystemUtil::reset();
        core::Metadata::reset();
        core::Session::reset();
        GameArtFixture::TearDown();
    }

    // Application ticks: the loader, the guide, the controller, the tweens and the scene.
    void run(double p_seconds) {
        for (double left = p_seconds; left > 1e-9; left -= 0.016) {
            core::GfxLoader::onTick();
            tutorial->onTick(16);
            gui->onUpdate(16);
            gui->onTick(16);
            particles->update(16);
            base::TweenClock::shared().advance(0.016);
            tick(16);
            device->runFrames(1);
            base::Reaper::collect();
        }
    }
    // A tap on the middle of a button's face, where the player sees it.
    void tapOn(core::Button* p_button) {
        ASSERT_NE(p_button, nullptr);
        ASSERT_NE(core::nodeOf(p_button->face()), nullptr);
        const ostrel::Affine where = core::nodeOf(p_button->face())->worldTransform();
        tapUi(where.tx, where.ty);
        run(0.05);
    }
    template <class T>
    T* element() const {
        for (const auto& each : gui->elements()) {
            if (auto* found = dynamic_cast<T*>(each.get())) return found;
        }
        return nullptr;
    }
    // The emitters in the shared particle layer.
    int particleEmitters() const {
        int count = 0;
        while (particles->getEmitter(static_cast<std::size_t>(count)) != nullptr) ++count;
        return count;
    }
    // The no-connection notice is up.
    bool noticeShown() const { return gui->infoPopup() != nullptr && gui->infoPopup()->active(); }
    // Saves the picture and looks that it shows every screen and popup on
    // top and their buttons.
    void picture(const std::string& p_name) {
        savePicture("controller_" + p_name + "_" + std::to_string(stageWidth) + "x" + std::to_string(stageHeight));
        int shown = 0;
        for (const auto& each : gui->elements()) {
            if (!each->active() || each->container() == nullptr || !support::drawnRect(*each->container())) continue;
            SCOPED_TRACE(each->name());
            if (const auto* popup = dynamic_cast<const gui::Popup*>(each.get()); popup != nullptr) {
                expectShows(*each, *popup->panel());
            } else {
                expectShows(*each, *each->container(), Face::Covers);
            }
            ++shown;
        }
        EXPECT_GT(shown, 0) << "a screen or popup is shown";
    }

    RecordingStats stats;
    std::unique_ptr<gui::Tutorial> tutorial;
    base::Owned<gui::GUISystem> gui;
    FakeMap* map = nullptr;
    core::GParticlesComponent* particles = nullptr;

private:
    base::Owned<ostrel::Node> m_particleNode;
};

}  // namespace guitest
