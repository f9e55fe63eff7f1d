/*
 * Gathers the levels of the defined patients into a set once, at construction, so that each later
 * create call needs just one lookup to pick between the heart faces and the disease's own.
 */
#include "gui/screens/LevelButtonFactory.h"

#include "game/definitions/DefinitionsSystem.h"
#include "gui/GuiRequirements.h"

namespace gui {

LevelButtonFactory::LevelButtonFactory(GuiRequirements* p_modules,
                                       std::shared_ptr<game::DiseaseDefinition> p_definition)
    : m_modules(p_modules), m_definition(std::move(p_definition)) {
    // Without modules or definitions the set stays empty, and create then treats every level as
    // one without a patient.
    if (m_modules == nullptr || m_modules->definitionsSystem() == nullptr) return;
    if (game::NPCDefinitions* npcs = m_modules->definitionsSystem()->npcDefinitions()) {
        for (const auto& npc : npcs->all()) levelsWithNpcMap.insert(npc->level);
    }
}

base::Owned<LevelButton> LevelButtonFactory::create(int p_level) const {
    auto button = base::makeOwned<LevelButton>(m_modules);
    if (levelsWithNpcMap.count(p_level) > 0) {
        button->setNotDoneAsset(HEART_INACTIVE);
        button->setCurrentAsset(HEART_INACTIVE);
        button->setDoneAsset(HEART_DONE);
        return button;
    }
    // Both the definition and each of its assets may be null; the button then keeps whatever face
    // it was made with.
    if (m_definition) {
        if (m_definition->asset_notDone) button->setNotDoneAsset(m_definition->asset_notDone->file);
        if (m_definition->asset_current) button->setCurrentAsset(m_definition->asset_current->file);
        if (m_definition->asset_done) button->setDoneAsset(m_definition->asset_done->file);
    }
    return button;
}

}  // namespace gui
