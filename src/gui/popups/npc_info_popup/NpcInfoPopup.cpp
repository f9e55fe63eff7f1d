/*
 * Builds a patient's tablet in two stages, because its layout depends on picture sizes that are
 * known only after loading. show() creates the parts, fills in their texts and starts the loader;
 * onAllLoaded() then stacks the parts by their real heights and only there lets Popup::show run.
 * m_loading spans the time between the two, and m_listening keeps the subscription to the loader's
 * signal paired with its removal. hide() and _destroy() both drop the subscription and free the
 * parts.
 */
#include "gui/popups/npc_info_popup/NpcInfoPopup.h"

#include "base/Numbers.h"
#include "core/GfxLoader.h"
#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/disease/DiseaseDefinition.h"
#include "game/definitions/disease/NPCDefinition.h"
#include "game/progress/Progress.h"
#include "gui/DarkBlueBubble.h"
#include "gui/FontColor.h"
#include "gui/components/sprites/dynamic/TabletPartButton.h"
#include "gui/components/sprites/dynamic/TabletPartDiode.h"
#include "gui/components/sprites/dynamic/TabletPartSoundSpace.h"
#include "gui/components/sprites/dynamic/TabletScreenshot.h"
#include "gui/popups/npc_info_popup/TabletTextBox.h"

