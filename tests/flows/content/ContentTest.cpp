// The baked content, read through the game's own loaders: every picture, clip,
// animation, part, sound and text that code or definitions name is there, no
// region is registered twice, placeholders agree between languages and every
// one-shot animation really ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "EmbeddedFiles.h"
#include "base/Utf8.h"
#include "clip/AnimationState.h"
#include "clip/Atlas.h"
#include "clip/ClipErrors.h"
#include "clip/ClipStructure.h"
#include "clip/ClipStructureParser.h"
#include "clip/GAtlasAttachmentLoader.h"
#include "clip/ScaleTimeline.h"
#include "clip/TimelineClock.h"
#include "core/LocalizationSystem.h"
#include "core/render/Texture.h"
#include "game/definitions/DefinitionsFixture.h"
#include "game/definitions/level/LevelConditionDefinition.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/definitions/level/LevelDefinitions.h"
#include "gui/GoalsTable.h"
#include "gui/popups/GoalRow.h"
#include "ostrel/BitmapFont.h"
#include "ostrel/TextureStore.h"
#include "support/GameDriver.h"
#include "support/TestFiles.h"
#include "support/VirtualDevice.h"

namespace {

namespace fs = std::filesystem;

// Names that code or definitions ask for and the art does not hold yet. Each
// entry fails the test once the thing is drawn, so take it out then: the list
// only ever shrinks.
const std::set<std::string> KNOWN_MISSING = {
    // Map characters (clips)
    // Level and room backgrounds
    // Germ pictures
    // Obstacles
    // Other pictures
    // Cards and card sets
    // Atlases
};

// Built on the first call and kept for the whole run, so all tests read from one folder. The
// returned reference stays valid because the string is static.
const std::string& contentRoot() {
    static const std::string root = support::VirtualDevice::buildFolder() + "/content";
    return root;
}

// Paths are relative to the content folder and written with forward slashes, such as
// "definitions/x.xml". An empty result is how the callers learn that a baked file is absent, so
// they test it before they read the bytes.
std::optional<std::string> readBaked(const std::string& p_path) {
    return support::readFile(contentRoot() + "/" + p_path);
}

// Width and height from a PNG's header, without decoding it.
std::optional<std::pair<int, int>> pngSize(const std::string& p_bytes) {
    // Size and height stand at fixed places: 8 signature bytes, 4 of chunk length and 4 of chunk
    // type put the width at byte 16 and the height at byte 20. The header therefore has to reach
    // byte 24, and anything shorter is refused before a byte is read. The comparison starts at
    // byte 1 because the first signature byte is not a letter.
    if (p_bytes.size() < 24 || p_bytes.compare(1, 3, "PNG") != 0) return std::nullopt;
    auto big = [&](std::size_t p_at) {
        int value = 0;
        // PNG numbers are big-endian, so each step shifts the earlier bytes up by 256: the bytes
        // 0, 0, 4, 0 give 4 * 256 = 1024. The cast matters where char is signed, since a byte of
        // 0x80 or more would otherwise be subtracted.
        for (std::size_t i = 0; i < 4; ++i) value = value * 256 + static_cast<unsigned char>(p_bytes[p_at + i]);
        return value;
    };
    return std::pair{big(16), big(20)};
}

// Checks a name that should exist: missing is a failure unless it is known to
// be missing, and a known-missing name that exists is a failure too.
void expectPresent(bool p_present, const std::string& p_name, const std::string& p_what) {
    // The lookup is by the exact string the caller passes, so an entry must have the caller's
    // form: a bare atlas, region or clip name, "clip/animation", "clip#part", a sound's path, or
    // "DE:main212" for a text.
    if (KNOWN_MISSING.count(p_name) != 0) {
        EXPECT_FALSE(p_present) << p_name << " is drawn now: take it off the known-missing list";
        return;
    }
    EXPECT_TRUE(p_present) << p_what << " is missing: " << p_name;
}

// ---------------------------------------------------------------- atlases

const std::vector<std::string> GLOBAL_ATLASES = {"ui", "ui_popups", "global"};
// Each of these is checked together with the start-up atlases but not with the others in this
// list, so two screens may use the same region name.
const std::vector<std::string> SCREEN_ATLASES = {"cards", "room", "ui_offer"};
// Each level atlas is checked on top of the start-up ones and "ingame", again without its
// neighbours in this list.
const std::vector<std::string> LEVEL_ATLASES = {"ingame01", "ingame02", "ingame03", "ingame04"};

// Registers atlases into one store as the game does: bare region names, a name
// already taken refused.
bool registerAtlas(ostrel::TextureStore& p_store, const std::string& p_atlas, std::set<std::string>* p_regions) {
    // The result is true only when both files are there, the picture has a PNG header and the cut
    // succeeds. Each failure is also reported here, so callers may ignore the result.
    const std::string base = "exports/ATLASES/" + p_atlas;
    const std::optional<std::string> xml = readBaked(base + ".xml");
    const std::optional<std::string> png = readBaked(base + ".png");
    const bool present = xml.has_value() && png.has_value();
    // An atlas on the known-missing list passes this check quietly, yet the function still has to
    // leave below, because there is nothing to register.
    expectPresent(present, p_atlas, "atlas");
    if (!present) return false;
    const auto size = pngSize(*png);
    EXPECT_TRUE(size.has_value()) << base << ".png is no PNG";
    if (!size) return false;
    const std::string page = p_atlas + ".png";
    // A blank bitmap of the right size, four bytes to a pixel, stands in for the decoded picture.
    // Cutting regions needs the page's measurements, not its colours, and this keeps the tests
    // free of image decoding. The size is widened to size_t before multiplying so that a large
    // page does not overflow int.
    runtime::Bitmap bitmap{size->first, size->second,
                           std::vector<std::uint8_t>(static_cast<std::size_t>(size->first) * size->second * 4)};
    EXPECT_TRUE(p_store.makeFromBitmap(page, std::move(bitmap))) << p_store.lastError();
    // The page must already be in the store under this same name, because the cut refers to it by
    // name only.
    const bool cut = p_store.cutAtlas(page, *xml, true);
    EXPECT_TRUE(cut) << p_atlas << ": " << p_store.lastError();
    // Names come straight from the XML and not from the store, so they are gathered even if the
    // cut was refused. Pass null when only the registration itself is being tested.
    if (p_regions != nullptr) {
        pugi::xml_document document;
        document.load_string(xml->c_str());
        for (const pugi::xml_node region : document.document_element().children()) {
            // pugixml gives an empty string, not null, for an attribute that is absent, so reading
            // the first character is valid and a nameless element is passed over.
            if (const char* name = region.attribute("name").value(); *name != 0) p_regions->insert(name);
        }
    }
    return cut;
}

// Every region of every atlas the game ships.
const std::set<std::string>& allRegions() {
    // Filled once, on first use. Any failure met while registering is therefore reported in
    // whichever test asks first, and later tests get the finished set without new reports.
    static const std::set<std::string> regions = [] {
        std::set<std::string> names;
        for (const auto* list : {&GLOBAL_ATLASES, &SCREEN_ATLASES, &LEVEL_ATLASES}) {
            for (const std::string& atlas : *list) {
                // A new store for each atlas keeps names shared by atlases that are not loaded
                // together from being refused here. Clashes are the business of the test below.
                ostrel::TextureStore store;
                registerAtlas(store, atlas, &names);
            }
        }
        // "ingame" is in none of the three lists because it goes along with each level atlas, so
        // it has to be added by hand.
        ostrel::TextureStore store;
        registerAtlas(store, "ingame", &names);
        return names;
    }();
    return regions;
}

// Builds the seven combinations to check: three screens with four atlases each, and four levels
// with five each. Every combination gets a store of its own, and a region name that two of its
// atlases share makes the second cut fail, which registerAtlas reports.
TEST(Content, AtlasesLoadedTogetherRegisterEveryRegionOnce) {
    // The start-up set stays loaded under every screen and every level.
    std::vector<std::vector<std::string>> sets;
    for (const std::string& screen : SCREEN_ATLASES) {
        sets.push_back(GLOBAL_ATLASES);
        sets.back().push_back(screen);
    }
    for (const std::string& level : LEVEL_ATLASES) {
        sets.push_back(GLOBAL_ATLASES);
        sets.back().push_back("ingame");
        sets.back().push_back(level);
    }
    for (const auto& set : sets) {
        // The last atlas is the one that differs from set to set, so its name is enough to tell
        // which combination failed.
        SCOPED_TRACE(set.back());
        ostrel::TextureStore store;
        for (const std::string& atlas : set) registerAtlas(store, atlas, nullptr);
    }
    // Pictures the code asks for by name, with or without ".png".
    for (const char* name : {"dev", "img_black", "particle", "Gr_Enemy_die_pt_2", "hviezda_zlta", "hviezda_biela",
                             "Gr_Ui_Bar_Menu_Energy_2", "Gr_Object_Resource_Gem_1", "Gr_Object_Resource_Gold_1"}) {
        // Names are compared without ".png", since that is how the atlas XML lists them and how
        // allRegions holds them.
        expectPresent(allRegions().count(name) != 0, name, "region");
    }
}

// ---------------------------------------------------------------- clips

class PageLoader : public clip::TextureLoader {
public:
    // Takes the size that the atlas text states and opens no picture, so clips can be read without
    // a renderer. The path serves only as the texture's id.
    void loadPage(clip::AtlasPage& p_page, const std::string& p_path) override {
        p_page.rendererObject = std::make_shared<Texture>(p_path, p_page.width, p_page.height);
    }
    void loadRegion(clip::AtlasRegion& p_region) override {
        p_region.rendererObject = std::make_shared<Texture>(p_region.name, p_region.width, p_region.height);
    }
    // Only the page lets go of its texture here; it lives on while some other shared pointer still
    // holds it.
    void unloadPage(clip::AtlasPage& p_page) override { p_page.rendererObject.reset(); }

private:
    class Texture : public clip::ClipTexture {
    public:
        Texture(std::string p_id, int p_width, int p_height) : m_id(std::move(p_id)), m_w(p_width), m_h(p_height) {}
        const std::string& id() const override { return m_id; }
        int width() const override { return m_w; }
        int height() const override { return m_h; }
        bool premultiplied() const override { return false; }
        void setPremultiplied(bool) override {}

