// The developer overlay's read-outs that the board writes into: the balance of
// each colour that the generator chose. The developer tools implement it;
// outside development and test builds nothing shows.
#pragma once

#include <string>

namespace game {

class iDevelopScreen {
public:
    virtual ~iDevelopScreen() = default;
    virtual void setBalance(int p_unitId, const std::string& p_value, const std::string& p_flag) = 0;
};

}  // namespace game