namespace gui {

namespace {
std::string text(const std::string& p_key) { return core::LocalizationSystem::trans(p_key); }
}  // namespace

NpcInfoPopup::NpcInfoPopup(core::iGuiModules* p_modules) : Popup(p_modules, "NpcInfoPopup") {}

void NpcInfoPopup::_init() {
    if (const core::CoreScreen* screen = m_modules != nullptr ? m_modules->screen() : nullptr) {
        // The height follows from the width after truncation: if app height times GUI scale is
        // 1000, the panel is 520 wide and 910 high.
        m_popupWidth = base::truncate(WIDTH_OF_HEIGHT * screen->appHeight() * screen->guiScale());
        m_popupHeight = base::truncate(m_popupWidth * HEIGHT_OF_WIDTH);
    }
    Popup::_init();
    // A tablet has no title.
    if (title() != nullptr) title()->setVisible(false);
    if (titleShadow() != nullptr) titleShadow()->setVisible(false);
}

bool NpcInfoPopup::treated() const {
    const GuiRequirements* bag = modules();
    if (!m_info.npc || bag == nullptr || bag->progress() == nullptr) return false;
    // A patient of level 12 counts as treated from a completed level of 12 on. Without a patient
    // or progress the answer is false, which picks the vague texts.
    return bag->progress()->completed_level() >= m_info.npc->level;
}

void NpcInfoPopup::show(core::iDisplayObject* p_parent) {
    if (m_loading || m_destroyed) return;
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    // Checked before m_loading is set, so a call that fails here leaves the popup free for a later
    // show().
    if (render == nullptr || !m_info.npc) return;
    m_loading = true;
    // The parent is kept for the wait, since Popup::show needs it only in onAllLoaded().
    m_parent = base::Ref<core::iDisplayObject>(p_parent);
    // Listening before the parts are made: they hear the loader first.
    core::GfxLoader::signalOnAllLoaded().add(this, &NpcInfoPopup::onAllLoaded);
    m_listening = true;
    destroyTablet();

    core::iDisplayObject* panel = m_panelContainer.get();
    m_soundSpace = base::makeOwned<TabletPartSoundSpace>(m_modules);
    m_soundSpace->addToContainer(panel);
    m_diode = base::makeOwned<TabletPartDiode>(m_modules);
    m_diode->addToContainer(panel);
    m_homeButton = base::makeOwned<TabletPartButton>(m_modules);
    m_homeButton->addToContainer(panel);
    m_screen = base::makeOwned<DarkBlueBubble>(m_modules, SCREEN_HEIGHT);
    m_screen->addToContainer(panel);
    m_picture = base::makeOwned<TabletScreenshot>(m_modules, m_info.npc->screenshot);
    m_picture->addToContainer(m_screen->container());
    m_name = base::makeOwned<core::Label>();
    m_name->init(0, 0, m_screen->container(), text(m_info.npc->name), render);
    m_name->setFontSize(NAME_FONT_SIZE);
    m_name->setColor(FontColor::H1);
    m_name->hAlignCenter();

    // The entries stand in the order that diagnosis(), reason() and status() read from m_boxes,
    // and there must be as many as there are boxes, because the loop below indexes them together.
    // Without a disease the first box keeps its title over an empty description.
    const bool cured = treated();
    const std::string diseaseName = m_info.disease != nullptr ? text(m_info.disease->name) : std::string();
    const std::pair<std::string, std::string> texts[] = {
        {"main72", diseaseName},
        {"main73", cured ? text(m_info.npc->reason) : text("main74")},
        {"main75", text(cured ? "main77" : "main76")},
    };
    for (std::size_t i = 0; i < m_ownBoxes.size(); ++i) {
        m_ownBoxes[i] = base::makeOwned<TabletTextBox>(m_modules);
        m_boxes[i] = m_ownBoxes[i].get();
        m_boxes[i]->addToContainer(m_screen->container());
        m_boxes[i]->setTitle(text(texts[i].first));
        m_boxes[i]->setDescription(texts[i].second);
    }
    // Comes last, so every part exists by the time onAllLoaded() lays them out.
    core::GfxLoader::start();
}

void NpcInfoPopup::onAllLoaded() {
    stopListening();
    if (!m_loading || !m_screen) return;
    // Positions count from the panel's centre, so the top edge is minus half the height: a 910
    // high panel has its top at -455 and the speaker at -431.
    const double top = -m_popupHeight / 2.0;
    m_soundSpace->setPosition(0, top + PART_TOP);
    m_diode->setPosition(m_popupWidth / 2.0 - DIODE_RIGHT, top + PART_TOP);
    m_homeButton->setPosition(0, closeButton() != nullptr ? closeButton()->y() : -top - PART_TOP);
    m_screen->setPosition(0, SCREEN_Y);

    // y runs down the screen from its upper edge: -200 + 12 = -188. A picture 120 high is placed
    // by its centre, at -128, and the name then starts at -188 + 120 + 8 = -60.
    double y = -SCREEN_HEIGHT / 2 + SCREEN_INSET;
    m_picture->setPosition(0, y + m_picture->height() / 2);
    y += m_picture->height() + NAME_GAP;
    // The label is placed by its left edge, so half its width is taken off to centre it.
    m_name->setPosition(-m_name->width() / 2.0, y);
    y += m_name->height() + BOX_GAP;
    for (TabletTextBox* box : m_boxes) {
        // Boxes are placed by their top, so each one's wrapped height pushes the next one down.
        box->setPosition(0, y);
        y += box->height() + BOX_GAP;
    }
    Popup::show(m_parent.live());
    // Cleared only after Popup::show, so a show() called from within it would return at once.
    m_loading = false;
}

void NpcInfoPopup::hide(bool p_withFade) {
    if (!m_active) return;
    stopListening();
    destroyTablet();
    Popup::hide(p_withFade);
    m_loading = false;
}

void NpcInfoPopup::stopListening() {
    // Several paths end up here; the flag makes every call after the first do nothing.
    if (!m_listening) return;
    m_listening = false;
    core::GfxLoader::signalOnAllLoaded().remove(this, &NpcInfoPopup::onAllLoaded);
}

// The boxes, name and picture sit in the screen's container, so they go before it. m_boxes holds
// plain pointers to what m_ownBoxes owns and is cleared along with it, so that the accessors
// return null and not freed boxes.
void NpcInfoPopup::destroyTablet() {
    for (std::size_t i = 0; i < m_ownBoxes.size(); ++i) {
        m_ownBoxes[i] = nullptr;
        m_boxes[i] = nullptr;
    }
    m_name = nullptr;
    m_picture = nullptr;
    m_screen = nullptr;
    m_homeButton = nullptr;
    m_diode = nullptr;
    m_soundSpace = nullptr;
}

void NpcInfoPopup::_destroy() {
    stopListening();
    destroyTablet();
    Popup::_destroy();
}

}  // namespace gui