    private:
        std::string m_id;
        int m_w;
        int m_h;
    };
};

// A registry without the fallback picture, so a part that its page lacks fails
// the read instead of showing the fallback.
class NoFallbackRegistry : public clip::iTextureRegistry {
public:
    // find, fromBitmap and cut all answer null, so the atlas beside the clip is the only place a
    // part's picture can come from.
    std::shared_ptr<clip::ClipTexture> find(const std::string&) override { return nullptr; }
    std::shared_ptr<clip::ClipTexture> fromBitmap(const std::string&, std::shared_ptr<const runtime::Bitmap>) override {
        return nullptr;
    }
    std::shared_ptr<clip::ClipTexture> cut(const clip::ClipTexture&, const std::string&, const clip::TextureRect&,
                                           const clip::TextureRect&) override {
        return nullptr;
    }
    void release(const std::string&) override {}
    void replaceBitmap(clip::ClipTexture&, const runtime::Bitmap&) override {}
};

struct ReadClip {
    // The file name without folder or extension. Clips in different folders share this one space
    // of names, and findClip returns the first match.
    std::string id;
    std::shared_ptr<clip::ClipStructureData> data;
};

// Every compiled-in clip JSON, read against the text atlas of its folder.
const std::vector<ReadClip>& compiledInClips() {
    // Parsing all clips is the costly step, so it is done once and shared by the tests. As with
    // the regions, read failures show up in the first test that asks.
    static const std::vector<ReadClip> clips = [] {
        std::vector<ReadClip> read;
        NoFallbackRegistry registry;
        for (const std::string_view path : embeddedFilePaths()) {
            const fs::path file(path);
            if (file.extension() != ".json" || !path.starts_with("exports/ANIMATION/")) continue;
            const std::string folder = file.parent_path().string();
            // The text atlas is found by folder and extension, not by name, so a clip and its
            // atlas need not be called alike. With several in one folder the last one listed would
            // be used.
            std::optional<std::string_view> atlasText;
            for (const std::string_view other : embeddedFilePaths()) {
                if (fs::path(other).parent_path() == folder && fs::path(other).extension() == ".atlas") {
                    atlasText = embeddedFile(other);
                }
            }
            const std::string id = file.stem().string();
            // One clip without an atlas is reported and skipped, so the remaining clips still get
            // read and checked.
            if (!atlasText) {
                ADD_FAILURE() << "no text atlas beside " << path;
                continue;
            }
            // Reading signals its errors by exception. Turning them into test failures names the
            // clip at fault and lets the loop go on. The clip is then left out of the list, so a
            // test that needs it reports it as missing too.
            try {
                auto atlas = std::make_shared<clip::Atlas>(*atlasText, std::make_shared<PageLoader>());
                clip::GAtlasAttachmentLoader attachments(atlas, registry);
                clip::ClipStructureParser parser(&attachments);
                read.push_back({id, parser.readStructureData(*embeddedFile(path), id)});
            } catch (const std::exception& error) {
                ADD_FAILURE() << path << ": " << error.what();
            }
        }
        return read;
    }();
    return clips;
}

const ReadClip* findClip(const std::string& p_id) {
    // The pointer handed out leads into the static vector, which does not change once it is built,
    // so it stays valid for the rest of the run.
    for (const ReadClip& clip : compiledInClips()) {
        if (clip.id == p_id) return &clip;
    }
    return nullptr;
}

// What the game plays, by clip id: the animations it asks for, those of them
// whose end a flow waits for (they must not be looping ones, or the flow
// stalls), and the parts it reaches by name.
struct ClipNeeds {
    // The members are filled by position, so their order is part of how the table below is
    // written.
    std::string id;
    std::vector<std::string> animations;
    // The empty defaults let an entry stop early: two values mean that nothing is waited for and
    // no part is reached by name.
    std::vector<std::string> waited = {};
    std::vector<std::string> parts = {};
};

std::vector<ClipNeeds> clipNeeds() {
    using Names = std::vector<std::string>;
    // Entries are built with loops where names follow a pattern and written out where they do not.
    // A name put among the waited ones should also stand among the animations, because only that
    // list is checked for presence.
    std::vector<ClipNeeds> needs;
    for (const std::string colour : {"Green", "Blue", "Red", "Violet", "Yellow"}) {
        needs.push_back(
            {"An_Unit_" + colour + "_1", {"idle", "tap", "tap_glow", "jump", "shake", "blocked", "die"}, {"die"}});
        // A boost's tap and glow animations: its kind's stem, then its colour.
        Names taps;
        for (const char* stem :
             {"Horizontal_Call", "Vertical_Call", "Recolor", "Enemy_Damage", "Picker", "Enemy_Activator"}) {
            const std::string tap = std::string("An_Boost_") + stem + "_" + colour + "_1_tap";
            taps.push_back(tap);
            // "glow" joins without an underscore, unlike the "tap_glow" of the units. For Green
            // and Recolor the pair is "An_Boost_Recolor_Green_1_tap" and
            // "An_Boost_Recolor_Green_1_tapglow".
            taps.push_back(tap + "glow");
        }
        // One clip per colour carries the animations of all six stems, twelve names in all. None
        // is listed as waited for, so a looping one is accepted.
        needs.push_back({"An_Boost_" + colour + "_1", taps});
    }
    // Four families with three ages give twelve clips, and each family adds one more clip for
    // dying that has no age in its name. idle, taunt and fear may loop, since they are left out of
    // the waited list.
    for (const std::string family : {"SS", "WW", "DM", "BB"}) {
        for (const char* age : {"Young", "Adult", "Alpha"}) {
            needs.push_back({family + "_An_Enemy_" + age + "_1",
                             {"idle", "spit", "hit01", "hit02", "hit03", "taunt", "fear", "die"},
                             {"spit", "hit01", "hit02", "hit03", "die"}});
        }
        needs.push_back({family + "_An_Enemy_1_die", {"die"}, {"die"}});
    }
    // Sixteen clips, from "An_Ingame_Background_1_1" to "An_Ingame_Background_4_4".
    for (int disease = 1; disease <= 4; ++disease) {
        for (int room = 1; room <= 4; ++room) {
            needs.push_back({"An_Ingame_Background_" + std::to_string(disease) + "_" + std::to_string(room),
                             {"idle", "hit"},
                             {"hit"}});
        }
    }
    // Seven boxes share the same four animations, but only number 4 has a part that is reached by
    // name. Only "opening" has to end; the other three may loop.
    for (int box = 1; box <= 7; ++box) {
        needs.push_back({"An_Object_Boxopen_" + std::to_string(box),
                         {"idle", "shake", "opening", "opened"},
                         {"opening"},
                         box == 4 ? Names{"shadow_1"} : Names{}});
    }
    for (const char* powerUp : {"An_Powerup_Bomb", "An_Powerup_Recolor", "An_Powerup_Damage"}) {
        needs.push_back({powerUp, {"idle", "tap", "jump", "taunt", "die"}, {"die"}});
    }
    // back() is the entry pushed last by the loop above, An_Powerup_Damage. This line must stay
    // directly after that loop, and that name must stay last in it, or "fly" is demanded of
    // another clip.
    needs.back().animations.push_back("fly");
    // Clips whose one animation is named as the clip.
    for (const char* looping :
         {"An_Powerup_Radar", "An_Ui_Icon_Ingame_Boost_Reach", "An_Ui_Effect_Reward_1_light",
          "An_Ui_Resources_Light_Purple", "An_Ui_Resources_Light_Yellow", "An_Ui_Map_Level_Active_shine",
          "An_Ui_Icon_Menu_Loader_loading", "BB_An_Obstacle_Teleport_In_1_idle", "BB_An_Obstacle_Teleport_Out_1_idle",
          "SS_An_Enemy_Regegg_1_idle", "BB_An_Enemy_Mud_1_idle", "BB_An_Enemy_Thickmud_1_idle"}) {
        needs.push_back({looping, {looping}});
    }
    // The same naming as the group above, but here the animation is also waited for, so its type
    // must not be "loop".
    for (const char* ending : {"An_Sucess", "IntroScreen", "An_Ui_Map_Level_Unlock", "An_Ui_Doctor_Upgrade_1_transform",
                               "An_Ui_Character_transform", "An_Boost_2_die", "WW_An_Enemy_Obstacler_1_create",
                               "DM_An_Enemy_Chameleon_1_create"}) {
        needs.push_back({ending, {ending}, {ending}});
    }
    // Board effects and hits: each plays its first animation once and goes.
    needs.push_back({"An_Boost_Horizontal_Call_blast", {"blast"}, {"blast"}, {"glow_1"}});
    needs.push_back({"An_Boost_Horizontal_Call_Shot", {"shot"}, {"shot"}, {"glow_1"}});
    needs.push_back({"An_Boost_Picker_Blast", {"blast"}, {"blast"}, {"glow_1"}});
    needs.push_back({"An_Boost_Picker_Shot", {"shot"}, {"shot"}, {"glow_1"}});
    needs.push_back({"An_Boost_Enemy_Damage_beam", {"beam"}, {"beam"}, {"glow_1"}});
    needs.push_back({"An_Boost_Enemy_Damage_Fire", {"fire"}, {"fire"}, {"glow_1"}});
    // The empty third value is needed to reach the fourth: without it "glow_1" would be taken as
    // an animation to wait for. The flash itself may loop.
    needs.push_back({"An_Boost_Picker_flash", {"flash"}, {}, {"glow_1"}});
    needs.push_back({"An_Enemy_Unit_Dry_1_die", {"die"}, {"die"}});
    needs.push_back({"An_Enemy_Unit_Wet_1_die", {"die"}, {"die"}});
    needs.push_back({"An_Obstacle_Big_Destructible_1_hit", {"hit"}, {"hit"}});
    needs.push_back({"An_Obstacle_Thin_Destructible_1_hit", {"hit"}, {"hit"}});
    needs.push_back({"An_Unit_All_Connect_1", {"small"}});
    needs.push_back({"An_Win_Screen", {"dance", "open"}, {"open"}});
    needs.push_back({"An_Failed_Screen", {"idle", "sleep", "out of moves"}});
    needs.push_back({"An_Ui_Button_Menu_Wheel_turning", {"sleep", "idle"}});
    needs.push_back({"An_Background_Map_Room_Door_1", {"closed", "shine", "open"}, {"open"}});
    return needs;
}

TEST(Content, CompiledInClipsHoldTheAnimationsAndPartsTheGamePlays) {
    // With no clips read at all, every need below would fail one by one; stopping here gives a
    // single clear failure instead.
    ASSERT_FALSE(compiledInClips().empty());
    for (const ClipNeeds& need : clipNeeds()) {
        const ReadClip* clip = findClip(need.id);
        expectPresent(clip != nullptr, need.id, "clip");
        // The absence has been dealt with by expectPresent, and the checks below would follow a
        // null pointer.
        if (clip == nullptr) continue;
        EXPECT_FALSE(clip->data->animations.empty()) << need.id << " has no animation";
        for (const std::string& animation : need.animations) {
            // A slash joins clip and animation here and "#" joins clip and part further down, so
            // the two kinds cannot be confused on the known-missing list.
            const std::string name = need.id + "/" + animation;
            expectPresent(clip->data->getAnimation(animation) != nullptr, name, "animation");
        }
        for (const std::string& animation : need.waited) {
            const auto found = clip->data->getAnimation(animation);
            // A missing animation was already reported by the loop above, as each waited name is
            // also listed there, so it is not reported twice.
            if (found) {
                EXPECT_NE(found->type(), "loop") << need.id << "/" << animation << " never ends";
            }
        }
        for (const std::string& part : need.parts) {
            const std::string name = need.id + "#" + part;
            expectPresent(clip->data->getSymbol(part) != nullptr, name, "part");
        }
    }
}

// Reports the completion and the end of a track.
class EndWatch : public base::Object {
public:
    // The arguments are ignored because each watch listens to one state that plays one animation
    // on a single track.
    void onComplete(int, int) { completed = true; }
    void onEnd(int) { ended = true; }
    bool completed = false;
    bool ended = false;
};

// A scale timeline wraps back to its first key at its last one, so a one-shot
// whose last scale key falls on its end shows the first key's scale as its
// final pose: it pops back just as it should rest.
std::vector<std::string> scalesThatSnapBack(const clip::Animation& p_animation, const clip::ClipStructureData& p_data) {
    // Returns the names of the bones whose scale jumps at the end, empty when there are none. The
    // structure passed in must be the one the animation was read with, because the timeline knows
    // its bone only by index.
    std::vector<std::string> bones;
    constexpr int STRIDE = clip::TranslateTimeline::STRIDE;
    for (const auto& timeline : p_animation.timelines()) {
        const auto* scale = dynamic_cast<const clip::GScaleTimeline*>(timeline.get());
        // Other kinds of timeline are passed over, and so is a scale with a single key, which has
        // no second value to jump from.
        if (scale == nullptr || scale->frames.size() < 2 * STRIDE) continue;
        const std::vector<double>& keys = scale->frames;
        // The keys lie in one flat array as time, x, y, so the last key's time is one stride
        // before the end, and its x and y are the last two numbers.
        const double span = keys[keys.size() - STRIDE];
        // A last key later than the animation's end is not reached, so nothing wraps: with a
        // duration of 0.4 and a last key at 0.5 the animation stops on its way there.
        if (span <= 0 || span > p_animation.duration) continue;
        // Only a wrapped time of exactly zero lands on the first key. If the animation ends part
        // of the way into the scale's span, it comes to rest on the value for that moment.
        if (clip::TimelineClock::wrap(p_animation.duration, span) != 0) continue;
        // Wrapping does no visible harm when the first and last key hold the same scale. The
        // comparison is exact, so even a small difference counts as a jump.
        const bool same = keys[1] == keys[keys.size() - 2] && keys[2] == keys[keys.size() - 1];
        if (!same) bones.push_back(p_data.symbols.at(scale->symbolIndex)->name());
    }
    return bones;
}

// Checks the checker with three small animations: one that must be caught, one that ends before
// its last key, and one that comes back to its first scale by itself.
TEST(Content, AOneShotWhoseScaleRestsOnItsEndKeyIsCaught) {
    // No attachment loader is given, which suffices here because the JSON has bones and animations
    // but no parts.
    clip::ClipStructureParser parser;
    const auto data = parser.readStructureData(R"({"bones": [{"name": "b"}], "animations": {
        "pops": {"type": "once", "bones": {"b": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 2, "y": 2}]}}},
        "rests": {"type": "once", "duration": 0.4,
                  "bones": {"b": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 2, "y": 2}]}}},
        "pulses": {"type": "once", "bones": {"b": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.25, "x": 2, "y": 2},
                                                            {"time": 0.5, "x": 1, "y": 1}]}}}}})",
                                               "content_snap");
    ASSERT_TRUE(data);
    // "pops" states no duration, so its end has to come from its last key at 0.5. That makes span
    // and duration equal, and a scale of 2 would drop back to 1.
    EXPECT_EQ(scalesThatSnapBack(*data->getAnimation("pops"), *data), std::vector<std::string>{"b"});
    EXPECT_TRUE(scalesThatSnapBack(*data->getAnimation("rests"), *data).empty());
    EXPECT_TRUE(scalesThatSnapBack(*data->getAnimation("pulses"), *data).empty());
    // The parser keeps structures under their id in a table that outlives this parser, so the
    // made-up one is taken out again for the tests that follow.
    clip::ClipStructureParser::knownStructures().erase("content_snap");
}

