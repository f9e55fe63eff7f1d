// The device the tests run the game on: everything in memory, time only moves
// when the test says, input is scripted, and frames run in the desktop loop's
// order as fast as the machine allows. It can report itself as an Android
// phone, an iPhone or a desktop, with native services present or not.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "runtime/Device.h"
#include "runtime/ListPriceStore.h"
#include "runtime/MemoryFiles.h"
#include "runtime/desktop/SdlBitmaps.h"
#include "support/MemorySecureStore.h"
#include "support/RecordingDisplayList.h"
#include "support/ScriptedHttp.h"
#include "support/ScriptedNativeServices.h"
#include "support/SoundRecorder.h"
#include "support/TallPhone.h"
#include "support/VirtualClock.h"
#include "support/VirtualStage.h"

namespace support {

class VirtualDevice : public runtime::iDevice {
public:
    static constexpr double FRAME_MS = 1000.0 / 60;

    struct Options {
        runtime::OperatingSystem os = runtime::OperatingSystem::Desktop;
        int width = TALL_PHONE_WIDTH;
        int height = TALL_PHONE_HEIGHT;
        bool graphics = false;  // an off-screen GL ES 2 surface
        std::uint64_t seed = 1;
        std::map<std::string, std::string> parameters;
        double dpi = 160;
        std::string locale = "en_US";
    };

    VirtualDevice();
    explicit VirtualDevice(Options p_options);
    ~VirtualDevice() override;

    // --- the device ---
    const runtime::SystemInfo& system() const override { return m_system; }
    const std::map<std::string, std::string>& parameters() const override { return m_options.parameters; }
    runtime::iClock& clock() override { return m_clock; }
    runtime::iStage& stage() override { return m_stage; }
    runtime::iFiles& files() override { return m_files; }
    runtime::iSecureStore& secureStore() override { return m_store; }
    runtime::iHttp& http() override;
    runtime::iSound& sound() override { return m_sound; }
    runtime::iBitmaps& bitmaps() override { return m_bitmaps; }
    runtime::iDisplayList& displayList() override;
    runtime::iNativeServices& native() override { return m_native; }
    runtime::iPaymentStore& paymentStore() override { return m_payments; }
    bool openUrl(const std::string& p_url) override;
    std::string contentRoot() const override { return m_contentRoot; }
    void quit(int p_status) override { m_quitStatus = p_status; }

    // --- frames and time ---
    // Runs p_count frames of p_ms each: the scripted input due, the sound
    // reports, then the frame as the desktop runs it. Stops early after quit().
    void runFrames(int p_count, double p_ms = FRAME_MS);
    // Moves the clocks without running a frame.
    void advance(double p_ms) { m_clock.advance(p_ms); }
    void setEpoch(double p_seconds) { m_clock.setEpoch(p_seconds); }
    std::uint64_t frames() const { return m_frames; }

    // --- scripted input, delivered one step per frame ---
    void tap(double p_x, double p_y);
    void drag(const std::vector<std::pair<double, double>>& p_points);
    void key(int p_code, const std::string& p_text = "");
    void resize(int p_width, int p_height);
    // The desktop window is resized by the player (VirtualStage::resizeWindow).
    void resizeWindow(int p_width, int p_height);
    void focus(bool p_focused);
    bool inputWaiting() const { return !m_input.empty(); }

    // --- what a test controls or reads ---
    VirtualStage& virtualStage() { return m_stage; }
    runtime::MemoryFiles& memoryFiles() { return m_files; }
    MemorySecureStore& memoryStore() { return m_store; }
    SoundRecorder& recorder() { return m_sound; }
    ScriptedHttp& scriptedHttp() { return m_scriptedHttp; }
    ScriptedNativeServices& scriptedNative() { return m_native; }
    // Quotes list prices and pays on the next frame, as a development build does.
    runtime::ListPriceStore& payments() { return m_payments; }
    runtime::SystemInfo& systemInfo() { return m_system; }
    // Replaces the scripted HTTP (a real client against the fake server).
    void useHttp(std::unique_ptr<runtime::iHttp> p_http) { m_http = std::move(p_http); }
    void useDisplayList(std::unique_ptr<runtime::iDisplayList> p_list) { m_displayList = std::move(p_list); }
    // The build folder the tests run from (where the program and content are).
    static std::string buildFolder();
    const std::vector<std::string>& openedUrls() const { return m_opened; }
    const std::vector<std::string>& uncaughtErrors() const { return m_errors; }
    std::optional<int> quitStatus() const { return m_quitStatus; }

private:
    void onUncaughtError(const std::string& p_message) { m_errors.push_back(p_message); }
    void onFrameEnd();
    void pointer(runtime::PointerPhase p_phase, double p_x, double p_y);

    Options m_options;
    runtime::SystemInfo m_system;
    VirtualClock m_clock;
    VirtualStage m_stage;
    runtime::MemoryFiles m_files;
    MemorySecureStore m_store;
    ScriptedHttp m_scriptedHttp;
    std::unique_ptr<runtime::iHttp> m_http;
    SoundRecorder m_sound;
    runtime::desktop::SdlBitmaps m_bitmaps;
    RecordingDisplayList m_recordingList;
    std::unique_ptr<runtime::iDisplayList> m_displayList;
    ScriptedNativeServices m_native{m_clock};
    runtime::ListPriceStore m_payments{false};
    std::string m_contentRoot;
    std::deque<std::vector<std::function<void()>>> m_input;
    std::vector<std::string> m_opened;
    std::vector<std::string> m_errors;
    std::optional<int> m_quitStatus;
    std::uint64_t m_frames = 0;
};

}  // namespace support
