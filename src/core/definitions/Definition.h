// One record of game data that a definition file describes (a doctor, a boost,
// a box, a level...). Catalogues hand records out under this base type.
#pragma once

#include <cstdint>

namespace core {

class Definition {
public:
    virtual ~Definition() = default;

    // Positive in the files; 0 and below stand for no record.
    std::int32_t id_def() const { return m_id_def; }
    void setId_def(std::int32_t p_id) { m_id_def = p_id; }

    // Derived records release what they hold.
    virtual void destroy() {}

private:
    std::int32_t m_id_def = 0;
};

}  // namespace core