// Played once, every animation ends within its duration and a frame; a flow
// that waits for it would stall otherwise.
TEST(Content, EveryAnimationPlayedOnceEndsWithinItsDurationAndAFrame) {
    constexpr double FRAME_SECONDS = 1.0 / 60;
    int checked = 0;
    for (const ReadClip& clip : compiledInClips()) {
        for (const auto& animation : clip.data->animations) {
            SCOPED_TRACE(clip.id + "/" + animation->name());
            EXPECT_GT(animation->duration, 0);
            // A new structure, state and watch for each animation, so that no pose, track or flag
            // carries over from the one before.
            clip::ClipStructure structure(clip.data);
            clip::AnimationState state(std::make_shared<clip::AnimationStateData>(clip.data));
            EndWatch watch;
            state.onComplete.add(&watch, &EndWatch::onComplete);
            state.onEnd.add(&watch, &EndWatch::onEnd);
            state.setAnimationByName(animation->name(), false);
            // The cast drops a part frame and the 2 makes up for it: 0.51 seconds is 30.6 frames,
            // which gives 30 + 2 = 32. The pose is applied before time moves on, so the last apply
            // happens 31 frames in, at about 0.517 seconds, just past the end.
            const int frames = static_cast<int>(animation->duration / FRAME_SECONDS) + 2;
            for (int i = 0; i < frames && !watch.ended; ++i) {
                state.apply(structure);
                state.update(FRAME_SECONDS);
            }
            // Both signals are required, since a flow may wait for either one.
            EXPECT_TRUE(watch.completed && watch.ended) << "still playing after " << frames << " frames";
            ++checked;
            // Returning to the first key is what a loop is meant to do, so only the other types
            // are checked for a jump.
            if (animation->type() == "loop") continue;
            for (const std::string& bone : scalesThatSnapBack(*animation, *clip.data)) {
                ADD_FAILURE() << "the scale of " << bone << " wraps to its first key on the last frame";
            }
        }
    }
    // Guards against a pass that looked at nothing because no clip was read.
    EXPECT_GT(checked, 0);
}

