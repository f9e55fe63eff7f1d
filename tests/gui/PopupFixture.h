// Any popup with the game's own art and texts under real taps, with a tutorial
// and a video service that record what they were asked for, and the stages on
// which the popups' pictures are taken.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/iAdsSystem.h"
#include "core/render/ostrel/NodeHandle.h"
#include "gui/GameArtFixture.h"
#include "gui/popups/Popup.h"
#include "gui/tutorial/iTutorial.h"
#include "ostrel/Engine.h"
#include "support/StageBounds.h"

namespace guitest {

// Counts its layer and records the steps it was asked to show and to stop.
class LayerTutorial : public gui::iTutorial {
public:
    void hide() override { shown = false; }
    void show() override { shown = true; }
    void showTutorialStep(const std::string&, int, int, int p_step, double, double) override {
        steps.push_back(p_step);
    }
    void showTutorialStep(const game::iTutorial::Step& p_step) override { steps.push_back(p_step.step); }
    void stopTutorialStep(int p_step) override { stops.push_back(p_step); }
    int step() const override { return steps.empty() ? 0 : steps.back(); }
    void closeInGameDialog() override { ++closedDialogs; }
    int inGameDialog() const override { return openDialog; }
    bool shown = true;
    int openDialog = 0;
    int closedDialogs = 0;
    std::vector<int> steps;
    std::vector<int> stops;
};

// Answers each rewarded video with a set result, at once or when the test says.
class ScriptedAds : public core::iAdsSystem {
public:
    void destroy() override {}
    void init() override {}
    void requestRewardedVideoAds(const std::string& p_source) override {
        requests.push_back(p_source);
        if (atOnce) m_completed.dispatch(result);
    }
    base::Signal<int>& signalAdCompleted() override { return m_completed; }
    void answer() { m_completed.dispatch(result); }

    int result = VIDEO_FINISHED;
    bool atOnce = false;
    std::vector<std::string> requests;

private:
    base::Signal<int> m_completed;
};

class PopupFixture : public GameArtFixture {
protected:
    void SetUp() override {
        GameArtFixture::SetUp();
        if (IsSkipped()) return;
        loadGameArt();
        useGameTexts(&tutorial);
    }
    void TearDown() override {
        popup = nullptr;
        base::Reaper::collect();
        GameArtFixture::TearDown();
    }
    // A popup of the bag, initialised, its close requests counted.
    template <class T, class... A>
    T* open(A&&... p_args) {
        auto made = base::makeOwned<T>(std::forward<A>(p_args)..., bag.get());
        T* raw = made.get();
        raw->init();
        raw->signalOnClose.add(&listener, [this] { ++closeRequests; });
        popup = base::Owned<gui::Popup>(std::move(made));
        return raw;
    }
    void popIn() { base::TweenClock::shared().advance(gui::Popup::POP_IN_SECONDS + 0.01); }
    // A tap on a point of the panel, in panel units, the panel centred on the screen.
    void tapPanel(double p_x, double p_y) { tapUi(popup->width() / 2 + p_x, popup->panel()->y() + p_y); }
    void tapOn(const core::GuiElement& p_button) { tapPanel(p_button.x(), p_button.y()); }

    LayerTutorial tutorial;
    base::Object listener;
    base::Owned<gui::Popup> popup;
    int closeRequests = 0;
};

// The screens the popups are looked at on: the desktop window, a phone, a
// phone narrower than 9:16 and a tablet.
struct Stage {
    int width;
    int height;
};

inline auto pictureStages() {
    return ::testing::Values(Stage{459, 814}, Stage{360, 640}, Stage{360, 800}, Stage{768, 1024});
}

inline std::string stageName(const ::testing::TestParamInfo<Stage>& p_info) {
    return std::to_string(p_info.param.width) + "x" + std::to_string(p_info.param.height);
}

// A fixture's popups pictured on each stage over a lit screen, for the backdrop
// to dim; the pictures go to <build>/screenshots/<name>_<width>x<height>.png.
template <class Fixture>
class PopupPictures : public Fixture, public ::testing::WithParamInterface<Stage> {
protected:
    PopupPictures() {
        this->stageWidth = this->GetParam().width;
        this->stageHeight = this->GetParam().height;
    }
    void SetUp() override {
        Fixture::SetUp();
        if (this->IsSkipped()) return;
        m_screenUnder = this->renderSystem->createSprite();
        m_screenUnder->initialize("img_white.png");
        m_screenUnder->setScale(20, 30);
        m_screenUnder->setPosition(160, 300);
        m_screenUnder->addToContainer(this->guiLayer());
    }
    void TearDown() override {
        m_screenUnder = nullptr;
        Fixture::TearDown();
    }
    // Shows the popup when it is not yet, lets its pictures arrive and its
    // pop-in end, saves it and looks that it shows the panel and its buttons.
    // On the desktop window every text of the popup must read.
    void picture(const std::string& p_name) {
        if (!this->popup->active()) this->popup->show(this->guiLayer());
        this->finishLoading();
        this->device->runFrames(30);
        base::TweenClock::shared().advance(1);
        for (int t = 0; t < 3; ++t) this->tick(16);
        this->savePicture(p_name + "_" + std::to_string(this->stageWidth) + "x" + std::to_string(this->stageHeight));
        this->expectReadable(*this->popup->container(), p_name);
        this->expectShows(*this->popup, *this->popup->panel());
        expectBackdropCoversTheStage(p_name);
    }
    // Whatever the screen's shape, a shown backdrop lies over all of it:
    // nothing under the popup shows beside it or takes a tap there. (A popup
    // that leaves the screen under it in sight shows none.)
    void expectBackdropCoversTheStage(const std::string& p_name) {
        const ostrel::Engine* engine = ostrel::Engine::current();
        ASSERT_NE(engine, nullptr);
        const std::optional<support::StageRect> box = support::stageBounds(*core::nodeOf(this->popup->backdrop()));
        if (!box) return;
        EXPECT_TRUE(box->left <= 0 && box->top <= 0 && box->right >= engine->surfaceWidth() &&
                    box->bottom >= engine->surfaceHeight())
            << p_name << ": the backdrop spans " << box->left << ", " << box->top << " to " << box->right << ", "
            << box->bottom << " of " << engine->surfaceWidth() << " x " << engine->surfaceHeight();
    }

private:
    base::Owned<core::iSprite> m_screenUnder;
};

}  // namespace guitest
