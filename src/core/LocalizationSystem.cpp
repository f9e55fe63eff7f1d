/*
 * Picks the localization file for a language code, parses it into a key-to-text table and answers
 * lookups from that table. Both load() overloads store or clear the callback and go through
 * loadCode(), which calls parse() when needed and then the callback. The table is static, so every
 * instance and the static trans() share it, while the current code and the parsed flag belong to
 * one instance.
 */
#include "core/LocalizationSystem.h"

#include <cctype>
#include <pugixml.hpp>
#include <utility>

#include "base/Utf8.h"
#include "base/Xml.h"
#include "core/Debug.h"
#include "core/ErrorScreen.h"

namespace core {

namespace {
struct LanguageFile {
    std::string_view code;
    std::string_view path;
};
// The device language is matched against a separate table in codeForDeviceLanguage(), so a new
// language needs a row in both to be picked automatically.
constexpr LanguageFile FILES[] = {
    {"CZ", "texts/localization_cz.xml"}, {"DE", "texts/localization_de.xml"}, {"ES", "texts/localization_es.xml"},
    {"FR", "texts/localization_fr.xml"}, {"NO", "texts/localization_no.xml"}, {"SK", "texts/localization_sk.xml"},
};
constexpr std::string_view ENGLISH_FILE = "texts/localization_en.xml";
}  // namespace

std::string LocalizationSystem::codeForDeviceLanguage(const std::string& p_language) {
    static constexpr std::pair<std::string_view, std::string_view> CODES[] = {{"en", "EN"}, {"cs", "CZ"}, {"de", "DE"},
                                                                              {"es", "ES"}, {"fr", "FR"}, {"sk", "SK"}};
    // Without a separator find_first_of gives npos and the whole string is kept; "de-DE" is cut to
    // "de".
    std::string part = p_language.substr(0, p_language.find_first_of("-_"));
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : part) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [language, code] : CODES) {
        if (language == part) return std::string(code);
    }
    return "EN";
}

LocalizationSystem::LocalizationSystem(FileLookup p_files) : m_files(std::move(p_files)) {}

std::string LocalizationSystem::fileOf(const std::string& p_code) {
    for (const LanguageFile& file : FILES) {
        if (file.code == p_code) return std::string(file.path);
    }
    return std::string(ENGLISH_FILE);
}

std::string LocalizationSystem::trans(const std::string& p_key, const std::vector<std::string>& p_replacements,
                                      bool p_meta) {
    if (!m_data) return "??" + p_key + "??";
    const auto it = m_data->find(p_key);
    if (it == m_data->end()) return "<!" + p_key + "!>";
    std::string text = it->second;
    // Each pass fills the first placeholder still in the text: "XXX of XXX" with "3" and "10"
    // becomes "3 of XXX", then "3 of 10". Surplus values are ignored, and surplus placeholders
    // stay visible.
    for (const std::string& value : p_replacements) {
        const std::size_t at = text.find(PLACEHOLDER);
        if (at == std::string::npos) break;
        text.replace(at, std::string_view(PLACEHOLDER).size(), value);
    }
    // This runs after the filling, so a mark inside a replacement value is converted too.
    return base::utf8::replaceAll(std::move(text), LINE_BREAK_MARK, p_meta ? "\n" : " ");
}

void LocalizationSystem::loadCode(const std::string& p_code) {
    // dispose() clears m_parsed but keeps the code, so loading the same code afterwards parses
    // again.
    if (!m_parsed || p_code != m_current_lang) {
        // A file that does not read leaves the texts as they were, and so the
        // language that they are in: the connect reports that one, and asking
        // for the broken one again tries it again.
        if (!parse(p_code)) return;
        m_current_lang = p_code;
        m_parsed = true;
    }
    // A copy: the callback may load again.
    const Callback callback = m_callback;
    // The callback also runs when nothing had to be parsed, but not after a failed parse. A
    // receiver already destroyed or freed is skipped.
    if (callback.call && !(callback.life && (callback.life->destroyed || callback.life->freed))) callback.call();
}

bool LocalizationSystem::parse(const std::string& p_code) {
    const std::string path = fileOf(p_code);
    const std::optional<std::string_view> file = m_files ? m_files(path) : std::nullopt;
    if (!file) {
        ErrorScreen::showError("[Loc] missing localization file " + path);
        return false;
    }
    pugi::xml_document document;
    const base::xml::ParseResult result = base::xml::parse(document, *file);
    if (!result.ok) {
        ErrorScreen::showError("[Loc] unreadable localization file " + path + ": " + result.error);
        return false;
    }
    // Filled locally and moved into m_data only at the end, so the failures above leave the old
    // table in use.
    std::unordered_map<std::string, std::string> table;
    // If the node is absent, pugixml gives a null node and the loops do nothing: the result is an
    // empty table, still counted as success.
    const pugi::xml_node language = document.document_element().child("language");
    for (const pugi::xml_node category : language.children("category")) {
        for (const pugi::xml_node item : category.children("item")) {
            // A later item of the same key wins.
            table[base::xml::text(item, "index")] = item.text().get();
        }
    }
    m_data = std::move(table);
    return true;
}

// loadCode() does not fire this signal; announcing the change is a separate call.
void LocalizationSystem::onChangeLanguage() { signalOnChangeLanguage.dispatch(); }

void LocalizationSystem::dispose() {
    m_data.reset();
    m_callback = {};
    m_parsed = false;
    signalOnChangeLanguage.removeAll();
}

void LocalizationSystem::_destroy() {
    dispose();
    base::Object::_destroy();
}

}  // namespace core