// ---------------------------------------------------------------- sounds

// A real MPEG audio frame header, and a second one where the first frame ends.
bool looksLikeMp3(const std::string& p_bytes) {
    std::size_t at = 0;
    if (p_bytes.size() >= 10 && p_bytes.compare(0, 3, "ID3") == 0) {
        std::size_t tag = 0;
        // An ID3 tag in front of the audio stores its length in four bytes of seven bits each: 0,
        // 0, 2, 1 means 2 * 128 + 1 = 257. The ten header bytes are not part of that, so the first
        // frame is then looked for at byte 267.
        for (int i = 6; i < 10; ++i) tag = tag * 128 + (static_cast<unsigned char>(p_bytes[i]) & 0x7f);
        at = 10 + tag;
    }
    // Kilobits per second for layer III, indexed by the header's four-bit field. The tables end at
    // index 14 because index 15 is invalid and gets refused before any lookup; index 0 is only a
    // filler.
    constexpr int BITRATES_V1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    constexpr int BITRATES_V2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    constexpr int RATES_V1[] = {44100, 48000, 32000};
    auto frameLength = [&](std::size_t p_at) -> std::size_t {
        // Zero means that no usable frame starts here. This bound also covers a first frame whose
        // stated length runs to or past the end of the file.
        if (p_at + 4 > p_bytes.size()) return 0;
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(p_bytes[p_at + i]); };
        // A frame starts with eleven set bits: the whole first byte and the top three bits of the
        // second.
        if (byte(0) != 0xff || (byte(1) & 0xe0) != 0xe0) return 0;
        const int version = (byte(1) >> 3) & 3;  // 3 = MPEG-1, 2 = MPEG-2, 0 = MPEG-2.5
        const int layer = (byte(1) >> 1) & 3;    // 1 = layer III
        const int bitrate = byte(2) >> 4;
        const int rate = (byte(2) >> 2) & 3;
        // Refuses reserved values, other layers and frames without a fixed bitrate. It must come
        // before the table lookups, since a rate of 3 would read past the end of RATES_V1.
        if (version == 1 || layer != 1 || bitrate == 0 || bitrate == 15 || rate == 3) return 0;
        const bool one = version == 3;
        // The later versions use the same rates divided down: 44100 becomes 22050 for MPEG-2 and
        // 11025 for MPEG-2.5.
        const int sampleRate = RATES_V1[rate] / (one ? 1 : version == 2 ? 2 : 4);
        const int kbps = one ? BITRATES_V1[bitrate] : BITRATES_V2[bitrate];
        // Frame length in bytes, rounded down, plus one if the padding bit is set. For MPEG-1 at
        // 128 kbps and 44100 Hz this is 144 * 128000 / 44100 = 417, or 418 with padding. The later
        // versions hold half as many samples in a frame, hence 72.
        return static_cast<std::size_t>((one ? 144 : 72) * kbps * 1000 / sampleRate + ((byte(2) >> 1) & 1));
    };
    const std::size_t first = frameLength(at);
    // Sync bits can turn up by chance in other data, so a second valid header exactly where the
    // first frame ends is asked for as well.
    return first != 0 && frameLength(at + first) != 0;
}

