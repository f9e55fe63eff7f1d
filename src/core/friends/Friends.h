// The player's friends who play the game, rebuilt from each friend list the
// game server sends; the map shows their avatars on the level buttons. The
// server's list of friends who do not play is kept as it came.
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/Object.h"
#include "core/AbstractClass.h"
#include "core/friends/Friend.h"

namespace core {

class Friends : public AbstractClass {
public:
    Friends();
    ~Friends() override;

    // Replaces the list with the server's entries (an array; anything else
    // empties it) and starts fetching each picture.
    void parse(const nlohmann::ordered_json& p_entries, iAvatarGraphics* p_graphics);
    void parse_not_installed(const nlohmann::ordered_json& p_entries);

    const std::vector<base::Owned<Friend>>& friends() const { return m_friends; }
    const nlohmann::ordered_json& not_installed() const;

protected:
    void _destroy() override;

private:
    std::vector<base::Owned<Friend>> m_friends;
    std::unique_ptr<nlohmann::ordered_json> m_notInstalled;
};

}  // namespace core
