// The texts the player reads, one localization file per language compiled into
// the game. The instance loads the current language into one table; the static
// trans() looks a key up, fills its "XXX" placeholders in order and turns "@@@"
// into line breaks. A change of language is announced on signalOnChangeLanguage.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Object.h"
#include "base/ProcessState.h"
#include "base/Signal.h"

namespace core {

class LocalizationSystem : public base::Object {
public:
    // Finds a compiled-in file by its path (the game passes embeddedFile).
    using FileLookup = std::function<std::optional<std::string_view>(std::string_view)>;

    static constexpr const char* PLACEHOLDER = "XXX";
    static constexpr const char* LINE_BREAK_MARK = "@@@";

    explicit LocalizationSystem(FileLookup p_files);

    // The key's text with its placeholders filled; "??key??" before any load,
    // "<!key!>" for a key the language lacks.
    static std::string trans(const std::string& p_key, const std::vector<std::string>& p_replacements = {},
                             bool p_meta = true);
    // The code for the device's preferred language ("de-DE" -> "DE", "cs" -> "CZ");
    // "EN" for any language without texts of its own.
    static std::string codeForDeviceLanguage(const std::string& p_language);
    // The compiled-in file of a language code; English for any unknown code.
    static std::string fileOf(const std::string& p_code);

    // Makes the code current (parsing its file only when the code changes), then
    // calls the callback.
    template <class R, class F>
    void load(R* p_receiver, F p_callable, const std::string& p_code) {
        m_callback = Callback{base::lifeOf(p_receiver), base::bindListener<R, F>(p_receiver, p_callable)};
        loadCode(p_code);
    }
    void load(const std::string& p_code) {
        m_callback = {};
        loadCode(p_code);
    }
    void onChangeLanguage();
    const std::string& current_lang() const { return m_current_lang; }

    // Drops the table (trans answers as before a load) and the signal's listeners.
    void dispose();

    base::Signal<> signalOnChangeLanguage;

protected:
    void _destroy() override;

private:
    struct Callback {
        std::shared_ptr<base::Life> life;
        std::function<void()> call;
    };
    void loadCode(const std::string& p_code);
    bool parse(const std::string& p_code);

    static inline std::optional<std::unordered_map<std::string, std::string>> m_data;

    FileLookup m_files;
    Callback m_callback;
    std::string m_current_lang;
    bool m_parsed = false;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::LocalizationSystem", [] { m_data.reset(); }};
};

}  // namespace core