TEST(Content, EverySoundTheGameLoadsIsAnMp3) {
    support::GameDriver driver;
    // The list of sounds is taken from what the running game asks its device to load, so start-up
    // has to be over before the log is read.
    ASSERT_TRUE(driver.waitForStartUp());
    std::set<std::string> ids;
    for (const auto& entry : driver.device().recorder().log()) {
        if (entry.action != "load") continue;
        // A set, so a sound loaded more than once still counts as one in the total below.
        ids.insert(entry.id);
        SCOPED_TRACE(entry.id);
        const std::optional<std::string> bytes = readBaked(entry.path);
        expectPresent(bytes.has_value(), entry.path, "sound");
        if (bytes) {
            EXPECT_TRUE(looksLikeMp3(*bytes)) << entry.path << " holds no MPEG audio frames";
        }
    }
    // An exact count of distinct ids, so adding or dropping a sound at start-up means changing
    // this number too.
    EXPECT_EQ(ids.size(), 54u);
    for (const char* id : {"mus_intro", "mus_menu_01", "mus_level_01", "unitconnect1", "unitconnect20",
                           "sfx_ui_button_click_01", "sfx_enemy_eggs_die_01"}) {
        EXPECT_EQ(ids.count(id), 1u) << id;
    }
}

// ---------------------------------------------------------------- texts

