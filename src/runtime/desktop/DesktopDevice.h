// The game's device on a Linux desktop: a portrait window on SDL with a GL ES 2
// context, the mouse as the finger, Escape as the back key, the sound card, the
// player's browser, and the frame loop at 60 frames a second (30 while a screen
// rests). The files, the encrypted store, HTTP and the plain display list are
// attached to it by their own classes.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/AbsentNativeServices.h"
#include "runtime/Device.h"
#include "runtime/FixedStepClock.h"
#include "runtime/ListPriceStore.h"
#include "runtime/desktop/DesktopClock.h"
#include "runtime/desktop/HeapReturn.h"
#include "runtime/desktop/LibraryWarmUp.h"
#include "runtime/desktop/SdlBitmaps.h"
#include "runtime/desktop/UrlOpener.h"

union SDL_Event;

namespace runtime::desktop {

class SdlStage;
class SdlSound;

class DesktopDevice : public iDevice {
public:
    static constexpr int WINDOW_WIDTH = 459;  // points, at start
    static constexpr int WINDOW_HEIGHT = 814;
    static constexpr double FRAMES_PER_SECOND = 60;
    // While the game starts: the whole milliseconds its timer needs for a tick,
    // so that every frame carries one (see FramePace).
    static constexpr double STARTING_FRAME_MS = 17;
    // A screen at rest, once no input has come for QUIET_BEFORE_REST_MS: its
    // idle loops look the same at this rate, for half the drawing.
    static constexpr double RESTING_FRAMES_PER_SECOND = 30;
    static constexpr double QUIET_BEFORE_REST_MS = 3000;
    static constexpr double MIN_SCREEN_INCHES = 5;
    static constexpr int EXIT_NO_GRAPHICS = 3;
    // How many of a solver run's frames go by between looks for a quit.
    static constexpr int FIXED_CLOCK_FRAMES_PER_POLL = 16;

    // Reads the command line and opens the window (not in solver mode). Gives
    // nothing when the program should end at once: after --help or --version, a
    // malformed argument, or without a GL context; p_exitStatus then says how.
    static std::unique_ptr<DesktopDevice> create(int p_argc, const char* const* p_argv, int& p_exitStatus);
    ~DesktopDevice() override;

    // Runs frames until quit() or the window closes; returns the exit status.
    // A solver run steps its frames on the fixed clock, one after the other.
    int run();

    const SystemInfo& system() const override { return m_system; }
    const std::map<std::string, std::string>& parameters() const override { return m_parameters; }
    iClock& clock() override;
    iStage& stage() override;
    iFiles& files() override;
    iSecureStore& secureStore() override;
    iHttp& http() override;
    iSound& sound() override;
    iBitmaps& bitmaps() override { return m_bitmaps; }
    iDisplayList& displayList() override;
    iNativeServices& native() override { return m_native; }
    iPaymentStore& paymentStore() override { return *m_payments; }
    bool openUrl(const std::string& p_url) override { return m_opener.open(p_url); }
    std::string contentRoot() const override { return m_contentRoot; }
    void quit(int p_status) override;

    void attach(std::unique_ptr<iFiles> p_files) { m_files = std::move(p_files); }
    void attach(std::unique_ptr<iSecureStore> p_store) { m_secureStore = std::move(p_store); }
    void attach(std::unique_ptr<iHttp> p_http) { m_http = std::move(p_http); }
    void attach(std::unique_ptr<iDisplayList> p_displayList) { m_displayList = std::move(p_displayList); }
    // The player's storage folder (Files::defaultRoot), the encrypted store in it,
    // and HTTP that also reads file: addresses of the installed content.
    void attachStorageAndWeb();

    // The installed content beside the program: <dir>/content, else
    // <dir>/../share/quillomar/content.
    static std::optional<std::string> findContentRoot(const std::string& p_programFolder);
    // The folder of the running program (from /proc/self/exe).
    static std::string programFolder();
    // The locale ("sk_SK") from LC_ALL, LC_MESSAGES or LANG; en_US when unset.
    static std::string environmentLocale();
    // Preferred languages, most wanted first ("de-DE", "en").
    static std::vector<std::string> preferredLanguages(const std::string& p_locale);
    // The display as reported, made at least MIN_SCREEN_INCHES unless a DPI is given.
    static void fitDisplay(SystemInfo& p_system, std::optional<double> p_forcedDpi);

private:
    DesktopDevice() = default;
    void frame(double p_milliseconds);
    // Whether the next frame waits the resting pace's longer time.
    bool restingPace();
    // Whether an event comes from the player or the window (which ends a rest).
    static bool isInput(const SDL_Event& p_event);
    // The frame's writes reach the store, then transfers and purchases move on.
    void onFrameEnd();

    std::map<std::string, std::string> m_parameters;
    SystemInfo m_system;
    DesktopClock m_clock;
    // In solver mode: the clock the game runs on.
    std::unique_ptr<FixedStepClock> m_fixedClock;
    int m_framesSincePoll = 0;
    std::unique_ptr<LibraryWarmUp> m_warmUp;
    std::unique_ptr<SdlStage> m_stage;
    std::unique_ptr<SdlSound> m_sound;
    SdlBitmaps m_bitmaps;
    AbsentNativeServices m_native;
    UrlOpener m_opener;
    std::unique_ptr<ListPriceStore> m_payments;
    std::unique_ptr<iFiles> m_files;
    std::unique_ptr<iSecureStore> m_secureStore;
    std::unique_ptr<iHttp> m_http;
    std::unique_ptr<iDisplayList> m_displayList;
    std::string m_contentRoot;
    bool m_sdlStarted = false;
    bool m_soundWanted = false;
    // The screen rests; and no input came for QUIET_BEFORE_REST_MS.
    bool m_resting = false;
    bool m_restingPace = false;
    HeapReturn m_heap;
    double m_lastInputMs = 0;
    std::optional<int> m_quitStatus;
};

}  // namespace runtime::desktop
