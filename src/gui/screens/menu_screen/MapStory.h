// The story the map tells: a patient whose level was completed turns cured
// while a banner names them, and story cards introduce the doctors who join,
// each defeated disease and each new boost. Each is shown once per player.
// It is a part of its `MenuScreen`.
#pragma once

#include <functional>
#include <string>

#include "base/Object.h"
#include "core/render/iPuppet.h"

namespace game {
class DoctorDefinition;
}

namespace gui {

class EventPopup;
class iMapHost;
class NPC;

class MapStory : public base::Object {
public:
    explicit MapStory(iMapHost& p_host);
    ~MapStory() override;

    // On every show: the boost card and the cured patient the completed level brings.
    void initTutorialText();
    void showCuredPopup(int p_npc, bool p_withFollowUp);
    void scrollToNPC(NPC& p_npc);
    // What follows a story once it has been read.
    void tutorialTextCompleted(int p_id);
    void showDoctorText(int p_card, bool p_withFollowUp);
    void showDiseaseText(int p_card, bool p_withFollowUp);
    void showBoostText(const game::DoctorDefinition& p_doctor, int p_boostId, int p_assetId);
    void showPopup(int p_card, const std::string& p_text, int p_assetId, double p_factor, bool p_withFollowUp,
                   const std::string& p_secondPicture = "");
    EventPopup* storyCard() const { return m_storyCard.get(); }
    // The story text of a patient, 0 for none.
    static int storyTextOf(int p_npc);

protected:
    void _destroy() override;

private:
    void onNPCScrolled(int p_npc);
    void switchNPCAnimation(int p_npc);
    void showCuredBanner(int p_npc);
    void scrollBack();
    void onStoryCardClose(EventPopup* p_card);
    void onStoryCardFaded();
    void openNextDoor();
    // A card that was shown before is not shown again; true when it was.
    bool alreadyTold(int p_card, bool p_withFollowUp);
    NPC* npcById(int p_id) const;

    iMapHost& m_host;
    int m_current_tutorial_text = 0;
    // The follow-up of the story being shown, none when nothing follows.
    std::function<void(int)> m_callback;
    base::Owned<EventPopup> m_storyCard;
    base::Owned<core::iPuppet> m_transformClip;
};

}  // namespace gui