const std::vector<std::string> LANGUAGES = {"EN", "CZ", "DE", "ES", "FR", "NO", "SK"};

// Keys the code looks up by name.
const std::vector<std::string> CODE_KEYS = {"SHME55", "main212", "main213", "main214", "main215"};

// Every key of a language file with its text, as the file has them.
std::map<std::string, std::string> keysOf(const std::string& p_code) {
    std::map<std::string, std::string> texts;
    const std::optional<std::string_view> file = embeddedFile(core::LocalizationSystem::fileOf(p_code));
    // A missing language file gives an empty map, which the test of the keys notices through its
    // size checks.
    if (!file) return texts;
    pugi::xml_document document;
    EXPECT_TRUE(document.load_buffer(file->data(), file->size())) << p_code;
    for (const pugi::xpath_node item : document.select_nodes("//item")) {
        // If an index occurs twice the later text wins, so the map's size is the number of
        // distinct keys and not of items.
        texts[item.node().attribute("index").value()] = item.node().text().get();
    }
    return texts;
}

std::size_t countOf(std::string_view p_text, std::string_view p_mark) {
    std::size_t count = 0;
    // The search moves on by one character after each hit, and npos ends it. "{1} of {1}" counts 2
    // for "{1}".
    for (std::size_t at = p_text.find(p_mark); at != std::string_view::npos; at = p_text.find(p_mark, at + 1)) {
        ++count;
    }
    return count;
}

