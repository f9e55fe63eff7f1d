// One property of one symbol driven by keys along an animation's time.
#pragma once

#include <vector>

namespace clip {

class ClipStructure;
class Symbol;

class Timeline {
public:
    virtual ~Timeline() = default;
    virtual int getSymbolIndex() const = 0;
    // Writes the symbol's pose for the animation time p_time; p_lastTime is the
    // time of the previous application (-1 before the first), p_alpha the mix weight.
    virtual void apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha,
                       double p_endTime) = 0;
    virtual void dispose() = 0;

protected:
    // The structure's symbol at p_index, or nullptr for an index it lacks.
    static Symbol* symbolAt(ClipStructure& p_structure, int p_index);
};

}  // namespace clip
