// A chapter of the map: the levels it owns, the layout of its room, the gem
// price of its box wheel and the boxes that wheel can give.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/definitions/Definition.h"
#include "game/definitions/AssetDefinitions.h"
#include "game/definitions/BoxDefinitions.h"
#include "game/definitions/LevelRewardDefinition.h"
#include "game/definitions/RewardDefinitions.h"
#include "game/definitions/disease/DiseaseButtonDefinition.h"
#include "game/definitions/disease/DiseaseInfoButtonDefinition.h"
#include "game/definitions/disease/DiseaseMapObjectDefinition.h"
#include "game/definitions/disease/NPCDefinitions.h"

namespace game {

// Built in stages: the constructor notes the catalogues, the caller sets the id and public fields,
// then the load methods fill the private lists, which readers see through const references.
class DiseaseDefinition : public core::Definition {
public:
    // Only addresses are kept, so both catalogues must outlive this object's loading calls; never
    // pass temporaries.
    DiseaseDefinition(const RewardDefinitions& p_rewards, const BoxDefinitions& p_boxes)
        : m_rewardCatalogue(&p_rewards), m_boxCatalogue(&p_boxes) {}

    std::shared_ptr<AssetDefinition> assetBG1;
    // Optional: stays null when the file gives id 0.
    std::shared_ptr<AssetDefinition> assetBG2;
    std::shared_ptr<AssetDefinition> asset_active_shine;
    std::shared_ptr<AssetDefinition> asset_current;
    std::shared_ptr<AssetDefinition> asset_done;
    std::shared_ptr<AssetDefinition> asset_notDone;

    double scale = 1;
    std::string name;
    int theory_koef = 0;
    int gem_koef = 0;
    int exps_koef = 0;
    int id_box = 0;
    int box_price = 0;
    // Both ends belong to the disease: 11 to 20 covers level 11 and level 20.
    int start_level = 0;
    int end_level = 0;
    int width = 0;
    int height = 0;
    int divide = 0;

    // These references show the live lists; a reload or destroy invalidates iterators and element
    // pointers taken from them.
    const std::vector<DiseaseMapObjectDefinition>& mapObjects() const { return m_mapObjects; }
    const std::vector<DiseaseButtonDefinition>& buttons() const { return m_buttons; }
    const std::vector<DiseaseInfoButtonDefinition>& infoButtons() const { return m_infoButtons; }
    const std::vector<std::shared_ptr<BoxDefinition>>& boxes() const { return m_boxes; }
    const std::vector<LevelRewardDefinition>& rewards() const { return m_rewards; }

    // Without a first background the file is "" and the scale 1, so a size multiplied by it stays
    // unchanged.
    std::string asset_file() const { return assetBG1 ? assetBG1->file : std::string(); }
    double asset_scale() const { return assetBG1 ? assetBG1->scale : 1; }

    // Each empties its list first, so a second call replaces the content.
    void loadBoxes();
    // Takes the whole disease element, as do the loaders below; they step down to "rewards" or
    // "map" themselves, so passing the map node would find nothing.
    void loadRewards(const pugi::xml_node& p_disease);
    void loadButtons(const pugi::xml_node& p_disease);
    void loadInfoButtons(const pugi::xml_node& p_disease, const NPCDefinitions& p_npcs);
    void loadObjects(const pugi::xml_node& p_disease, const AssetDefinitions& p_assets);

    void destroy() override;

private:
    std::vector<DiseaseMapObjectDefinition> m_mapObjects;
    std::vector<DiseaseButtonDefinition> m_buttons;
    std::vector<DiseaseInfoButtonDefinition> m_infoButtons;
    std::vector<std::shared_ptr<BoxDefinition>> m_boxes;
    std::vector<LevelRewardDefinition> m_rewards;
    // Not owned. Set by the constructor and nulled by destroy, hence the null tests in loadRewards
    // and loadBoxes.
    const RewardDefinitions* m_rewardCatalogue;
    const BoxDefinitions* m_boxCatalogue;
};

}  // namespace game