// Text keys the definition files name (a name, a description, a caption).
std::set<std::string> definitionKeys() {
    std::set<std::string> keys;
    // The whole value must be a key: "main212" counts, while a sentence that merely contains it
    // does not.
    const std::regex key(R"(^main[0-9]+$)");
    for (const auto& entry : fs::directory_iterator(contentRoot() + "/definitions")) {
        if (!entry.is_regular_file()) continue;  // the levels have a folder of their own
        pugi::xml_document document;
        if (!document.load_file(entry.path().c_str())) continue;
        // Looks at every element at any depth, in attributes and text alike, so a new kind of
        // definition is covered without a list of the fields that hold keys.
        for (const pugi::xpath_node node : document.select_nodes("//*")) {
            for (const pugi::xml_attribute attribute : node.node().attributes()) {
                if (std::regex_match(attribute.value(), key)) keys.insert(attribute.value());
            }
            const std::string text = node.node().text().get();
            if (std::regex_match(text, key)) keys.insert(text);
        }
    }
    return keys;
}

TEST(Content, EveryLanguageHasEveryKeyWithTheSamePlaceholders) {
    const std::map<std::string, std::string> english = keysOf("EN");
    ASSERT_FALSE(english.empty());
    std::vector<std::string> needed = CODE_KEYS;
    const std::set<std::string> fromDefinitions = definitionKeys();
    // An empty result would let the test pass without looking at a single key from the
    // definitions.
    EXPECT_FALSE(fromDefinitions.empty());
    needed.insert(needed.end(), fromDefinitions.begin(), fromDefinitions.end());
    core::LocalizationSystem localization(embeddedFile);
    for (const std::string& code : LANGUAGES) {
        SCOPED_TRACE(code);
        // trans is static and answers from the language loaded last, so each language must be
        // loaded before its keys are asked for.
        localization.load(code);
        for (const std::string& key : needed) {
            // A key without a text is recognised by its own name coming back between "<!" and
            // "!>". The language is put in front of the key so that one missing translation can be
            // listed alone.
            expectPresent(core::LocalizationSystem::trans(key) != "<!" + key + "!>", code + ":" + key, "text");
        }
        const std::map<std::string, std::string> texts = keysOf(code);
        // Equal sizes together with the lookup of every English key below mean the same set of
        // keys, so a surplus key in a translation is noticed as well.
        EXPECT_EQ(texts.size(), english.size());
        for (const auto& [key, text] : english) {
            const auto it = texts.find(key);
            if (it == texts.end()) {
                ADD_FAILURE() << "lacks " << key;
                continue;
            }
            for (const char* mark : {core::LocalizationSystem::PLACEHOLDER, "{1}", "{2}"}) {
                // Only the number of each mark is compared, not its place, because a translation
                // may need another word order.
                EXPECT_EQ(countOf(it->second, mark), countOf(text, mark)) << key << " " << mark;
            }
        }
    }
    localization.dispose();
}

TEST(Content, TheFontHasAGlyphForEveryCharacterOfEveryLanguage) {
    const std::optional<std::string_view> descriptor = embeddedFile("exports/FONTS/marvin_bold.fnt");
    const std::optional<std::string_view> picture = embeddedFile("exports/FONTS/marvin_bold.png");
    ASSERT_TRUE(descriptor && picture);
    const auto size = pngSize(std::string(*picture));
    ASSERT_TRUE(size);
    ostrel::TextureStore store;
    // As with the atlases, a blank page of the right size is enough: only the presence of glyphs
    // is tested, not how they look.
    core::TexturePtr page = store.makeFromBitmap(
        "font", {size->first, size->second,
                 std::vector<std::uint8_t>(static_cast<std::size_t>(size->first) * size->second * 4)});
    std::string error;
    const std::shared_ptr<ostrel::BitmapFont> font = ostrel::BitmapFont::parse(*descriptor, page, &error);
    ASSERT_TRUE(font) << error;
    for (const std::string& code : LANGUAGES) {
        std::set<char32_t> lacking;
        for (const auto& [key, text] : keysOf(code)) {
            // Line break marks become real newlines first, so that the characters of the mark
            // itself are not demanded of the font.
            for (const char32_t character :
                 base::utf8::decode(base::utf8::replaceAll(text, core::LocalizationSystem::LINE_BREAK_MARK, "\n"))) {
                // A newline needs no glyph. The set collects each lacking character once, however
                // often the texts use it.
                if (character != '\n' && font->glyph(character) == nullptr) lacking.insert(character);
            }
        }
        std::string shown;
        // Encoded back to UTF-8 so that the failure message shows the characters themselves.
        for (const char32_t character : lacking) shown += base::utf8::encode(character) + " ";
        EXPECT_TRUE(lacking.empty()) << code << " uses characters the font lacks: " << shown;
    }
}

