// A doctor's boost selector before a level: a vertical strip of the doctor's
// boosts, dragged face by face, that rests on the chosen one. Faces of boosts
// still locked by level are darkened and cannot be chosen.
#pragma once

#include <memory>
#include <vector>

#include "base/Tween.h"
#include "core/gui/components/Button.h"
#include "core/render/iSprite.h"
#include "game/definitions/hero/DoctorBoostDefinition.h"
#include "gui/QMGuiElement.h"
#include "gui/popups/BoostSpinItem.h"

namespace gui {

class BoostSpin : public QMGuiElement {
public:
    static constexpr double FACE_X = 2;
    static constexpr int FACE_WIDTH = 40;
    static constexpr int ICON_MARGIN = 10;
    static constexpr double SNAP_SECONDS = 0.5;
    // A drag shorter than this part of a step snaps back.
    static constexpr double MIN_TRAVEL = 1.0 / 20;
    static constexpr double ARROW_INSET = 6;
    static constexpr const char* BACKGROUND = "img_spiner.png";
    static constexpr const char* ARROW = "img_arrow_up.png";
    static constexpr const char* SHADOW = "img_spiner_shadow.png";

    BoostSpin(core::iGuiModules* p_modules, int p_width, int p_height);

    // The listed boosts of the doctor and the saved choice (a place from 1).
    void show(const std::vector<std::shared_ptr<game::DoctorBoostDefinition>>& p_boosts, int p_saved);
    std::shared_ptr<game::DoctorBoostDefinition> current_boost() const;
    core::iDisplayObject* contentContainer() const { return m_contentContainer.get(); }

    // GUI units.
    void onMouseDown(double p_x, double p_y) override;
    void onMouseMove(double p_x, double p_y) override;
    void onMouseUp(double p_x, double p_y) override;

    // The place of the face at rest, from 1.
    int position() const { return 1 - m_index; }
    int maxIndex() const { return m_maxIndex; }
    int step() const { return m_scrollStep; }
    double offset() const;
    const std::vector<BoostSpinItem*>& faces() const { return m_boosts; }
    core::iSprite* background() const { return m_background.get(); }

protected:
    void _destroy() override;

private:
    void onBackgroundDown(const core::MouseEvent& p_event);
    void choose(int p_position);
    void snapTo(double p_offset);
    void updateArrows();
    void stopTween();
    void clearFaces();

    int m_centerY;
    int m_scrollStep;
    std::vector<BoostSpinItem*> m_boosts;
    int m_count = 0;
    int m_maxIndex = 0;
    int m_index = 0;
    int m_maxStartDistance = 0;
    int m_maxEndDistance = 0;
    bool m_dragging = false;
    double m_drag_startY = 0;
    double m_drag_prevY = 0;
    double m_drag_target = 0;
    base::Ref<base::Tween> m_tween;
    base::Owned<core::iSprite> m_background;
    base::Owned<core::iDisplayObject> m_contentContainer;
    base::Owned<core::iSprite> m_shadowTop;
    base::Owned<core::iSprite> m_shadowBottom;
    core::Button* m_btnNext = nullptr;
    core::Button* m_btnPrev = nullptr;
};

}  // namespace gui
