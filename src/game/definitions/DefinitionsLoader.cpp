/*
 * Obtains definition and level XML, parses it and hands the document on through a signal. A
 * definition may come from the bytes compiled into the program, otherwise it is requested over
 * HTTP; a level is always requested. Each kind has its own request id and current name, so one of
 * each can be under way at once, while a new request cancels an older one of its kind. A failed
 * definition transfer ends at the error screen, a failed level transfer in signalOnError.
 */
#include "game/definitions/DefinitionsLoader.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "EmbeddedFiles.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Xml.h"
#include "core/Debug.h"
#include "core/ErrorScreen.h"
#include "core/Now.h"
#include "core/Switches.h"
#include "core/Version.h"

namespace game {

namespace {

// The definition files that have a copy compiled into the program; the daily
// calendar and the level conditions are always fetched.
constexpr std::array<std::string_view, 20> COMPILED_IN = {"army",
                                                          "assets",
                                                          "boost_grades",
                                                          "boost_upgrades",
                                                          "boosts",
                                                          "box_grades",
                                                          "boxes",
                                                          "card_categories",
                                                          "card_sets",
                                                          "cards",
                                                          "config",
                                                          "diseases",
                                                          "enemy",
                                                          "heroes",
                                                          "npcs",
                                                          "obstacles",
                                                          "payment_packages",
                                                          "powerups",
                                                          "rewards",
                                                          "wheel"};

// Where the bake puts the definition files, relative to the baked content.
constexpr std::string_view DEFINITIONS_FOLDER = "definitions/";
// versionedAddress() adds its own ".xml", so paths given to it must come without this.
constexpr std::string_view EXTENSION = ".xml";
// The random tail of a development query, so no cache answers it.
constexpr int DEVELOPMENT_RANDOM_MAX = 1000;
// failureOf() treats these two as a refusal, reported apart from other transfer failures.
constexpr int HTTP_UNAUTHORIZED = 401;
constexpr int HTTP_FORBIDDEN = 403;

}  // namespace

DefinitionsLoader::DefinitionsLoader(runtime::iHttp& p_http, std::string p_address)
    : m_http(p_http), m_address(std::move(p_address)) {}

// Compares whole names: "wheel" is found, "wheel.xml" is not. loadDefinition() still checks that
// the bytes are there.
bool DefinitionsLoader::isCompiledIn(const std::string& p_name) {
    return std::find(COMPILED_IN.begin(), COMPILED_IN.end(), p_name) != COMPILED_IN.end();
}

// The path is joined straight onto m_address, with no slash added between them. For build B,
// "cards" ends in "cards.xml?v=B", so a new build asks for a different URL than the one cached for
// the old build. In development, timestamp 1000 and random 42 make it "?v=B.100042".
std::string DefinitionsLoader::versionedAddress(const std::string& p_path) const {
    std::string url = m_address + p_path + ".xml?v=" + core::BUILD_VERSION;
    if (core::Switches::isDevelopment()) {
        url += '.';
        url += std::to_string(core::Now::timestamp());
        url += std::to_string(base::Random::incidental().range(0, DEVELOPMENT_RANDOM_MAX));
    }
    return url;
}

void DefinitionsLoader::loadDefinition(const std::string& p_name) {
    // Set before either route starts, because the error messages take the file's name from here.
    m_currentDefinition = p_name;
    // The second set is read from its own files, never the compiled-in ones.
    if (!core::Switches::AB && !core::Switches::isDevelopment() && isCompiledIn(p_name)) {
        // "cards" gives "definitions/cards.xml". If no such copy is embedded, control falls
        // through to the HTTP request below.
        const std::string path = std::string(DEFINITIONS_FOLDER) + p_name + std::string(EXTENSION);
        if (const auto bytes = embeddedFile(path)) {
            // On this route the signal is dispatched before loadDefinition() returns, so listeners
            // must be connected before the call.
            reportDefinition(*bytes);
            return;
        }
    }
    // 0 means that no request is under way. An older one is cancelled because m_currentDefinition
    // already holds the new name, and a late reply would be reported under it.
    if (m_definitionRequest != 0) m_http.cancel(m_definitionRequest);
    runtime::HttpRequest request;
    request.url = versionedAddress(p_name);
    m_definitionRequest = m_http.request(std::move(request), this, &DefinitionsLoader::onDefinitionReply);
}

DefinitionsLoader::Failure DefinitionsLoader::failureOf(const runtime::HttpResponse& p_response) {
    // Success is decided first, so the status only sorts failures: 403 gives Security, while 404
    // gives Io.
    if (p_response.ok()) return Failure::None;
    if (p_response.status == HTTP_UNAUTHORIZED || p_response.status == HTTP_FORBIDDEN) return Failure::Security;
    return Failure::Io;
}

void DefinitionsLoader::onDefinitionReply(const runtime::HttpResponse& p_response) {
    // Cleared before the dispatch, since a listener may start the next load from inside it.
    // Clearing afterwards would wipe the new request's id, and it could no longer be cancelled.
    m_definitionRequest = 0;
    switch (failureOf(p_response)) {
        case Failure::None:
            reportDefinition(p_response.body);
            return;
        case Failure::Io:
            // A transfer failure does not dispatch signalOnDefinitionLoaded, unlike a parse
            // failure, which dispatches null.
            core::ErrorScreen::showError("DefinitionsLoader IO_ERROR: " + m_currentDefinition);
            return;
        case Failure::Security:
            core::ErrorScreen::showError("DefinitionsLoader SECURITY_ERROR: " + m_currentDefinition);
            return;
    }
}

// Both routes end here, with embedded bytes or a reply body. The text is only a view, so its owner
// must keep it alive until this returns.
void DefinitionsLoader::reportDefinition(std::string_view p_text) {
    auto document = std::make_shared<pugi::xml_document>();
    const base::xml::ParseResult result = base::xml::parse(*document, p_text);
    if (!result.ok) {
        core::Debug::error("[Defs] " + m_currentDefinition + ".xml: " + result.error);
        core::ErrorScreen::showError("problem s parsovanim XML: " + m_currentDefinition);
        // Listeners must accept null, which tells them that the text arrived but could not be
        // parsed.
        signalOnDefinitionLoaded.dispatch(nullptr);
        return;
    }
    // The loader keeps no reference to the document. As pugixml nodes point into their document, a
    // listener that keeps nodes must hold the shared pointer too.
    signalOnDefinitionLoaded.dispatch(std::move(document));
}

void DefinitionsLoader::loadLevel(const std::string& p_diseaseFolder, const std::string& p_fileName) {
    // Folder "a" and file "b" give "a/b.xml" for the messages, while the request below uses
    // "levels/a/b" and gets its extension from versionedAddress().
    m_currentLevel = p_diseaseFolder + "/" + p_fileName + std::string(EXTENSION);
    if (m_levelRequest != 0) m_http.cancel(m_levelRequest);
    runtime::HttpRequest request;
    request.url = versionedAddress("levels/" + p_diseaseFolder + "/" + p_fileName);
    m_levelRequest = m_http.request(std::move(request), this, &DefinitionsLoader::onLevelReply);
}

void DefinitionsLoader::onLevelReply(const runtime::HttpResponse& p_response) {
    // Cleared first, as in onDefinitionReply(), because a listener may ask for another level
    // during the dispatch.
    m_levelRequest = 0;
    const Failure failure = failureOf(p_response);
    if (failure != Failure::None) {
        // Whoever waits for the level is told, so the map never stays waiting.
        const char* kind = failure == Failure::Security ? "SECURITY_ERROR " : "IO_ERROR ";
        core::Debug::error(std::string("DefinitionsLoader ") + kind + m_currentLevel + ": " + p_response.error);
        signalOnError.dispatch();
        return;
    }
    auto document = std::make_shared<pugi::xml_document>();
    const base::xml::ParseResult result = base::xml::parse(*document, p_response.body);
    if (!result.ok) {
        // A bad level is refused; the game goes on without it.
        core::Debug::error("problem s loadnutim level XML: " + m_currentLevel + ": " + result.error);
        // The transfer itself succeeded, so this is a null document and not signalOnError; whoever
        // waits for a level has to handle both.
        signalOnLevelDefinitionLoaded.dispatch(nullptr);
        return;
    }
    signalOnLevelDefinitionLoaded.dispatch(std::move(document));
}

void DefinitionsLoader::_destroy() {
    // Replies are delivered to this object's methods, so both pending requests are cancelled
    // before the base class is torn down.
    if (m_definitionRequest != 0) m_http.cancel(m_definitionRequest);
    if (m_levelRequest != 0) m_http.cancel(m_levelRequest);
    base::Object::_destroy();
}

}  // namespace game
