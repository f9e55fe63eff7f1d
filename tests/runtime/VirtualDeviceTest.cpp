/*
 * Pins down the frame loop that other tests rely on: queued input, sound reports and HTTP answers
 * are delivered as runFrames steps the device, followed by the frame signal and the frame-end
 * signal. Each test builds its own device, connects small receivers to its signals, runs a fixed
 * number of frames and compares what was recorded. The fakes behind the device (store, files,
 * HTTP, sound, native kits) are reached through their scripting accessors to set up answers or
 * look at results.
 */
#include "support/VirtualDevice.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "base/Random.h"

using support::VirtualDevice;

namespace {

// Writes down what reached it, in order.
class Witness : public base::Object {
public:
    // Connects to the device's signals on construction, so whatever happens from then on lands in
    // one log and the order between different signals can be compared.
    explicit Witness(VirtualDevice& p_device) : m_device(p_device) {
        p_device.stage().signalOnPointer.add(this, &Witness::onPointer);
        p_device.stage().signalOnKey.add(this, &Witness::onKey);
        p_device.sound().signalOnLoaded.add(this, &Witness::onLoaded);
        p_device.signalOnFrame.add(this, &Witness::onFrame);
        p_device.signalOnFrameEnd.add(this, &Witness::onFrameEnd);
    }
    // Anything that is not Down is logged as "up", a move included, so this receiver suits taps
    // and not drags.
    void onPointer(const runtime::PointerEvent& p_event) {
        log.push_back(p_event.phase == runtime::PointerPhase::Down ? "down" : "up");
    }
    void onKey(const runtime::KeyEvent& p_key) { log.push_back("key" + std::to_string(p_key.code)); }
    void onLoaded(const std::string& p_id, bool p_ok) { log.push_back("loaded " + p_id); }
    void onFrame(double p_ms) {
        log.push_back("frame");
        // The frame is logged before the throw, and the flag is cleared first, so exactly one
        // frame breaks and the next one runs normally.
        if (throwNext) {
            throwNext = false;
            throw std::runtime_error("broken handler");
        }
    }
    void onFrameEnd() { log.push_back("end"); }

    VirtualDevice& m_device;
    std::vector<std::string> log;
    bool throwNext = false;
};

runtime::HttpRequest get(const std::string& p_url) {
    runtime::HttpRequest request;
    request.url = p_url;
    return request;
}

// Collects reply bodies only; an unreachable server shows up as an empty string in the list.
class Reply : public base::Object {
public:
    void onReply(const runtime::HttpResponse& p_response) { bodies.push_back(p_response.body); }
    std::vector<std::string> bodies;
};

}  // namespace

TEST(VirtualDevice, RunsFramesInTheDesktopOrder) {
    VirtualDevice device;
    Witness witness(device);
    device.tap(10, 20);
    device.sound().load("sfx", "a.mp3");
    device.runFrames(2);
    // The tap is two input steps and a frame takes one of them: "down" comes before the first
    // frame and "up" before the second. The sound's report also precedes the frame signal,
    // although load was called before any frame ran.
    const std::vector<std::string> expected = {"down", "loaded sfx", "frame", "end", "up", "frame", "end"};
    EXPECT_EQ(witness.log, expected);
    EXPECT_DOUBLE_EQ(device.clock().milliseconds(), 2 * VirtualDevice::FRAME_MS);
}

TEST(VirtualDevice, FreesReleasedObjectsOnlyAfterTheFrameEnds) {
    VirtualDevice device;
    base::Owned<Witness> owned = base::makeOwned<Witness>(device);
    base::Ref<Witness> ref = owned;
    bool aliveAtFrameEnd = false;
    // Releases the witness in the middle of a frame and looks at it again at that frame's end. A
    // reference that still converts to true while isDestroyed holds means the object is gone but
    // its memory is not, which protects handlers still running in the same frame.
    struct Releaser : base::Object {
        base::Owned<Witness>* target;
        base::Ref<Witness>* ref;
        bool* alive;
        void onFrame() { target->reset(); }
        void onEnd() { *alive = static_cast<bool>(*ref) && ref->isDestroyed(); }
    } releaser;
    releaser.target = &owned;
    releaser.ref = &ref;
    releaser.alive = &aliveAtFrameEnd;
    device.signalOnFrame.add(&releaser, &Releaser::onFrame);
    device.signalOnFrameEnd.add(&releaser, &Releaser::onEnd);
    device.runFrames(1);
    EXPECT_TRUE(aliveAtFrameEnd);  // destroyed, memory still there
    EXPECT_FALSE(ref);             // freed once the frame was over
}

TEST(VirtualDevice, AnEscapingExceptionIsReportedAndTheLoopGoesOn) {
    VirtualDevice device;
    Witness witness(device);
    witness.throwNext = true;
    device.runFrames(2);
    // The exception's text is kept by the device instead of leaving runFrames, so the test can go
    // on and inspect the log.
    ASSERT_EQ(device.uncaughtErrors(), std::vector<std::string>{"broken handler"});
    // The broken frame still ended, and the next one ran whole.
    EXPECT_EQ(witness.log, (std::vector<std::string>{"frame", "end", "frame", "end"}));
}

