// Where the parts of the player's progress keep their texts: the encrypted
// local store, one key each. A run with a level handed in by the editor or the
// solver works on a copy instead: it starts from the player's saved texts, and
// what it writes stays in memory, so the real save is never written over.
#pragma once

#include <map>
#include <string>

namespace game {

class ProgressStore {
public:
    // On a copy from now on (true), or on the real store.
    void setCopy(bool p_copy) { m_copy = p_copy; }
    bool isCopy() const { return m_copy; }

    // "" when the key was never written.
    std::string get(const std::string& p_key) const;
    void set(const std::string& p_key, const std::string& p_text);

    // The interface flags travel with the progress; on a copy they stay in it too.
    std::string getFlag(int p_number) const;
    void setFlag(int p_number, const std::string& p_text);

    // What the copy holds; empty on the real store.
    const std::map<std::string, std::string>& copied() const { return m_memory; }

private:
    bool m_copy = false;
    std::map<std::string, std::string> m_memory;
};

}  // namespace game
