// A two-line readout for development builds: the board's weak and strong
// matches, and the average and last battle damage. Hidden in other environments.
#pragma once

#include <string>

#include "base/Object.h"
#include "base/ProcessState.h"
#include "runtime/Device.h"

namespace core {

class Console : public base::Object {
public:
    static constexpr double MESSAGE_WIDTH = 75;  // units
    static constexpr double DAMAGE_WIDTH = 200;
    static constexpr double LINE_HEIGHT = 17;
    static constexpr double MESSAGE_Y = 1;
    static constexpr double DAMAGE_Y = 20;
    static constexpr double TEXT_SIZE = 12;
    static constexpr std::uint32_t TEXT_COLOUR = 0xFF000000;

    Console();
    ~Console() override;
    static Console* instance() { return s_instance; }

    // Each sets its line when the console exists, and does nothing otherwise.
    static void text(const std::string& p_text);
    static void damage(const std::string& p_text);

    // Where the entry point puts it, in units, and its scale to device pixels.
    void setPosition(double p_x, double p_y);
    void setScale(double p_scale) { m_scale = p_scale > 0 ? p_scale : 1; }

    // Appends both lines, in development only.
    void draw(runtime::iDisplayList& p_list) const;

private:
    static inline Console* s_instance = nullptr;
    std::string m_message;
    std::string m_damage;
    double m_x = 0;
    double m_y = 0;
    double m_scale = 1;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::Console", [] { s_instance = nullptr; }};
};

}  // namespace core
