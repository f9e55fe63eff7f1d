// The developer overlay's read-outs that level play writes into: the balance of
// each colour that the generator chose, and each wave's change of health by the
// difficulty. The developer tools implement it; outside development and test
// builds nothing shows.
#pragma once

#include <string>

namespace game {

class iDevelopScreen {
public:
    virtual ~iDevelopScreen() = default;
    virtual void setBalance(int p_unitId, const std::string& p_value, const std::string& p_flag) = 0;
    // The difficulty band and the health it gave the wave just switched in.
    virtual void setHP(const std::string& p_text) {}
};

}  // namespace game
