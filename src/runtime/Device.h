// The device the game runs on: clock, frames, window, input, storage, HTTP,
// sound, bitmaps, the plain display list and the native services a phone or a
// hosting page would give. Everything above runtime/ reaches the machine only
// through these interfaces; the desktop implements them on SDL, curl and
// SQLite, and the tests' virtual device implements them in memory.
//
// No call blocks and nothing above runs on another thread: results arrive as
// callbacks on a later frame, so a browser implementation stays possible.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "runtime/iAttributionSdk.h"
#include "runtime/iNativeExtension.h"
#include "runtime/iNativeService.h"
#include "runtime/iPageBridge.h"
#include "runtime/iPaymentStore.h"
#include "runtime/iPushService.h"
#include "runtime/iSocialSdk.h"

namespace runtime {

// --- System -----------------------------------------------------------------

enum class OperatingSystem { Android, Ios, Desktop };

struct SystemInfo {
    OperatingSystem os = OperatingSystem::Desktop;
    // Begins "AND", "IOS" or "WIN"... as a phone runtime reports it; the desktop
    // reports "LNX 13,9" which is none of the three.
    std::string runtimeVersion = "LNX 13,9";
    std::string osText = "Linux";        // the operating system string
    std::string locale = "en_US";        // the device locale, e.g. "sk_SK"
    std::vector<std::string> languages;  // preferred languages, most wanted first ("de-DE", "en")
    std::string deviceModel = "desktop";
    std::string manufacturer = "Quillomar Desktop";  // who made the runtime, as it names itself
#if defined(__arm__) || defined(__aarch64__)
    std::string cpuArchitecture = "ARM";
#else
    std::string cpuArchitecture = "x86";
#endif
    int screenWidth = 0;  // of the whole display, device pixels
    int screenHeight = 0;
    double dpi = 96;              // never 0
    double screenInches() const;  // diagonal, from the size and dpi
};

// --- Time -------------------------------------------------------------------

class iClock {
public:
    virtual ~iClock() = default;
    // Wall clock, epoch seconds with fractions.
    virtual double epochSeconds() const = 0;
    // Monotonic milliseconds since the program began.
    virtual double milliseconds() const = 0;
};

// --- Window and input -------------------------------------------------------

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    double x = 0;  // device pixels of the stage
    double y = 0;
    int id = 0;  // touch or mouse button
};

// Key codes as the game knows them; the desktop maps its keys onto these.
namespace keys {
constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int RIGHT = 39;
constexpr int DOWN = 40;
constexpr int PAGE_UP = 33;
constexpr int PAGE_DOWN = 34;
constexpr int BACKSPACE = 8;
constexpr int ENTER = 13;
constexpr int ESCAPE = 27;
constexpr int MENU = 16777234;
constexpr int BACK = 16777238;  // the device's back key; Escape on a desktop
}  // namespace keys

struct KeyEvent {
    bool down = true;
    int code = 0;      // one of keys:: or the character's code
    std::string text;  // the typed character, UTF-8, if any
};

// The stage: the drawing surface, kept portrait inside the window.
class iStage {
public:
    virtual ~iStage() = default;
    virtual int width() const = 0;  // device pixels
    virtual int height() const = 0;
    virtual double contentScale() const = 0;  // device pixels per window point (HiDPI)
    virtual bool hasGraphics() const = 0;     // a GL ES 2 context exists and is current
    virtual void present() = 0;               // shows the frame just drawn
    // Where the stage sits in the drawable surface, from its bottom-left corner
    // (for glViewport): the window may be wider than the portrait stage.
    virtual int offsetX() const { return 0; }
    virtual int offsetY() const { return 0; }
    // Whether the picture on screen may be gone since the last present (the
    // window was exposed or resized, or the stage cannot tell): then the next
    // frame shows all of it again. Asking forgets it.
    virtual bool takePictureLost() { return true; }
    // Nothing new was drawn this frame: the next present() may leave the picture
    // on screen as it is.
    virtual void keepPicture() {}
    // Whether the drawing buffer still holds the picture after present(), so
    // that the next frame may draw only what changed over it. None promise it
    // by default: after a swap the buffer may hold anything.
    virtual bool picturePreserved() const { return false; }
    // A rectangle of the stage in device pixels from its top-left corner.
    struct Part {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // Told before present() when the frame was drawn over the last picture in
    // the buffer itself and only these parts of it changed; a frame that tells
    // nothing may have changed any of it. A stage that puts the picture in its
    // window itself may put only these.
    virtual void changedOnly(const std::vector<Part>& /*p_parts*/) {}

