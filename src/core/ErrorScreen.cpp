/*
 * Puts a message over the whole stage. showError logs it, stops the timer and stores the text;
 * draw wraps and places the stored text anew at each call, and onPointer turns a release on the
 * restart label into signalOnRestart. The static calls act on the latest overlay made, and both
 * still write their log line when there is none. The label's place is kept in units and multiplied
 * by the scale when it is drawn or hit-tested.
 */
#include "core/ErrorScreen.h"

#include "base/Utf8.h"
#include "core/AppTimer.h"
#include "core/Debug.h"
#include "core/Switches.h"
#include "core/utils/StringUtil.h"

namespace core {

namespace {
constexpr double LINE_SPACING = 1.25;  // line height per text size

// Word-wraps one paragraph to a width in pixels.
std::vector<std::string> wrap(const runtime::iDisplayList& p_list, const std::string& p_text, double p_size,
                              double p_width) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : StringUtil::splitIntoLines(p_text)) {
        std::string line;
        for (const std::string& word : StringUtil::splitIntoWords(paragraph)) {
            const std::string candidate = line.empty() ? word : line + " " + word;
            // A word goes on the current line while the joined text still fits: with two words of
            // 60 pixels and a width of 100, the second starts a new line. A single word wider than
            // the limit is not split; it gets a line to itself.
            if (!line.empty() && p_list.measure(candidate, p_size) > p_width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // Pushed even when empty, so that a blank line in the message keeps its height.
        lines.push_back(line);
    }
    return lines;
}
}  // namespace

ErrorScreen::ErrorScreen() { s_instance = this; }

ErrorScreen::~ErrorScreen() {
    if (s_instance == this) s_instance = nullptr;
}

void ErrorScreen::init(runtime::iStage& p_stage) { m_stage = &p_stage; }

void ErrorScreen::setScale(double p_scaleX, double p_scaleY) {
    // showError divides by these scales, so zero and negative values become 1.
    m_scaleX = p_scaleX > 0 ? p_scaleX : 1;
    m_scaleY = p_scaleY > 0 ? p_scaleY : 1;
}

double ErrorScreen::stageWidth() const { return m_stage != nullptr ? m_stage->width() : 0; }
double ErrorScreen::stageHeight() const { return m_stage != nullptr ? m_stage->height() : 0; }

void ErrorScreen::showError(const std::string& p_message) {
    if (s_instance != nullptr) s_instance->m_restartVisible = true;
    Debug::critical(p_message);
    if (s_instance == nullptr) return;
    ErrorScreen& screen = *s_instance;
    // A listener of signalOnFatal may destroy the overlay. This reference tells so after the
    // dispatch, and from then on no member may be touched.
    const base::Ref<ErrorScreen> self(&screen);
    if (AppTimer* timer = screen.m_timer.live()) timer->stop();
    // Until the entry point has finished its init the text keeps its starting size of 18 and
    // stands at the left. Afterwards development gets size 10 at the left, and other environments
    // get 16, centred.
    if (screen.m_hostInitialized) {
        screen.m_textSize = Switches::isDevelopment() ? TEXT_SIZE_DEVELOPMENT : TEXT_SIZE_OTHER;
        screen.m_centred = !Switches::isDevelopment();
    }
    if (screen.m_stage != nullptr) {
        // The stage is measured in pixels and the label in units, hence the division. A stage of
        // 800 by 600 at scale 2 is 400 by 300 units, which puts the label at x = 200 - 90 = 110
        // and y = 300 - 30 = 270.
        screen.m_restartX = screen.stageWidth() / screen.m_scaleX / 2 - RESTART_WIDTH / 2;
        screen.m_restartY = screen.stageHeight() / screen.m_scaleY - RESTART_BOTTOM_GAP;
    }
    // Shown before the listeners hear of it, so that they can tell what failed.
    screen.show(p_message);
    screen.signalOnFatal.dispatch();
    if (self.isDestroyed()) return;
    // The text is swapped after the dispatch, so listeners can still read the real message. Hiding
    // the label also makes onPointer refuse clicks.
    if (Switches::isProduction()) {
        screen.m_restartVisible = false;
        screen.m_text = PRODUCTION_TEXT;
        screen.m_fieldCentredOnStage = true;
    }
}

void ErrorScreen::showInfo(const std::string& p_message) {
    Debug::trace(p_message);
    if (s_instance != nullptr) s_instance->show(p_message);
}

void ErrorScreen::show(const std::string& p_message) {
    m_text = p_message;
    m_shown = true;
}

void ErrorScreen::onBtnRestart() {
    m_shown = false;
    m_restartVisible = false;
    // Comes last because a restart may take this overlay with it; onPointer touches no member
    // afterwards either.
    signalOnRestart.dispatch();
}

bool ErrorScreen::onPointer(const runtime::PointerEvent& p_event) {
    if (!m_shown || !m_restartVisible || p_event.phase != runtime::PointerPhase::Up) return false;
    const double left = m_restartX * m_scaleX;
    const double top = m_restartY * m_scaleY;
    const double right = left + RESTART_WIDTH * m_scaleX;
    // The area that takes a click reaches from the label's top down to the bottom edge of the
    // stage, as the label was placed by this same gap.
    const double bottom = top + RESTART_BOTTOM_GAP * m_scaleY;
    if (p_event.x < left || p_event.x > right || p_event.y < top || p_event.y > bottom) return false;
    onBtnRestart();
    return true;
}

void ErrorScreen::draw(runtime::iDisplayList& p_list) const {
    if (!m_shown) return;
    using Item = runtime::iDisplayList::Item;
    const double width = stageWidth();
    const double height = stageHeight();
    p_list.add(Item{Item::Kind::Box, 0, 0, width, height, BACKGROUND_COLOUR, {}, 0});

    const double size = m_textSize * m_scaleY;
    const double lineHeight = size * LINE_SPACING;
    // With no stage the width is 0, which would break the text after each word, so the text's own
    // width is used instead.
    const double fieldWidth = width > 0 ? width : p_list.measure(m_text, size);
    const std::vector<std::string> lines = wrap(p_list, m_text, size, fieldWidth);
    const double fieldHeight = lineHeight * static_cast<double>(lines.size());
    // In production the block is centred by height: two lines of 20 pixels on a stage of 600 start
    // at 280. Otherwise the text starts at the top.
    double y = m_fieldCentredOnStage ? height / 2 - fieldHeight / 2 : 0;
    for (const std::string& line : lines) {
        const double lineWidth = p_list.measure(line, size);
        const double x = m_centred ? (fieldWidth - lineWidth) / 2 : 0;
        p_list.add(Item{Item::Kind::Box, x, y, lineWidth, lineHeight, BACKGROUND_COLOUR, {}, 0});
        p_list.add(Item{Item::Kind::Text, x, y, lineWidth, lineHeight, TEXT_COLOUR, line, size});
        y += lineHeight;
    }
    if (m_restartVisible) {
        p_list.add(Item{Item::Kind::Text, m_restartX * m_scaleX, m_restartY * m_scaleY, RESTART_WIDTH * m_scaleX,
                        size * LINE_SPACING, RESTART_COLOUR, RESTART_TEXT, TEXT_SIZE_OTHER * m_scaleY});
    }
}

}  // namespace core
