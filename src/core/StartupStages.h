// The start-up as one list of named stages, in the order that each frame (or
// each tick) looks at them. A stage runs once each time it is made due. What a
// stage makes due further down the list runs in the same walk; what it makes
// due higher up waits for the next frame or tick. A chain written from the
// bottom of the list upwards therefore runs one stage a frame or a tick, and a
// stage made due by a loader's signal before the walk runs in that frame.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class StartupStages {
public:
    struct Stage {
        std::string name;
        std::function<void()> run;
        // The stage that this one makes due once it has run; none when something
        // else (a loader's signal, an answer) makes the next one due.
        std::string next;
        // Asked before the stage runs; while it says no, the stage stays due.
        std::function<bool()> ready;
    };

    explicit StartupStages(std::vector<Stage> p_stages);

    // Makes a stage of the list due; a name that is none of them is a fault of the caller.
    void schedule(std::string_view p_name);
    bool due(std::string_view p_name) const;
    // Runs the due stages once each, top to bottom.
    void run();

private:
    std::size_t indexOf(std::string_view p_name) const;

    std::vector<Stage> m_stages;
    std::vector<bool> m_due;
};

}  // namespace core
