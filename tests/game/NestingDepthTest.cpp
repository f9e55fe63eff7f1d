// Every reader of what comes from outside (the store and the page, the game
// server, clip files, definition and text files, level files) takes text
// nested as deep as the game allows and refuses anything deeper as malformed,
// however deep: 100,000 levels once ended the game during the connect.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/Json.h"
#include "base/Xml.h"
#include "clip/ClipErrors.h"
#include "clip/ClipStructureParser.h"
#include "core/Version.h"
#include "core/server/NetworkSystem.h"
#include "game/progress/GameDataFixture.h"

namespace {

using base::json::Json;

constexpr int FAR_TOO_DEEP = 100'000;

// Arrays nested so that the whole text is p_total deep, around what the
// wrapper itself adds.
std::string jsonAt(int p_total, int p_wrapper, const std::string& p_before, const std::string& p_after) {
    const auto depth = static_cast<std::size_t>(p_total - p_wrapper);
    return p_before + std::string(depth, '[') + std::string(depth, ']') + p_after;
}
std::string xmlAt(int p_total, int p_wrapper, const std::string& p_before, const std::string& p_after) {
    std::string text = p_before;
    for (int i = p_wrapper; i < p_total; ++i) text += "<n>";
    for (int i = p_wrapper; i < p_total; ++i) text += "</n>";
    return text + p_after;
}

class NestingDepthTest : public gametest::GameDataFixture {
protected:
    // A reply to the connect, carrying the nesting beside its entry.
    bool serverTakes(int p_depth) {
        core::NetworkSystem::resetClock();
        runtime::HttpResponse reply;
        reply.status = 200;
        reply.body = jsonAt(p_depth, 3, R"({"id":1,"result":1,"output":[{"action":"app:connect","deep":)", "}]}");
        // An address of its own: the log's posts take no answer meant for it.
        const std::string server = "http://server.test/" + std::to_string(p_depth) + "/server.php";
        device.scriptedHttp().route(server, reply);
        auto net = base::makeOwned<core::NetworkSystem>(nullptr, device.http(), device.clock());
        net->init(server, core::BUILD_VERSION);
        bool answered = false;
        net->addAction(core::NetworkSystem::ACTION_CONNECT, Json::object()).add(this, [&answered](const Json&) {
            answered = true;
        });
        for (int frame = 0; frame < 4 && !answered; ++frame) {
            net->onTick(core::NetworkSystem::REFRESH_TIME);
            device.runFrames(1);
        }
        return answered;
    }
    // A clip file whose nesting lies under a key the reader passes over.
    static bool clipTakes(int p_depth) {
        clip::ClipStructureParser::knownStructures().clear();
        try {
            clip::ClipStructureParser parser;
            parser.readStructureData(jsonAt(p_depth, 1, R"({"bones":[{"name":"root"}],"deep":)", "}"), "deep");
            return true;
        } catch (const clip::GClipError& p_error) {
            EXPECT_STREQ(p_error.what(), "parse_error");
            return false;
        }
    }
    // A level file whose nesting lies in the designer's note, which the reader passes over.
    bool levelTakes(int p_depth) {
        const std::string text = xmlAt(p_depth, 2,
                                       R"(<level id="9" disease="1"><moves>20</moves>
            <army><unit id_pawn="5" probability="10"/><unit id_pawn="6" probability="10"/>
            <unit id_pawn="7" probability="10"/></army>
            <groups><group id="2" health="50"><enemies><enemy id="1"/></enemies></group></groups>
            <conditions><condition type="kill" count="1"/></conditions><comment>)",
                                       "</comment></level>");
        const auto result = levels().read(text, "levels/001/level_001_009.xml");
        EXPECT_EQ(static_cast<bool>(result.level), result.fault.empty()) << result.fault;
        return static_cast<bool>(result.level);
    }
};

TEST_F(NestingDepthTest, EveryReaderTakesTheDeepestItAllowsAndRefusesDeeperAsMalformed) {
    loadDefinitions();
    const struct {
        const char* reader;
        int limit;
        std::function<bool(int)> takes;
    } readers[] = {
        {"stored or handed-in JSON", base::json::MAX_DEPTH,
         [](int p_depth) { return base::json::parse(jsonAt(p_depth, 0, "", "")).has_value(); }},
        {"game-server reply", base::json::MAX_DEPTH, [this](int p_depth) { return serverTakes(p_depth); }},
        {"clip file", base::json::MAX_DEPTH, [](int p_depth) { return clipTakes(p_depth); }},
        {"definition, text, atlas and font XML", base::xml::MAX_DEPTH,
         [](int p_depth) {
             pugi::xml_document document;
             return base::xml::parse(document, xmlAt(p_depth, 0, "", "")).ok;
         }},
        {"level file", base::xml::MAX_DEPTH, [this](int p_depth) { return levelTakes(p_depth); }},
    };
    for (const auto& r : readers) {
        SCOPED_TRACE(r.reader);
        EXPECT_TRUE(r.takes(r.limit));
        EXPECT_FALSE(r.takes(r.limit + 1));
        EXPECT_FALSE(r.takes(FAR_TOO_DEEP));
    }
}

TEST(NestingDepth, JsonNestingCountsOnlyOutsideStrings) {
    const struct {
        const char* text;
        bool deeper;
    } cases[] = {
        {R"([[["[[[[[["]]])", false},  {R"([[["\"[[[[["]]])", false}, {R"([["\\"[[[[]]]]])", true},
        {R"({"a":{"b":[{}]}})", true}, {R"({"a":{"b":[1]}})", false},
    };
    for (const auto& c : cases) EXPECT_EQ(base::json::nestsDeeperThan(c.text, 3), c.deeper) << c.text;
}

TEST(NestingDepth, XmlNestingCountsEveryBranchNotOnlyTheFirst) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<a><b/><c><d><e/></d></c></a><f/>"));
    EXPECT_FALSE(base::xml::nestsDeeperThan(document, 4));
    EXPECT_TRUE(base::xml::nestsDeeperThan(document, 3)) << "the deepest branch is not the first";
}

}  // namespace
