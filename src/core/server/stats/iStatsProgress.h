// What the statistics read of the player's progress to stamp each event: the
// level reached and the energy. The progress implements it.
#pragma once

namespace core {

class iStatsProgress {
public:
    virtual ~iStatsProgress() = default;
    // The id of the last level completed; 0 before any.
    virtual int completed_level() const = 0;
    // False until the progress has made its resources.
    virtual bool hasResources() const = 0;
    virtual int energy() const = 0;
    virtual int energy_capacity() const = 0;
};

}  // namespace core
