/*
 * Runs a chain of downloads, one file at a time: loadDisease fills the queues, nextAtlas fetches a
 * text and then its page, and once no atlas is left nextPuppet fetches the JSON files. Each answer
 * is stored under m_current, which also names the running request, so a second request must not
 * start before the first has answered. A failed file is skipped and the chain goes on. The end of
 * the chain marks the disease as fetched and dispatches signalOnAllLoaded.
 */
#include "gui/NPCLoader.h"

#include "core/render/PuppetParts.h"

namespace gui {

namespace {

// The atlas path has no extension, since nextAtlas appends .atlas and .png to it. The characters
// are clip names, which jsonName turns into paths.
struct DiseaseFiles {
    const char* atlas;
    std::vector<std::string> characters;
};

// Built on the first call and kept until the program ends, so the references that characters()
// hands out stay valid.
const std::map<int, DiseaseFiles>& diseaseFiles() {
    static const std::map<int, DiseaseFiles> files = {
        {1,
         {"01/1_Sleeping_Sickness",
          {"SS_An_Character_Map_Cat_1", "SS_An_Character_Map_Pillow_1", "SS_An_Character_Map_Rosey_1",
           "SS_An_Character_Map_Knight_1"}}},
        {2,
         {"02/2_Wood_Worms",
          {"WW_An_Character_Map_Fairy_1", "WW_An_Character_Map_Pinocchio_1", "WW_An_Character_Map_Pony_1",
           "WW_An_Character_Map_Fish_1", "WW_An_Character_Map_Gepetto_1"}}},
        {3,
         {"03/3_Disco_Measles",
          {"DM_An_Character_Map_Cerberus_1", "DM_An_Character_Map_Charon_1", "DM_An_Character_Map_Hercules_1",
           "DM_An_Character_Map_Zeus_1", "DM_An_Character_Map_Hera_1"}}},
        {4,
         {"04/4_Bad_Breath",
          {"BB_An_Character_Map_Fairy_1", "BB_An_Character_Map_Fairy_2", "BB_An_Character_Map_Fairy_3",
           "BB_An_Character_Map_Fairy_4", "BB_An_Character_Map_Fairy_5"}}},
    };
    return files;
}

}  // namespace

NPCLoader::NPCLoader() = default;

std::string NPCLoader::atlasName(int p_disease) {
    const auto found = diseaseFiles().find(p_disease);
    return found == diseaseFiles().end() ? std::string() : std::string(PATH) + found->second.atlas;
}

std::string NPCLoader::jsonName(int p_disease, const std::string& p_clip) {
    // Disease 2 with WW_An_Character_Map_Fish_1 gives DISEASES/02/WW_An_Character_Map_Fish_1. The
    // single "0" suits one-digit diseases only.
    return std::string(PATH) + "0" + std::to_string(p_disease) + "/" + p_clip;
}

const std::vector<std::string>& NPCLoader::characters(int p_disease) {
    static const std::vector<std::string> none;
    const auto found = diseaseFiles().find(p_disease);
    return found == diseaseFiles().end() ? none : found->second.characters;
}

void NPCLoader::loadDisease(int p_disease, bool p_reload) {
    if (isDestroyed()) return;
    const std::string atlas = atlasName(p_disease);
    if (p_disease == m_currentDisease && !p_reload) {
        // The room of the shown disease is built again: a page let go after the
        // last build comes back, the texts are still here.
        if (!atlas.empty() && fetched(p_disease) && !getGfx(atlas)) {
            // Queues the atlas alone; with no puppets waiting, nextPuppet reports the disease as
            // soon as the page has answered.
            loadAtlas(atlas);
            nextAtlas();
            return;
        }
        signalOnAllLoaded.dispatch(p_disease);
        return;
    }
    // Going from disease 1 to 2 leaves 1 here for unloadNPCs to free. The starting 0 is not
    // recorded as a previous disease.
    if (m_currentDisease != 0) m_prevDisease = m_currentDisease;
    m_currentDisease = p_disease;
    // A disease that was fetched earlier still has its texts in the maps, so at most its page is
    // missing.
    if (fetched(p_disease) && !p_reload) {
        if (!atlas.empty() && !getGfx(atlas)) {
            loadAtlas(atlas);
            nextAtlas();
            return;
        }
        signalOnAllLoaded.dispatch(p_disease);
        return;
    }
    if (!atlas.empty()) {
        // Its page is decoded beside the frames while its texts come.
        core::GfxLoader::expect(core::GfxLoader::ANIMATION_FOLDER + atlas);
        loadAtlas(atlas);
    }
    // A disease outside the table, such as 5, has no atlas and no characters; with empty queues
    // the chain ends at once and reports it.
    for (const std::string& clip : characters(p_disease)) loadPuppet(jsonName(p_disease, clip));
    nextAtlas();
}

void NPCLoader::nextAtlas() {
    if (isDestroyed()) return;
    if (m_toLoadAtlas.empty()) {
        nextPuppet();
        return;
    }
    m_current = m_toLoadAtlas.back();
    m_toLoadAtlas.pop_back();
    // The listener must be in place before load, because without a web connection load answers
    // within the same call.
    signalOnLoaded.addOnce(this, &NPCLoader::onAtlasText);
    load(m_current + ".atlas");
}

void NPCLoader::onAtlasText(const std::optional<std::string>& p_text) {
    if (p_text) m_atlas[m_current] = *p_text;
    signalOnContentLoaded.addOnce(this, &NPCLoader::onAtlasPage);
    loadContent(m_current + ".png");
}

void NPCLoader::onAtlasPage(const BitmapPtr& p_page) {
    if (p_page) m_gfx[m_current] = p_page;
    nextAtlas();
}

void NPCLoader::nextPuppet() {
    if (isDestroyed()) return;
    if (m_toLoadPuppet.empty()) {
        m_diseases[m_currentDisease] = 1;
        signalOnAllLoaded.dispatch(m_currentDisease);
        return;
    }
    m_current = m_toLoadPuppet.back();
    m_toLoadPuppet.pop_back();
    signalOnLoaded.addOnce(this, &NPCLoader::onPuppetJson);
    load(m_current + ".json");
}

void NPCLoader::onPuppetJson(const std::optional<std::string>& p_text) {
    if (p_text) m_json[m_current] = *p_text;
    nextPuppet();
}

void NPCLoader::unloadDisease(int p_disease) {
    const std::string atlas = atlasName(p_disease);
    // Drops only the loader's share of the page; a holder of the same pointer keeps the bitmap
    // alive. getGfx now answers null, which is how loadDisease knows to fetch it again.
    if (!atlas.empty()) m_gfx.erase(atlas);
}

void NPCLoader::unloadNPCs(int p_disease) {
    int disease = p_disease;
    if (disease == 0) {
        disease = m_prevDisease;
        // Forgotten before the clips are freed, so a second call with 0 does nothing until another
        // disease has been replaced.
        m_prevDisease = 0;
    }
    if (disease == 0) return;
    for (const std::string& clip : characters(disease)) core::disposePuppetResources(clip);
}

}  // namespace gui
