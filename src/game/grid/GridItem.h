// What the player chains on one cell: a unit of one of the five colours, a
// reward, the box, or a unit carrying a boost. It resolves the colour that the
// chain and the match search see, keeps a temporary recolour, holds the
// rewards the chain collected beside it, and owns its look.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/AbstractClass.h"
#include "game/grid/BoostInGrid.h"
#include "game/grid/GridItemGraphics.h"
#include "game/grid/GridServices.h"

namespace game {

class GridTile;
class PawnDefinition;
class ProgressBoost;

class GridItem : public core::AbstractClass {
public:
    static constexpr const char* TYPE_ARMY = "army";
    static constexpr const char* TYPE_REWARD = "reward";
    static constexpr const char* TYPE_BOX = "box";
    static constexpr const char* TYPE_ENEMY = "enemy";
    static constexpr int FIRST_COLOUR = 5;
    static constexpr int LAST_COLOUR = 9;
    static bool isUnitColour(int p_id) { return p_id >= FIRST_COLOUR && p_id <= LAST_COLOUR; }

    GridItem(GridTile* p_parent, std::string p_type, bool p_wasDefined);

    // Makes the look in the item layer; without a render system (planning
    // copies) the look draws nothing.
    void initialize(int p_id, const GridServices& p_services, core::iDisplayObject* p_container);

    // With graphics on and a texture: the look shows that sprite.
    void setIcon(const std::string& p_texture, double p_iconScale);
    // With graphics on and a unit colour: the unit clip of the own id.
    void setPuppet();
    // With a boost: the clip of the boost's id.
    void setBoostPuppet();
    base::Owned<core::iPuppet> createTapPuppet();
    // The look of a pawn: the unit clip of a colour, else the pawn's icon.
    void setLook(const PawnDefinition& p_pawn);

    // Sets wasDefined when asked; never clears it.
    void setIdDef(int p_id, const std::string& p_type, bool p_wasDefined = false);
    int id_def() const { return m_id_def; }
    const std::string& type() const { return m_type; }
    GridTile* parent() const { return m_parent; }
    bool wasDefined() const { return m_wasDefined; }

    // The pending recolour, else the carried boost's colour, else the planned
    // boost's, else the own id.
    int connectID() const;
    int armyID() const;
    bool canConnectWith(int p_id) const { return connectID() == p_id; }

    // Only a unit without a carried boost takes a recolour.
    void changeColor(int p_id);
    void revertColor();
    void applyColor();

    void addReward(const std::shared_ptr<GridTile>& p_tile);
    std::vector<std::shared_ptr<GridTile>>& rewards() { return m_rewards; }

    void setAlpha(double p_value);
    void setScale(double p_factor);
    void addScale(double p_amount);
    void setIconPosition(double p_x, double p_y);
    void setVisible(bool p_visible);
    void moveToContainer(core::iDisplayObject* p_container);
    void showTapAnimation();
    void showJumpAnimation();
    void showSleepAnimation();
    void rattle();
    void showShakeAnimation(int p_kind);
    void showShineAnimation();
    void showIdleAnimation();
    void resetAnimation();
    void resetJumpAnimation();
    void playGoalCompletedAnimation() { showJumpAnimation(); }
    void onFrame(int p_milliseconds);
    // Plays the die clip and drops the look; see the .cpp for the order.
    void showExplodeAnimation();

    // The boost the item carries, owned; null for none.
    BoostInGrid* boost() const { return m_boost.get(); }
    void setBoost(base::Owned<BoostInGrid> p_boost);
    // Drops the carried boost (a released boost tile becomes a plain unit).
    void clearBoost();
    bool isPill() const;
    // A boost planned for this item before its play object exists.
    const ProgressBoost* boostDefinition() const { return m_boostDefinition.get(); }
    const std::shared_ptr<const ProgressBoost>& boostDefinitionPtr() const { return m_boostDefinition; }
    void setBoostDefinition(std::shared_ptr<const ProgressBoost> p_boost) { m_boostDefinition = std::move(p_boost); }

    GridItemGraphics* graphics() const { return m_gridItemGraphics.get(); }

    base::Signal<GridItem*> signalOnExplodeAnimationFinished;
    // Remembered when the explode starts: whether the die clip is a unit clip,
    // and its colour.
    bool returnToPool = false;
    int poolID = 0;

protected:
    void _destroy() override;

private:
    void showUnitClip(int p_colour);

    GridTile* m_parent;
    GridServices m_services;
    core::iDisplayObject* m_container = nullptr;
    std::vector<std::shared_ptr<GridTile>> m_rewards;
    base::Owned<GridItemGraphics> m_gridItemGraphics;
    std::string m_type;
    int m_id_def = 0;
    int m_changed_color = 0;
    double m_prev_alpha = 1;
    base::Owned<BoostInGrid> m_boost;
    std::shared_ptr<const ProgressBoost> m_boostDefinition;
    bool m_wasDefined = false;
};

}  // namespace game