    base::Signal<const PointerEvent&> signalOnPointer;
    base::Signal<const KeyEvent&> signalOnKey;
    base::Signal<int, int> signalOnResize;  // new width, height
    base::Signal<> signalOnActivate;
    base::Signal<> signalOnDeactivate;
    base::Signal<> signalOnContextLost;
    base::Signal<> signalOnContextRestored;
};

// --- Storage ----------------------------------------------------------------

// Files in the application's own storage folder. Paths are relative, with '/';
// absolute paths, "..", empty segments, backslashes and NUL are refused. Writes
// go to a temporary name first and are renamed, so a file is always whole.
class iFiles {
public:
    virtual ~iFiles() = default;
    virtual std::optional<std::string> read(const std::string& p_path) const = 0;
    // Creates the folders on the way. Once it returns the file lasts through a
    // crash of the machine.
    virtual bool write(const std::string& p_path, const std::string& p_bytes) = 0;
    // The same for a file the game can do without after a crash of the machine
    // (the statistics buffer, rewritten at every event): it is never left in
    // part, but the device need not wait for the disk to have it. A device that
    // makes no such difference writes it as any other.
    virtual bool writeLosable(const std::string& p_path, const std::string& p_bytes) { return write(p_path, p_bytes); }
    // Removes a file, or a folder with everything in it; false when nothing was there.
    virtual bool remove(const std::string& p_path) = 0;
    virtual bool exists(const std::string& p_path) const = 0;
    // The names in a folder ("" is the storage folder itself), sorted; a
    // sub-folder's name ends in '/'.
    virtual std::vector<std::string> list(const std::string& p_folder) const = 0;
    // Bytes free for the storage folder.
    virtual std::uint64_t freeSpace() const = 0;
    // Read-only files installed with the game (baked content), same path rules.
    virtual std::optional<std::string> readInstalled(const std::string& p_path) const = 0;
    virtual std::vector<std::string> listInstalled(const std::string& p_folder) const = 0;
    // A read-only file of the operating system by its absolute path (a phone's
    // build properties). Devices that give no such access answer nullopt.
    virtual std::optional<std::string> readSystemFile(const std::string& p_path) const { return std::nullopt; }
};

// What keeps the player's changes from lasting, when something does.
enum class SaveTrouble {
    None,
    // Another running copy of the game holds the store: this one keeps nothing.
    HeldElsewhere,
    // The storage folder or the store takes no writes (read-only, no rights).
    CannotWrite,
    // The disk has no room for the last frame's changes; they wait in memory
    // and go as soon as there is room again.
    DiskFull,
};

// The encrypted key/value store. Values are byte strings, read back exactly as
// they were given. Writes are seen by reads at once and reach the disk together
// when the frame ends (commitFrame), so a kill leaves a whole store.
class iSecureStore {
public:
    virtual ~iSecureStore() = default;
    virtual bool supported() const = 0;
    virtual std::optional<std::string> getItem(const std::string& p_key) const = 0;
    // False when the value will not last: too big, or writesKept() is false.
    virtual bool setItem(const std::string& p_key, const std::string& p_bytes) = 0;
    virtual void removeItem(const std::string& p_key) = 0;
    // Writes this frame's changes in one go; the device calls it at the frame's end.
    virtual void commitFrame() = 0;
    // False while another running copy of the game holds the store, or while
    // its file or folder takes no writes: this copy reads it, and keeps its own
    // changes only until it ends.
    virtual bool writesKept() const = 0;
    // A damaged store found at start was kept aside; this says what and where
    // (once: a second call gives nothing).
    virtual std::optional<std::string> damageReport() const = 0;
    // Why changes do not last now; None while every frame reaches the disk.
    virtual SaveTrouble saveTrouble() const = 0;
    // The folder the store lives in, as the player would look for it; "" for a
    // store that is no file.
    virtual std::string location() const { return {}; }
    // Where the damaged store found at start was kept; "" when none was.
    virtual std::string keptAside() const { return {}; }
};

// --- HTTP -------------------------------------------------------------------

struct HttpRequest {
    std::string url;  // http:, https: or file: (file: only under the configured roots)
    std::string method = "GET";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    double timeoutSeconds = 30;
};

struct HttpResponse {
    int status = 0;  // 200...; 0 when no answer came
    std::string body;
    std::string error;  // empty on a completed 2xx answer
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

// Completions never arrive inside the request: on a later frame, on the frame
// loop, or, for a file asked for from another completion, later in the same
// poll. They are skipped when their receiver is gone.
class iHttp {
public:
    using Handler = std::function<void(const HttpResponse&)>;
    virtual ~iHttp() = default;
    template <class R, class F>
    std::uint64_t request(HttpRequest p_request, R* p_receiver, F p_callable) {
        return send(std::move(p_request), base::lifeOf(p_receiver), [p_receiver, p_callable](const HttpResponse& p_r) {
            if constexpr (std::is_member_function_pointer_v<F>) {
                (p_receiver->*p_callable)(p_r);
            } else {
                static_cast<void>(p_receiver);  // a plain callable has no receiver to call on
                p_callable(p_r);
            }
        });
    }
    // The handler of a cancelled request is never called.
    virtual void cancel(std::uint64_t p_id) = 0;
    // Moves transfers on and delivers what finished before this call; the device
    // calls it once a frame.
    virtual void poll() = 0;
    // file: addresses are served only under these roots (the query is dropped).
    virtual void allowFileRoot(const std::string& p_root) = 0;

protected:
    virtual std::uint64_t send(HttpRequest p_request, std::shared_ptr<base::Life> p_receiver, Handler p_handler) = 0;
};

// --- Sound ------------------------------------------------------------------

class iSound {
public:
    virtual ~iSound() = default;
    virtual bool available() const = 0;  // false without a sound device: all calls are silent
    // Loads an MP3 by id; signalOnLoaded reports (id, ok) on a later frame.
    virtual void load(const std::string& p_id, const std::string& p_path) = 0;
    virtual bool loaded(const std::string& p_id) const = 0;
    // Returns a channel handle (0 when nothing plays). Loops < 0 is endless.
    virtual int play(const std::string& p_id, double p_volume, int p_loops) = 0;
    virtual void setVolume(int p_channel, double p_volume) = 0;
    // Fades to p_volume over p_seconds; at volume 0 the sound stops.
    virtual void fade(int p_channel, double p_volume, double p_seconds) = 0;
    virtual void stop(int p_channel) = 0;
    virtual void stopAll() = 0;
    virtual void unloadAll() = 0;
    virtual void setMuted(bool p_muted) = 0;

