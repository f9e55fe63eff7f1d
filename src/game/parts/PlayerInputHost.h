// What the player's input asks of the level while a chain is drawn and sent:
// the damage preview on the waves and the boost slots, and the player's army
// that takes over the units each released tile makes. It works on the level's
// real enemy factory and army, which may go before the input does.
#pragma once

#include <vector>

#include "base/Object.h"
#include "game/battle/BattleCalculator.h"
#include "game/iEnemyFactory.h"
#include "game/input/iPlayerInputHost.h"

namespace game {

class Actor;
class DefinitionsSystem;
class GameLevel;
class iPlayerInput;
class PlayerActors;
class EnemyFactory;
struct GameTurn;

class PlayerInputHost : public base::Object, public iPlayerInputHost {
public:
    struct Services {
        const DefinitionsSystem* definitions = nullptr;
        GameLevel* level = nullptr;
        GameTurn* gameTurn = nullptr;
        EnemyGroupList* waves = nullptr;
        iEnemyFactory* factory = nullptr;
        PlayerActors* army = nullptr;
        // Where the units fly from the board, in game-area units.
        double attackX = 0;
        double attackY = 0;
    };

    explicit PlayerInputHost(const Services& p_services);
    ~PlayerInputHost() override;

    // The input whose signalOnShowDamage carries the preview's running damage.
    void setInput(iPlayerInput* p_input) { m_input = p_input; }

    void previewBattle(std::vector<BattleFormation> p_chain, std::vector<BattleFormation> p_extra) override;
    void cancelPreview() override;
    void forgetLastBattle() override;
    void resetPlayerUnits(bool p_destroy) override;
    void transferUnits(Actors* p_units) override;

private:
    void onShowDamage(int p_damage);
    void onTransferActor(Actor& p_unit);
    PlayerActors* army() const { return m_army.live(); }

    Services m_services;
    // Previews only: it works on copies of the waves.
    base::Owned<BattleCalculator> m_preview;
    base::Ref<PlayerActors> m_army;
    base::Ref<iEnemyFactory> m_factory;
    iPlayerInput* m_input = nullptr;
};

}  // namespace game
