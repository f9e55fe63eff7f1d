// Brings in the map characters of one disease at a time: the disease's shared
// text atlas and page, then each character's clip JSON, and says when the
// disease is complete. It remembers which diseases came, which is shown and
// which was shown before, so the map can free what it no longer draws.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "gui/PuppetLoader.h"

namespace gui {

class NPCLoader : public PuppetLoader {
public:
    static constexpr const char* PATH = "DISEASES/";
    static constexpr int LAST_MAP_DISEASE = 4;

    NPCLoader();

    // Fetches what the disease needs, or reports at once when it has it all;
    // ends with signalOnAllLoaded (the disease). A shown disease whose page
    // was let go fetches its page again.
    void loadDisease(int p_disease, bool p_reload = false);
    // Lets the disease's shared page go; its texts stay.
    void unloadDisease(int p_disease);
    // Frees the clip data of every character of the disease (0: the previous
    // disease, which is then forgotten).
    void unloadNPCs(int p_disease = 0);
    int prevDisease() const { return m_prevDisease; }
    int currentDisease() const { return m_currentDisease; }
    bool fetched(int p_disease) const { return m_diseases.count(p_disease) > 0; }

    // The shared atlas name of a disease ("DISEASES/01/1_Sleeping_Sickness"), "" for none.
    static std::string atlasName(int p_disease);
    // The store key of a character's JSON: "DISEASES/0" disease "/" clip.
    static std::string jsonName(int p_disease, const std::string& p_clip);
    static const std::vector<std::string>& characters(int p_disease);

private:
    void nextAtlas();
    void onAtlasText(const std::optional<std::string>& p_text);
    void onAtlasPage(const BitmapPtr& p_page);
    void nextPuppet();
    void onPuppetJson(const std::optional<std::string>& p_text);

    std::map<int, int> m_diseases;
    int m_currentDisease = 0;
    int m_prevDisease = 0;
};

}  // namespace gui
