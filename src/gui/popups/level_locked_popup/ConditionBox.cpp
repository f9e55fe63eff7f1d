/*
 * Shows one prerequisite as a framed box: the doctor's head with a cube giving the level, a
 * sentence, and on the right either a done mark or a help button. The constructor checks the
 * prerequisite, builds the parts and calls layout, which works inwards from both edges and leaves
 * the rest to the text. A tap on help sends the prerequisite out through signalOnHelp.
 */
#include "gui/popups/level_locked_popup/ConditionBox.h"

#include <algorithm>

#include "base/Numbers.h"
#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "game/PrerequisitesSystem.h"
#include "gui/FontColor.h"

namespace gui {

namespace {

// The heads are named with their file's extension; the loader wants the path without.
std::string headPicture(const game::PrerequisiteDefinition& p_prerequisite) {
    // Cuts at the last dot only, so "anna.big.png" gives "anna.big". Without a doctor the name is
    // empty, and the constructor then makes no head.
    std::string name = p_prerequisite.doctor ? p_prerequisite.doctor->head_icon : std::string();
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
    return name;
}

}  // namespace

ConditionBox::ConditionBox(core::iGuiModules* p_modules,
                           std::shared_ptr<const game::PrerequisiteDefinition> p_prerequisite, double p_height)
    : QMGuiElement(p_modules), m_prerequisite(std::move(p_prerequisite)), m_boxHeight(p_height) {
    // Leaves the parts unmade; width, height and layout therefore check for null before using
    // them.
    if (m_modules == nullptr || m_modules->renderSystem() == nullptr || !m_prerequisite) return;
    GuiRequirements* bag = modules();
    if (game::PrerequisitesSystem* prerequisites = bag != nullptr ? bag->prerequisitesSystem() : nullptr) {
        // Checked just once, at construction: a box already built does not change if the
        // prerequisite is met later.
        m_met = prerequisites->check(*m_prerequisite);
    }

    auto frame = base::makeOwned<DarkBlueBubble>(m_modules, p_height);
    frame->addToContainer(m_container.get());
    m_frame = addElement(std::move(frame));

    const std::string head = headPicture(*m_prerequisite);
    if (!head.empty()) {
        auto sprite = base::makeOwned<DynamicSprite>(m_modules, head);
        sprite->addToContainer(m_container.get());
        m_head = addElement(std::move(sprite));
    }
    auto cube = base::makeOwned<TextCube>(m_modules);
    cube->setText(std::to_string(m_prerequisite->min_level));
    cube->addToContainer(m_container.get());
    m_cube = addElement(std::move(cube));

    // The shadow is added to the container first, so that the text is drawn over it.
    for (base::Owned<core::Label>* label : {&m_textShadow, &m_text}) {
        *label = base::makeOwned<core::Label>();
        (*label)->init(0, 0, m_container.get(), "", m_modules->renderSystem());
        (*label)->setFontSize(TEXT_FONT_SIZE);
        (*label)->hAlignCenter();
    }
    m_text->setColor(FontColor::TEXT);
    m_textShadow->setColor(FontColor::SHADOW);

    // A box gets either the done mark or the help button, and layout gives both the same place at
    // the right edge.
    if (m_met) {
        auto done = base::makeOwned<SuccessPipe>(m_modules);
        done->addToContainer(m_container.get());
        m_done = addElement(std::move(done));
    } else {
        m_help = addButton("help", HELP_FACE, m_container.get());
        const double scale = m_modules->screen() != nullptr ? m_modules->screen()->buttonsScale() : 0.5;
        m_help->setFaceScale(scale, scale);
        m_help->scaleEffect = true;
        m_help->setLabel(HELP_CAPTION);
        m_help->setFontSize(HELP_FONT_SIZE);
        m_help->signalOnMouseClick.add(this, &ConditionBox::onHelp);
    }
    layout();
}

double ConditionBox::width() const { return m_frame != nullptr ? m_frame->width() : 0; }

double ConditionBox::height() const { return m_frame != nullptr ? m_frame->height() : m_boxHeight; }

// Computes every position afresh from the frame's width, so it can be run again. A head or done
// mark that has not loaded is skipped and takes no room, so the text spreads into its place until
// a later run.
void ConditionBox::layout() {
    if (m_frame == nullptr || !m_text || !m_textShadow) return;
    const double half = width() / 2;
    const double room = m_boxHeight - HEAD_ROOM;

    double left = -half + INSET;
    if (m_head != nullptr && m_head->loaded() && m_head->getSprite() != nullptr) {
        core::iSprite& sprite = *m_head->getSprite();
        // Scale 1 gives the picture's own height. The head is only ever shrunk: with a room of 90,
        // one 120 high is scaled to 0.75 and one 60 high stays as it is.
        sprite.setScale(1, 1);
        if (sprite.height() > 0) {
            const double scale = std::min(1.0, room / sprite.height());
            sprite.setScale(scale, scale);
        }
        m_head->setPosition(left + sprite.width() / 2.0, 0);
        if (m_cube != nullptr) {
            // Centres the cube on the head's lower right corner, drawn in by CUBE_TUCK both ways.
            // It uses the scaled size, so it must come after the scaling.
            m_cube->setPosition(left + sprite.width() - CUBE_TUCK, sprite.height() / 2.0 - CUBE_TUCK);
        }
        left += sprite.width();
    }

    double right = half - INSET;
    core::iDisplayObject* mark = m_help != nullptr ? m_help->container() : nullptr;
    double markWidth = m_help != nullptr ? m_help->width() : 0;
    if (m_done != nullptr && m_done->loaded()) {
        mark = m_done->container();
        markWidth = m_done->width();
    }
    if (mark != nullptr) {
        mark->setPosition(right - markWidth / 2, 0);
        right -= markWidth;
    }

    // With left at -100, right at 160 and a gap of 5, wrap is 260 - 10 = 250 and x below is 30 -
    // 125 = -95, one gap in from the left. The lower bound of 0 keeps a crowded box from giving a
    // negative width.
    const int wrap = base::truncate(std::max(0.0, right - left - 2 * TEXT_GAP));
    const std::string doctorName =
        m_prerequisite->doctor ? core::LocalizationSystem::trans(m_prerequisite->doctor->name) : std::string();
    const std::string text =
        core::LocalizationSystem::trans(TEXT, {doctorName, std::to_string(m_prerequisite->min_level)});
    // This height centres both labels, so the shadow keeps its fixed offset from the text.
    const int height = core::Label::setText(text, wrap, *m_text);
    core::Label::setText(text, wrap, *m_textShadow);
    const double x = (left + right) / 2 - wrap / 2.0;
    m_text->setPosition(x, -height / 2.0);
    m_textShadow->setPosition(x + SHADOW_DROP, -height / 2.0 + SHADOW_DROP);
}

void ConditionBox::onHelp(core::Button*) {
    if (!m_prerequisite) return;
    // A listener may hide the popup, which destroys this box.
    const std::shared_ptr<const game::PrerequisiteDefinition> prerequisite = m_prerequisite;
    // Listeners get a reference, which the local shared_ptr keeps valid even once m_prerequisite
    // is gone.
    signalOnHelp.dispatch(*prerequisite);
}

void ConditionBox::_destroy() {
    // Both labels were put into m_container, so they are released before the base class tears
    // down.
    m_text = nullptr;
    m_textShadow = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