TEST(VirtualDevice, StoreWritesLastOnlyOnceTheirFrameHasEnded) {
    VirtualDevice device;
    struct Writer : base::Object {
        runtime::iSecureStore* store;
        void onFrame() { store->setItem("progress", "level 7"); }
    } writer;
    // The write happens inside the frame, and committed() shows it after runFrames returns, when
    // that frame has ended.
    writer.store = &device.secureStore();
    device.signalOnFrame.add(&writer, &Writer::onFrame);
    device.runFrames(1);
    EXPECT_EQ(device.memoryStore().committed().at("progress"), "level 7");

    device.signalOnFrame.removeReceiver(&writer);
    // No frame runs after this write, so it stays uncommitted: reads see "level 8" at once, but
    // dropping uncommitted data brings back "level 7".
    device.secureStore().setItem("progress", "level 8");
    EXPECT_EQ(device.secureStore().getItem("progress"), "level 8");  // readable at once
    device.memoryStore().dropUncommitted();                          // killed before the frame ended
    EXPECT_EQ(device.secureStore().getItem("progress"), "level 7");
}

TEST(VirtualDevice, HttpAnswersOnALaterFrameAndSkipsGoneReceivers) {
    VirtualDevice device;
    // The route names only the start of the address, yet it answers the request for server.php
    // below it.
    device.scriptedHttp().route("https://game.example/", {200, "pong", ""});
    Reply reply;
    auto gone = base::makeOwned<Reply>();
    Reply* goneRaw = gone.get();
    device.http().request(get("https://game.example/server.php"), &reply, &Reply::onReply);
    device.http().request(get("https://game.example/server.php"), goneRaw, &Reply::onReply);
    // The receiver goes after its request was made and before the answer is due. Its "pong" must
    // be dropped, not delivered to freed memory, which is why reply gets one "pong" and not two.
    gone.reset();
    device.http().request(get("https://elsewhere.example/"), &reply, &Reply::onReply);
    device.runFrames(1);
    EXPECT_TRUE(reply.bodies.empty());
    device.runFrames(1);
    EXPECT_EQ(reply.bodies, (std::vector<std::string>{"pong", ""}));  // the second: unreachable
    // All three requests count, including the one whose receiver is gone and the one no route
    // answers.
    EXPECT_EQ(device.scriptedHttp().requests().size(), 3u);
}

TEST(VirtualDevice, ReportsTheSystemItWasAskedFor) {
    struct Case {
        runtime::OperatingSystem os;
        std::string prefix;
    };
    // The system is chosen through the options before the device is built, and the first three
    // characters of the runtime version must follow it.
    for (const Case& c : {Case{runtime::OperatingSystem::Android, "AND"}, Case{runtime::OperatingSystem::Ios, "IOS"},
                          Case{runtime::OperatingSystem::Desktop, "LNX"}}) {
        VirtualDevice::Options options;
        options.os = c.os;
        options.seed = 42;
        VirtualDevice device(options);
        EXPECT_EQ(device.system().runtimeVersion.substr(0, 3), c.prefix);
        EXPECT_FALSE(device.native().socialSdk().available());
        // Native kits start switched off; setAll turns them on together, and push serves as the
        // sample.
        device.scriptedNative().setAll(true);
        EXPECT_TRUE(device.native().push().available());
    }
    // The seed makes the random source replay.
    VirtualDevice::Options options;
    options.seed = 7;
    VirtualDevice first(options);
    const auto a = base::Random::shared().nextBits();
    // Building a device seeds the shared random source again. With seed 7 both times, the first
    // draw after the second device equals the first draw after the first one, even though a number
    // was taken in between.
    VirtualDevice second(options);
    EXPECT_EQ(base::Random::shared().nextBits(), a);
}

TEST(VirtualDevice, SoundRecorderFadesToSilenceAndReportsTheEnd) {
    VirtualDevice device;
    auto& sound = device.recorder();
    struct Ends : base::Object {
        std::vector<int> channels;
        void onFinished(int p_channel) { channels.push_back(p_channel); }
    } ends;
    sound.signalOnFinished.add(&ends, &Ends::onFinished);
    sound.load("mus", "mus.mp3");
    // Channel 0 means that nothing plays. The load report arrives with a frame, so play gives a
    // real channel only after runFrames(1).
    EXPECT_EQ(sound.play("mus", 1, -1), 0);  // not loaded before its report
    device.runFrames(1);
    const int channel = sound.play("mus", 1, -1);
    ASSERT_NE(channel, 0);
    sound.fade(channel, 0, 0.5);
    // The volume is expected near 0.5 after 15 frames, half of the fade, so the whole fade takes
    // about 30. The 20 frames that follow bring the total to 35, past its end.
    device.runFrames(15);
    EXPECT_TRUE(sound.playing(channel));
    EXPECT_NEAR(sound.volume(channel), 0.5, 0.05);
    device.runFrames(20);
    EXPECT_FALSE(sound.playing(channel));
    // Fading to silence ends the channel by itself and reports it once; no stop call is needed.
    EXPECT_EQ(ends.channels, std::vector<int>{channel});
}

