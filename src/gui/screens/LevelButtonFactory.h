// Chooses the three faces of each level button of a disease: patients'
// levels get heart faces, every other level the faces the disease names.
#pragma once

#include <memory>
#include <set>

#include "base/Object.h"
#include "game/definitions/disease/DiseaseDefinition.h"
#include "gui/screens/LevelButton.h"

namespace gui {

class GuiRequirements;

class LevelButtonFactory {
public:
    static constexpr const char* HEART_INACTIVE = "Gr_Ui_Map_Level_Heart_Inactive.png";
    static constexpr const char* HEART_DONE = "Gr_Ui_Map_Level_Heart_Done.png";

    LevelButtonFactory(GuiRequirements* p_modules, std::shared_ptr<game::DiseaseDefinition> p_definition);

    // A button with its faces named, not yet initialised.
    base::Owned<LevelButton> create(int p_level) const;

private:
    GuiRequirements* m_modules;
    std::shared_ptr<game::DiseaseDefinition> m_definition;
    std::set<int> levelsWithNpcMap;
};

}  // namespace gui
