// One character of the map room: a patient who is cured by a level, a
// companion, or a door to the neighbouring disease. It wraps the character's
// skeletal clip, built from the files the character loader brought in (the
// doors from the compiled-in door clip).
#pragma once

#include <memory>
#include <string>

#include "base/Object.h"
#include "core/render/iPuppet.h"
#include "game/definitions/disease/NPCDefinition.h"
#include "gui/components/ClipSource.h"

namespace gui {

class GuiRequirements;
class NPCLoader;

class NPC : public base::Object {
public:
    static constexpr const char* DOOR_ID = "An_Background_Map_Room_Door_1";
    static constexpr ClipSource DOOR{
        DOOR_ID, "UI/An_Background_Map_Room_Door_1/An_Background_Map_Room_Door_1",
        "exports/ANIMATION/UI/An_Background_Map_Room_Door_1/An_Background_Map_Room_Door_1.atlas",
        "exports/ANIMATION/UI/An_Background_Map_Room_Door_1/An_Background_Map_Room_Door_1.json"};

    // A patient id looks its definition up; 0 is a character without one.
    NPC(GuiRequirements* p_modules, int p_id);

    // Diseases 1 to 4 build the named clip from the loader's files; any other
    // disease builds the door.
    void load(const std::string& p_name, int p_disease, const NPCLoader& p_loader);
    void setState(const std::string& p_name, bool p_loop);
    void play();
    void update(int p_milliseconds);
    void addOnEndCallback(const base::Object* p_receiver, core::iPuppet::EndCallback p_callback);
    void removeEndCallback();

    double x() const;
    double y() const;
    void setX(double p_x);
    void setY(double p_y);
    void setPosition(double p_x, double p_y);
    double scaleX() const;
    double scaleY() const;
    void setScaleX(double p_scale);
    void setScaleY(double p_scale);
    bool visible() const;
    void setVisible(bool p_visible);
    void setMouseEnabled(bool p_enabled);
    // The release of a pointer on the clip.
    template <class R, class F>
    void addOnMouseUp(R* p_receiver, F p_callable) {
        if (m_animation && m_animation->signalOnMouseUp() != nullptr) {
            m_animation->signalOnMouseUp()->add(p_receiver, p_callable);
        }
    }
    core::iPuppet* animation() const { return m_animation.get(); }
    core::PuppetPoint getPivot() const;

    int id() const { return m_id; }
    // From this completed level on the patient is cured.
    int level() const { return m_definition ? m_definition->level : 0; }
    // A patient with a cured look.
    bool hasSecondAnimation() const { return m_definition != nullptr; }
    const std::shared_ptr<game::NPCDefinition>& definition() const { return m_definition; }

protected:
    void _destroy() override;

private:
    int m_id;
    std::shared_ptr<game::NPCDefinition> m_definition;
    base::Owned<core::iPuppet> m_animation;
    GuiRequirements* m_modules;
};

}  // namespace gui