    base::Signal<const std::string&, bool> signalOnLoaded;  // id, ok
    base::Signal<int> signalOnFinished;                     // channel
};

// --- Bitmaps ----------------------------------------------------------------

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, rows top first
};

class iBitmaps {
public:
    virtual ~iBitmaps() = default;
    static constexpr int MAX_SIDE = 8192;
    // PNG or JPEG bytes; nullopt for undecodable data or absurd sizes.
    virtual std::optional<Bitmap> decode(const std::string& p_bytes) const = 0;
    // These bytes will be decoded soon: a device that can decode beside the
    // frames starts on them now. What decode gives stays exactly the same.
    virtual void decodeAhead(std::string p_bytes) { (void)p_bytes; }
    // The game starts over: nothing announced before will be asked for.
    virtual void forgetAhead() {}
};

// --- The plain display list ----------------------------------------------------

// Boxes and text in a built-in font, drawn over everything: the console, the
// error screen, the statistics overlay and the developer panels. Works before
// any atlas is loaded and after every texture is released.
class iDisplayList {
public:
    struct Item {
        enum class Kind { Box, Text } kind = Kind::Box;
        double x = 0, y = 0, width = 0, height = 0;  // stage device pixels
        std::uint32_t colour = 0xFFFFFFFF;           // 0xAARRGGBB
        std::string text;
        double textSize = 12;  // pixels
    };
    virtual ~iDisplayList() = default;
    virtual void clear() = 0;
    virtual void add(const Item& p_item) = 0;
    virtual std::vector<Item> items() const = 0;
    // Width in pixels of a text in the built-in font.
    virtual double measure(const std::string& p_text, double p_size) const = 0;
};

// --- Native services ------------------------------------------------------------

// What a phone or a hosting page gives and a desktop lacks. Each answers
// available() == false on the desktop; the tests script them.
class iNativeServices {
public:
    virtual ~iNativeServices() = default;
    virtual iSocialSdk& socialSdk() = 0;
    virtual iPageBridge& pageBridge() = 0;
    virtual iNativeExtension& nativeExtension() = 0;
    virtual iPushService& push() = 0;
    virtual iAttributionSdk& attribution() = 0;
    virtual iNativeService& videoAds() = 0;
    virtual iNativeService& store() = 0;
    // Whether a network is connected; the desktop always says yes.
    virtual bool networkConnected() const = 0;
};

// --- The device -----------------------------------------------------------------

class iDevice {
public:
    virtual ~iDevice() = default;

