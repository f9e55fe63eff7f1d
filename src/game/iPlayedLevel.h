// What the parts of a played level (its tutorial script, its battle, its
// power-ups) may do to the level that owns them: ask whether it still runs,
// shut or open the board, and pause it. Each part is handed the rest of what
// it works on when it is made.
#pragma once

namespace game {

class iPlayedLevel {
public:
    virtual ~iPlayedLevel() = default;

    // False once the level has ended: a report handled by a part may end it
    // from inside, and the part then stops where it stands.
    virtual bool running() const = 0;
    // Shuts the board to the player's chains and the power-up panel, or opens it again.
    virtual void setLocked(bool p_locked) = 0;
    virtual void pause() = 0;
    virtual void unPause() = 0;
};

}  // namespace game
