// The automatic player of the developer tools: it plays a level handed in at
// start by itself, headless, and prints a summary. The developer tools
// implement it.
#pragma once

#include <memory>

namespace game {

class LevelDefinition;

class iSolver {
public:
    virtual ~iSolver() = default;
    virtual void start(std::shared_ptr<LevelDefinition> p_level, int p_doctorId, int p_doctorLevel,
                       int p_games = 1) = 0;
    virtual void onTick(int p_milliseconds) = 0;
};

}  // namespace game