    virtual const SystemInfo& system() const = 0;
    virtual const std::map<std::string, std::string>& parameters() const = 0;
    virtual iClock& clock() = 0;
    virtual iStage& stage() = 0;
    virtual iFiles& files() = 0;
    virtual iSecureStore& secureStore() = 0;
    virtual iHttp& http() = 0;
    virtual iSound& sound() = 0;
    virtual iBitmaps& bitmaps() = 0;
    virtual iDisplayList& displayList() = 0;
    virtual iNativeServices& native() = 0;
    virtual iPaymentStore& paymentStore() = 0;

    // Opens an http(s) address in the system's browser, never through a shell.
    // Anything else is refused and gives false.
    virtual bool openUrl(const std::string& p_url) = 0;
    // The same, sending the form fields by POST where the system can (a phone's
    // browser). A desktop browser cannot be handed a POST: it opens the address.
    virtual bool openUrlWithForm(const std::string& p_url,
                                 const std::vector<std::pair<std::string, std::string>>& p_form) {
        return openUrl(p_url);
    }

    // The read-only content installed with the game (baked atlases, sounds,
    // definitions), as an absolute folder.
    virtual std::string contentRoot() const = 0;

    // One frame, in this order: input and sound reports, signalOnFrame with the
    // frame's real milliseconds, present, signalOnFrameEnd, then the frame's
    // deferred frees (base::Reaper::collect). Then the loop waits for the next
    // 1/60 s.
    base::Signal<double> signalOnFrame;
    // After the frame is drawn: the secure store commits the frame's writes here
    // and HTTP polls its transfers.
    base::Signal<> signalOnFrameEnd;
    // An exception escaped a frame handler; the loop caught it and carries on.
    // The text is the exception's message. The application shows its error screen.
    base::Signal<const std::string&> signalOnUncaughtError;
    // Asks the loop to end after this frame with the given exit status.
    virtual void quit(int p_status) = 0;
};

}  // namespace runtime
