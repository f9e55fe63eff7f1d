// The game's device in a web browser: the page's canvas with WebGL 1, its
// mouse, touch and keys, the page's database for the store and the files,
// fetch for HTTP and the content beside the page, WebAudio, the page's
// address for the loader parameters, and frames on the browser's animation
// frame. Nothing here waits: the browser calls back between frames.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/Device.h"
#include "runtime/DisplayList.h"
#include "runtime/FixedStepClock.h"
#include "runtime/ListPriceStore.h"
#include "runtime/web/WebBitmaps.h"
#include "runtime/web/WebHttp.h"
#include "runtime/web/WebNativeServices.h"
#include "runtime/web/WebSound.h"
#include "runtime/web/WebStage.h"
#include "runtime/web/WebStorage.h"

namespace runtime::web {

class WebDevice : public iDevice {
public:
    static constexpr double FRAME_MS = 1000.0 / 60;
    // Behind by more than this (a tab that slept), a frame counts as this long.
    static constexpr double MAX_FRAME_MS = 1000;
    // Where the installed content lies: file: addresses below it are fetched
    // from the "content" folder beside the page.
    static constexpr const char* CONTENT_ROOT = "/content";
    static constexpr const char* CONTENT_ADDRESS = "content/";

    // Reads the loader parameters from the page's address and makes the
    // canvas's context. Gives nothing when the game cannot run; p_reason then
    // says why, for the page.
    static std::unique_ptr<WebDevice> create(std::string& p_reason);
    ~WebDevice() override;

    // Reads the saved game, then calls p_start and runs frames until quit();
    // then p_end gets the game's status, outside any frame, and may free the
    // device.
    void run(std::function<void()> p_start, std::function<void(int)> p_end);

    const SystemInfo& system() const override { return m_system; }
    const std::map<std::string, std::string>& parameters() const override { return m_parameters; }
    iClock& clock() override {
        if (m_fixedClock) return *m_fixedClock;
        return m_clock;
    }
    iStage& stage() override { return m_stage; }
    iFiles& files() override { return m_storage.files(); }
    iSecureStore& secureStore() override { return m_storage.store(); }
    iHttp& http() override { return m_http; }
    iSound& sound() override { return *m_sound; }
    iBitmaps& bitmaps() override { return m_bitmaps; }
    iDisplayList& displayList() override { return m_displayList; }
    iNativeServices& native() override { return m_native; }
    iPaymentStore& paymentStore() override { return *m_payments; }
    bool openUrl(const std::string& p_url) override;
    std::string contentRoot() const override { return CONTENT_ROOT; }
    void quit(int p_status) override;

    // The one device of the page, for the page's callbacks.
    static WebDevice* current() { return s_current; }
    WebStage& webStage() { return m_stage; }
    WebSound& webSound() { return *m_sound; }
    // The origin of the page that holds the game, where its servers are; none for a page opened
    // from a file, one whose host runs no servers, and under node.
    const std::optional<std::string>& pageOrigin() const { return m_pageOrigin; }

private:
    class Clock : public iClock {
    public:
        double epochSeconds() const override;
        double milliseconds() const override;
    };

    WebDevice() = default;
    static int onAnimationFrame(double p_time, void* p_device);  // true to go on
    static void onEnded(void* p_device);
    void frame(double p_milliseconds);
    void onFrameEnd();

    static WebDevice* s_current;
    std::map<std::string, std::string> m_parameters;
    SystemInfo m_system;
    Clock m_clock;
    std::unique_ptr<FixedStepClock> m_fixedClock;  // the solver's
    WebStage m_stage;
    WebStorage m_storage;
    WebHttp m_http;
    std::unique_ptr<WebSound> m_sound;
    WebBitmaps m_bitmaps;
    DisplayList m_displayList;
    WebNativeServices m_native;
    std::unique_ptr<ListPriceStore> m_payments;
    std::function<void()> m_start;
    std::function<void(int)> m_end;
    std::optional<std::string> m_pageOrigin;
    std::optional<double> m_lastFrame;
    bool m_shown = false;  // the first frame is drawn
    std::optional<int> m_quitStatus;
};

}  // namespace runtime::web
