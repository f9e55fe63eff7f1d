/*
 * Holds two lines of text that static calls set on the latest console made, and draws them one
 * above the other at a scaled position, in development only.
 */
#include "core/Console.h"

#include "core/Switches.h"

namespace core {

Console::Console() { s_instance = this; }

Console::~Console() {
    // A console made later has already taken the slot, so an older one leaves it alone when it
    // goes.
    if (s_instance == this) s_instance = nullptr;
}

void Console::text(const std::string& p_text) {
    if (s_instance != nullptr) s_instance->m_message = p_text;
}

void Console::damage(const std::string& p_text) {
    if (s_instance != nullptr) s_instance->m_damage = p_text;
}

void Console::setPosition(double p_x, double p_y) {
    m_x = p_x;
    m_y = p_y;
}

void Console::draw(runtime::iDisplayList& p_list) const {
    if (!Switches::isDevelopment()) return;
    using Item = runtime::iDisplayList::Item;
    const double s = m_scale;
    p_list.add(Item{Item::Kind::Text, m_x * s, (m_y + MESSAGE_Y) * s, MESSAGE_WIDTH * s, LINE_HEIGHT * s, TEXT_COLOUR,
                    m_message, TEXT_SIZE * s});
    p_list.add(Item{Item::Kind::Text, m_x * s, (m_y + DAMAGE_Y) * s, DAMAGE_WIDTH * s, LINE_HEIGHT * s, TEXT_COLOUR,
                    m_damage, TEXT_SIZE * s});
}

}  // namespace core