TEST(VirtualDevice, DrawsThroughRealGlWhenAskedTo) {
    VirtualDevice::Options options;
    options.graphics = true;
    options.width = 32;
    options.height = 48;
    VirtualDevice device(options);
    // Without off-screen GL the test is skipped here, before anything calls GL or reads pixels.
    if (!device.stage().hasGraphics()) GTEST_SKIP() << "no off-screen GL on this machine";
    struct Painter : base::Object {
        void onFrame() {
            glClearColor(1, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    } painter;
    device.signalOnFrame.add(&painter, &Painter::onFrame);
    device.runFrames(1);
    EXPECT_EQ(device.virtualStage().presented(), 1);
    const auto pixels = device.virtualStage().gl()->readPixels();
    // Four bytes per pixel: 32 x 48 x 4 = 6144. The whole surface has one colour, so the first
    // pixel is enough and the row order does not matter.
    ASSERT_EQ(pixels.size(), 32u * 48u * 4u);
    EXPECT_EQ(pixels[0], 255);
    EXPECT_EQ(pixels[1], 0);
    EXPECT_EQ(pixels[3], 255);
}

TEST(VirtualDevice, ScriptedInputArrivesOneStepPerFrame) {
    VirtualDevice device;
    struct Log : base::Object {
        std::vector<std::string> lines;
        void onPointer(const runtime::PointerEvent& p_e) {
            const char* phase = p_e.phase == runtime::PointerPhase::Down   ? "down"
                                : p_e.phase == runtime::PointerPhase::Move ? "move"
                                                                           : "up";
            lines.push_back(std::string(phase) + " " + std::to_string(static_cast<int>(p_e.x)));
        }
        void onKey(const runtime::KeyEvent& p_k) { lines.push_back((p_k.down ? "press " : "release ") + p_k.text); }
        void onResize(int p_w, int p_h) { lines.push_back("resize " + std::to_string(p_w)); }
        void onDeactivate() { lines.push_back("deactivate"); }
        void onActivate() { lines.push_back("activate"); }
        // Each frame leaves a bar, so the log shows which events arrived before which frame.
        void onFrame() { lines.push_back("|"); }
    } log;
    auto& stage = device.stage();
    stage.signalOnPointer.add(&log, &Log::onPointer);
    stage.signalOnKey.add(&log, &Log::onKey);
    stage.signalOnResize.add(&log, &Log::onResize);
    stage.signalOnDeactivate.add(&log, &Log::onDeactivate);
    stage.signalOnActivate.add(&log, &Log::onActivate);
    device.signalOnFrame.add(&log, &Log::onFrame);

    // Three points make four steps: down at 10, moves to 20 and 30, and up at 30, where the last
    // move ended.
    device.drag({{10, 0}, {20, 0}, {30, 0}});
    device.key(runtime::keys::BACK, "x");
    device.focus(false);
    device.resize(600, 900);
    device.focus(true);
    // The queue holds nine steps: four for the drag, two for the key, then deactivate, resize and
    // activate. Twelve frames therefore leave three idle bars at the end, and no input waiting.
    device.runFrames(12);
    const std::vector<std::string> expected = {"down 10",  "|", "move 20",  "|", "move 30",    "|", "up 30",      "|",
                                               "press x",  "|", "release ", "|", "deactivate", "|", "resize 600", "|",
                                               "activate", "|", "|",        "|", "|"};
    EXPECT_EQ(log.lines, expected);
    EXPECT_EQ(device.stage().width(), 600);
    EXPECT_FALSE(device.inputWaiting());
}

TEST(VirtualDevice, FilesRefuseAnyPathOutsideTheStorageFolder) {
    VirtualDevice device;
    auto& files = device.files();
    ASSERT_TRUE(files.write("session/was_intro", "1"));
    EXPECT_EQ(files.read("session/was_intro"), "1");
    EXPECT_EQ(files.list("session"), std::vector<std::string>{"was_intro"});
    // Absolute paths, parent steps, empty parts, backslashes, "./" and a trailing slash are all
    // refused, for reading as well as for writing.
    for (const std::string path : {"", "/etc/passwd", "../x", "session/../../x", "a//b", "a\\b", "./a", "a/"}) {
        EXPECT_FALSE(files.write(path, "x")) << path;
        EXPECT_FALSE(files.read(path)) << path;
    }
    // The path below is a valid one, so the refusal comes from space alone: "four" needs 4 bytes
    // and 3 are free.
    device.memoryFiles().setFreeSpace(3);
    EXPECT_FALSE(files.write("files/stats.json", "four"));
}