// ---------------------------------------------------------------- definitions

class DefinitionAssets : public gametest::DefinitionsFixture {
protected:
    // The catalogues as the game reads them from the baked copies.
    void loadBaked(game::DefinitionsSystem& p_system) {
        // An ASSERT that fails in here leaves only this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop their test too.
        for (const std::string& name : game::DefinitionsSystem::fileNames()) {
            const std::optional<std::string> file = readBaked("definitions/" + name + ".xml");
            ASSERT_TRUE(file) << name;
            // The routes answer at the address that init is given below, so they have to be in
            // place before it is called.
            device.scriptedHttp().route(std::string(gametest::ADDRESS) + name + ".xml", gametest::answer(*file));
        }
        p_system.init(gametest::ADDRESS);
        tickUntilLoaded(p_system);
        ASSERT_TRUE(p_system.loaded());
    }
};

TEST_F(DefinitionAssets, EveryPictureAndClipTheCataloguesNameExists) {
    game::DefinitionsSystem system(device.http());
    ASSERT_NO_FATAL_FAILURE(loadBaked(system));

    // Clip ids: every clip JSON the bake made.
    std::set<std::string> clips;
    // Walks the baked folder on disk instead of the compiled-in list, and takes only the file
    // stems, since a clip is named by its id alone.
    for (const auto& entry : fs::recursive_directory_iterator(contentRoot() + "/exports/ANIMATION")) {
        if (entry.path().extension() == ".json") clips.insert(entry.path().stem().string());
    }
    const auto assets = system.assetDefinitions()->all();
    ASSERT_FALSE(assets.empty());
    for (const auto& asset : assets) {
        const std::string& file = asset->file;
        // Definitions may write a name with or without ".png", while regions and clip ids have no
        // extension, so "dev.png" is looked up as "dev".
        const std::string bare = file.ends_with(".png") ? file.substr(0, file.size() - 4) : file;
        // One match is enough: an atlas region, a clip, a loose picture under the content folder,
        // or a file by the name exactly as written.
        const bool present = allRegions().count(bare) != 0 || clips.count(bare) != 0 ||
                             fs::exists(contentRoot() + "/" + bare + ".png") || fs::exists(contentRoot() + "/" + file);
        expectPresent(present, bare, "picture or clip of asset " + std::to_string(asset->id_def()));
    }
}

// The boost selection lists a level's goals on the map, before the level's own
// pictures come in and again on a retry after they went: a goal's picture must
// be in an atlas that stays loaded all through the game.
TEST_F(DefinitionAssets, EveryGoalPictureIsInAnAtlasTheMapHolds) {
    game::DefinitionsSystem system(device.http());
    ASSERT_NO_FATAL_FAILURE(loadBaked(system));
    // Holds only the regions of the start-up atlases. Using allRegions here would also accept
    // pictures that leave with a level.
    std::set<std::string> startUp;
    for (const std::string& atlas : GLOBAL_ATLASES) {
        ostrel::TextureStore store;
        registerAtlas(store, atlas, &startUp);
    }
    auto held = [&](const std::string& p_file) {
        return startUp.count(p_file.ends_with(".png") ? p_file.substr(0, p_file.size() - 4) : p_file) != 0;
    };
    int goals = 0;
    for (int disease = 1; disease <= game::LevelDefinitions::LAST_DISEASE; ++disease) {
        for (int id = 1; id <= game::LevelDefinitions::lastLevelOf(disease); ++id) {
            const std::optional<std::string> file =
                readBaked("definitions/" + game::LevelDefinitions::levelPath(disease, id));
            // A level without a baked file is passed over, so gaps in the numbering do not fail
            // the test; the count at the end makes sure that some were read.
            if (!file) continue;
            pugi::xml_document document;
            ASSERT_TRUE(document.load_string(file->c_str())) << id;
            game::LevelDefinition level(system);
            level.load(document);
            for (const auto& goal : level.conditions()) {
                // A condition slot may be empty, and the calls below need a real goal to refer to.
                if (!goal) continue;
                ++goals;
                // The row and the table each choose their own picture for a goal, so both are
                // asked. Either may have none, which is no failure.
                if (const auto picture = gui::GoalRow::pictureOf(*goal)) {
                    EXPECT_TRUE(held(picture->texture)) << "level " << id << ": " << picture->texture;
                }
                const gui::GoalsTable::Icon icon = gui::GoalsTable::iconFor(*goal);
                if (!icon.file.empty()) {
                    EXPECT_TRUE(held(icon.file)) << "level " << id << ": " << icon.file;
                }
            }
        }
    }
    // If the level files were not found, every one would be skipped above and nothing checked;
    // this makes that case fail.
    EXPECT_GT(goals, 0);
}

}  // namespace
