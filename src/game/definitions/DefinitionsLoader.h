// Turns a definition file's name into its parsed document: the copy compiled
// into the program where one serves, else a request to the definitions address.
// It also fetches the level files, which always come from the address.
#pragma once

#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "base/Object.h"
#include "base/Signal.h"
#include "runtime/Device.h"

namespace game {

class DefinitionsLoader : public base::Object {
public:
    using Document = std::shared_ptr<pugi::xml_document>;

    // The address ends in "/".
    DefinitionsLoader(runtime::iHttp& p_http, std::string p_address);

    // Reports through signalOnDefinitionLoaded: within this call for a compiled-in
    // copy, else when the reply arrives. A file that cannot be fetched shows the
    // error screen and reports nothing.
    void loadDefinition(const std::string& p_name);
    // "001", "level_001_001": reports through signalOnLevelDefinitionLoaded, or
    // signalOnError when the file cannot be fetched.
    void loadLevel(const std::string& p_diseaseFolder, const std::string& p_fileName);

    // Whether the file has a copy compiled into the program.
    static bool isCompiledIn(const std::string& p_name);

    const std::string& address() const { return m_address; }
    const std::string& currentLevel() const { return m_currentLevel; }

    // The parsed document, or nothing after a parse failure.
    base::Signal<Document> signalOnDefinitionLoaded;
    base::Signal<Document> signalOnLevelDefinitionLoaded;
    base::Signal<> signalOnError;

protected:
    void _destroy() override;

private:
    enum class Failure { None, Io, Security };

    std::string versionedAddress(const std::string& p_path) const;
    static Failure failureOf(const runtime::HttpResponse& p_response);
    void onDefinitionReply(const runtime::HttpResponse& p_response);
    void onLevelReply(const runtime::HttpResponse& p_response);
    void reportDefinition(std::string_view p_text);

    runtime::iHttp& m_http;
    const std::string m_address;
    std::string m_currentDefinition;
    std::string m_currentLevel;
    std::uint64_t m_definitionRequest = 0;
    std::uint64_t m_levelRequest = 0;
};

}  // namespace game
