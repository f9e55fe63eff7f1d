// The two wheels with the shipped definitions, art and texts on a tall phone, as
// their pictures are looked at, turned by real taps and the game's frames: the
// tween clock, the render system's update and the popup's own tick together.
#pragma once

#include <string>

#include "core/GfxLoader.h"
#include "core/Metadata.h"
#include "gui/FlyingResources.h"
#include "gui/PopupFixture.h"
#include "support/TallPhone.h"

namespace guitest {

template <class P>
class WheelFixture : public support::OnTallPhone<GameArtFixture> {
protected:
    void SetUp() override {
        GameArtFixture::SetUp();
        if (IsSkipped()) return;
        core::Metadata::reset();
        loadGameArt();
        ads.atOnce = true;
        useGameTexts(&tutorial, &ads);
        loadDefinitions();
        flights = base::makeOwned<gui::FlyingResources>(bag.get());
        bag->setFlyingResources(flights.get());
    }
    void TearDown() override {
        popup = nullptr;
        flights = nullptr;
        core::Metadata::reset();
        GameArtFixture::TearDown();
    }
    // The popup initialised in its texts; a close request hides it.
    void make(base::Owned<P> p_popup) {
        popup = std::move(p_popup);
        popup->init();
        popup->localize();
        popup->signalOnClose.add(&listener, [this](gui::Popup*) {
            ++closes;
            popup->hide();
        });
    }
    // The box-opening page of a grade, as the bitmap loader names it.
    static std::string boxPage(int p_grade) {
        return "OBJECT/BOXES/An_Object_Boxopen_" + std::to_string(p_grade) + "/An_Object_Boxopen_" +
               std::to_string(p_grade);
    }
    static bool inMemory(const std::string& p_page) {
        return core::GfxLoader::getAnimationGfx(p_page, false) != nullptr;
    }
    // The box wheel with its six box-opening clips baked; the first p_held
    // grades' pages are already held by a screen behind it.
    void makeBoxWheel(int p_held = 6) {
        for (int grade = 1; grade <= 6; ++grade) {
            installBaked(core::GfxLoader::ANIMATION_FOLDER + boxPage(grade));
            if (grade <= p_held) core::GfxLoader::loadAnimationGfx(boxPage(grade));
        }
        finishLoading();
        make(base::makeOwned<P>(bag.get()));
    }
    void open() {
        popup->show(guiLayer());
        run(0.7);
    }
    void run(double p_seconds) {
        for (double t = 0; t < p_seconds; t += 1 / 60.0) {
            base::TweenClock::shared().advance(1 / 60.0);
            tick(16);
            if (popup) popup->onUpdate(16);
        }
    }

    LayerTutorial tutorial;
    ScriptedAds ads;
    base::Owned<gui::FlyingResources> flights;
    base::Owned<P> popup;
    base::Object listener;
    int closes = 0;
};

}  // namespace guitest
