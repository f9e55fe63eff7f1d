/*
 * Forwards position, alpha, scale and rotation to a single container and tolerates having none:
 * setters then do nothing and getters return neutral values such as 0 or a scale of 1. Joining a
 * child takes two separate steps, its container into the display tree through add, and its
 * ownership and signals through addElement; addLabel and addSprite do both. Construction
 * subscribes to language changes, and _destroy ends that subscription and tears down children
 * before the container they hang in. Layout values arrive as text through setProperty, and
 * placeByAnchors turns the resulting fields into a position.
 */
#include "core/gui/GuiElement.h"

#include <cmath>
#include <stdexcept>

#include "base/Numbers.h"
#include "core/LocalizationSystem.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/NormalSprite.h"
#include "core/gui/components/ShadowLabel.h"
#include "core/render/iRenderSystem.h"
#include "core/utils/MathUtil.h"

namespace core {

// Null modules, or modules without a render or localization system, are accepted: the element then
// has no container or no language subscription, but it still gets its actuators.
GuiElement::GuiElement(iGuiModules* p_modules, double p_width, double p_height)
    : m_modules(p_modules), m_width(p_width), m_height(p_height) {
    if (m_modules != nullptr) {
        if (iRenderSystem* render = m_modules->renderSystem()) m_container = render->createContainer();
        if (LocalizationSystem* texts = m_modules->localizationSystem()) {
            // _destroy unsubscribes through this reference rather than through m_modules, so it
            // can first check that the system is still there.
            m_languageSource = texts;
            texts->signalOnChangeLanguage.add(this, &GuiElement::onChangeLanguage);
        }
    }
    m_actuators = base::makeOwned<Actuators>();
}

GuiElement::~GuiElement() = default;

// The first localize runs here and not in the constructor, where a virtual call would not reach a
// subclass override.
void GuiElement::_afterInit() {
    AbstractClass::_afterInit();
    localize();
}

// Signals and tweens go first, so listeners added to this element hear nothing from the teardown
// that follows.
void GuiElement::_destroy() {
    sOnMouseClick.removeAll();
    sOnMouseDown.removeAll();
    sOnMouseUp.removeAll();
    m_actuators = nullptr;
    // Children first: their nodes hang under the container that goes next.
    destroyChildren();
    // Both point at elements that destroyChildren has just released, so they must not outlive that
    // call.
    m_skin = nullptr;
    m_label = nullptr;
    m_container = nullptr;
    if (LocalizationSystem* texts = m_languageSource.live()) {
        texts->signalOnChangeLanguage.remove(this, &GuiElement::onChangeLanguage);
    }
    m_languageSource.reset();
    m_modules = nullptr;
    AbstractClass::_destroy();
}

// The list is moved into a local first, so lookups made while a child is being torn down find an
// empty m_elements. The explicit reverse loop is needed because std::vector promises no
// newest-first destruction.
void GuiElement::destroyChildren() {
    std::vector<base::Owned<GuiElement>> children = std::move(m_elements);
    m_elements.clear();
    for (auto child = children.rbegin(); child != children.rend(); ++child) *child = nullptr;
}

// The old container is released here and nothing is carried over from it: nodes attached to it,
// its position and its scale have to be set up again on the new one.
void GuiElement::replaceContainer(base::Owned<iDisplayObject> p_container) { m_container = std::move(p_container); }

// --- children ---

void GuiElement::adopt(base::Owned<GuiElement> p_child) {
    // A null child is dropped without an entry in the list, and addElement then returns null to
    // its caller.
    if (!p_child) return;
    p_child->sOnMouseClick.add(this, &GuiElement::onChildClick);
    p_child->sOnMouseDown.add(this, &GuiElement::onChildDown);
    p_child->sOnMouseUp.add(this, &GuiElement::onChildUp);
    m_elements.push_back(std::move(p_child));
}

// Repeating the child's signal as this element's own lets it climb one level per adoption: a click
// on a grandchild reaches the child, then this element, then whoever listens here.
void GuiElement::onChildClick() { sOnMouseClick.dispatch(); }

// The coordinates are passed on as they came, not converted to this element's space.
void GuiElement::onChildDown(double p_x, double p_y) { sOnMouseDown.dispatch(p_x, p_y); }

void GuiElement::onChildUp(double p_x, double p_y) { sOnMouseUp.dispatch(p_x, p_y); }

ShadowLabel* GuiElement::addLabel(const std::string& p_name) {
    auto label = base::makeOwned<ShadowLabel>(m_modules, "");
    label->setName(p_name);
    // The container has to be attached before addElement, because the move leaves label empty.
    add(label->container());
    return addElement(std::move(label));
}

NormalSprite* GuiElement::addSprite(const std::string& p_name, const std::string& p_textureId) {
    auto sprite = base::makeOwned<NormalSprite>(m_modules, p_textureId);
    sprite->setName(p_name);
    add(sprite->container());
    return addElement(std::move(sprite));
}

Button* GuiElement::addButton(const std::string& p_name, const std::string& p_textureId,
                              iDisplayObject* p_parentContainer) {
    auto button = base::makeOwned<Button>(m_modules);
    button->setName(p_name);
    // Unlike addLabel and addSprite, there is no add call here: the parent container is handed to
    // initButton, with this element's own as the default. Ownership stays with this element even
    // when another parent is given.
    button->initButton(p_parentContainer != nullptr ? p_parentContainer : m_container.get(), p_textureId,
                       m_modules != nullptr ? m_modules->renderSystem() : nullptr,
                       m_modules != nullptr ? m_modules->soundSystem() : nullptr);
    return addElement(std::move(button));
}

GuiElement* GuiElement::getElement(const std::string& p_name) const {
    for (const auto& child : m_elements) {
        if (child && child->name() == p_name) return child.get();
    }
    return nullptr;
}

// A nested match can win over a direct one: with children A and X, where A also holds an X, the
// recursive search returns the X inside A, while getElement returns the direct child.
GuiElement* GuiElement::getChildByName(const std::string& p_name, bool p_recursive) const {
    if (!p_recursive) return getElement(p_name);
    for (const auto& child : m_elements) {
        if (!child) continue;
        if (child->name() == p_name) return child.get();
        if (GuiElement* found = child->getChildByName(p_name, true)) return found;
    }
    return nullptr;
}

void GuiElement::mouseEnabled(bool p_enabled) {
    for (const auto& child : m_elements) {
        if (child) child->mouseEnabled(p_enabled);
    }
}

// --- display ---

void GuiElement::setX(double p_x) {
    if (m_container) m_container->setX(p_x);
}
void GuiElement::setY(double p_y) {
    if (m_container) m_container->setY(p_y);
}
double GuiElement::x() const { return m_container ? m_container->x() : 0; }
double GuiElement::y() const { return m_container ? m_container->y() : 0; }
void GuiElement::setPosition(double p_x, double p_y) {
    if (m_container) m_container->setPosition(p_x, p_y);
}
void GuiElement::setVisible(bool p_visible) {
    if (m_container) m_container->setVisible(p_visible);
}
bool GuiElement::visible() const { return m_container && m_container->visible(); }
double GuiElement::alpha() const { return m_container ? m_container->alpha() : 1; }
void GuiElement::setAlpha(double p_alpha) {
    if (m_container) m_container->setAlpha(p_alpha);
}
double GuiElement::scaleX() const { return m_container ? m_container->scaleX() : 1; }
double GuiElement::scaleY() const { return m_container ? m_container->scaleY() : 1; }
void GuiElement::setScaleX(double p_scale) {
    if (m_container) m_container->setScaleX(p_scale);
}
void GuiElement::setScaleY(double p_scale) {
    if (m_container) m_container->setScaleY(p_scale);
}
void GuiElement::setScale(double p_x, double p_y) {
    setScaleX(p_x);
    setScaleY(p_y);
}
double GuiElement::rotation() const { return m_container ? m_container->rotation() : 0; }
void GuiElement::setRotation(double p_radians) {
    if (m_container) m_container->setRotation(p_radians);
}
double GuiElement::degRotation() const { return MathUtil::radToDeg(rotation()); }
void GuiElement::setDegRotation(double p_degrees) { setRotation(MathUtil::degToRad(p_degrees)); }

void GuiElement::add(iDisplayObject* p_displayObject) {
    if (m_container && p_displayObject != nullptr) m_container->add(p_displayObject);
}

void GuiElement::addToContainer(iDisplayObject* p_parent) {
    if (m_container && p_parent != nullptr) p_parent->add(m_container.get());
}

// --- size ---

double GuiElement::width() const {
    // The skin wins over the stored size, so the UNDEFINED_SIZE error can only arise for an
    // element without a texture skin.
    if (m_skin != nullptr) return m_skin->width();
    if (m_width == UNDEFINED_SIZE) throw std::logic_error(UNDEFINED_WIDTH);
    return m_width;
}

double GuiElement::height() const {
    if (m_skin != nullptr) return m_skin->height();
    if (m_height == UNDEFINED_SIZE) throw std::logic_error(UNDEFINED_HEIGHT);
    return m_height;
}

// Works from the stored width and ignores the skin, so it can differ from halfWidth: a stored 101
// gives 50 even under a skin 200 wide.
int GuiElement::centerX() const { return m_width == UNDEFINED_SIZE ? 0 : base::truncate(m_width / 2); }
int GuiElement::centerY() const { return m_height == UNDEFINED_SIZE ? 0 : base::truncate(m_height / 2); }

// --- ticking ---

void GuiElement::onUpdate(int p_milliseconds) {
    if (m_destroyed || !m_actuators) return;
    m_actuators->onUpdate(p_milliseconds);
}

// Needs m_actuators, which exists from construction until _destroy.
base::Ref<Actuator> GuiElement::addActuator(double p_duration) { return m_actuators->addActuator(p_duration); }

// --- layout ---

void GuiElement::setAlign(int p_align) {
    // Integer remainder and quotient pick column and row, each then scaled to 0, 0.5 or 1. For 6,
    // 5 % 3 = 2 gives 1 (right) and 5 / 3 = 1 gives 0.5 (middle). Expects 1 to 9.
    const double horizontal = ((p_align - 1) % 3) * 0.5;
    const double vertical = ((p_align - 1) / 3) * 0.5;
    anchorLeft = anchorRight = pivotX = horizontal;
    anchorTop = anchorBottom = pivotY = vertical;
}

// Positions count from the centre of the stored size. With equal anchors the pivot and offset
// decide: width 100, pivotX 1 and anchorX -10 give 100 - 50 - 10 = 40.
std::pair<double, double> GuiElement::placeByAnchors() {
    const double w = m_width, h = m_height;
    double px = pivotX * w - w / 2 + anchorX;
    double py = pivotY * h - h / 2 + anchorY;
    const double spanX = anchorRight * w - anchorLeft * w;
    const double spanY = anchorBottom * h - anchorTop * h;
    // Differing anchors centre the element between them and discard pivot and offset on that axis:
    // width 200 with anchors 0.25 and 0.75 gives a span of 100 and x = 50 + 50 - 100 = 0.
    if (anchorLeft != anchorRight) px = anchorLeft * w + spanX / 2 - w / 2;
    if (anchorTop != anchorBottom) py = anchorTop * h + spanY / 2 - h / 2;
    setPosition(px, py);
    return {spanX, spanY};
}

}  // namespace core

namespace core {

namespace {

struct NumberProperty {
    const char* name;
    double GuiElement::*field;
};

// setProperty searches this table before its own chain of names, so a further plain double field
// needs only a row here.
constexpr NumberProperty NUMBER_PROPERTIES[] = {
    {"anchorLeft", &GuiElement::anchorLeft}, {"anchorRight", &GuiElement::anchorRight},
    {"anchorTop", &GuiElement::anchorTop},   {"anchorBottom", &GuiElement::anchorBottom},
    {"pivotX", &GuiElement::pivotX},         {"pivotY", &GuiElement::pivotY},
    {"anchorX", &GuiElement::anchorX},       {"anchorY", &GuiElement::anchorY},
};

}  // namespace

double GuiElement::layoutNumber(const std::string& p_text) {
    if (p_text.rfind("0x", 0) == 0 || p_text.rfind("0X", 0) == 0) {
        try {
            // "0xff8800" becomes 16746496. A bare "0x" or a value too large for long long makes
            // stoll throw, which ends as 0.
            return static_cast<double>(std::stoll(p_text.substr(2), nullptr, 16));
        } catch (const std::exception&) {
            return 0;
        }
    }
    return base::textToNumber(p_text, 0);
}

// Properties take effect in the order of the calls: setAlign overwrites anchors and pivot, so an
// anchorLeft set after it stands and one set before it is lost.
bool GuiElement::setProperty(const std::string& p_name, const std::string& p_value) {
    for (const auto& property : NUMBER_PROPERTIES) {
        if (p_name == property.name) {
            this->*property.field = layoutNumber(p_value);
            return true;
        }
    }
    // Parsed before the name is known; text that is no number yields 0, which the name and skin
    // branches never read.
    const double number = layoutNumber(p_value);
    if (p_name == "name") {
        setName(p_value);
    } else if (p_name == "skin") {
        skin = p_value;
    } else if (p_name == "setAlign") {
        setAlign(base::truncate(number));
    } else if (p_name == "preferredWidth") {
        setPreferredWidth(base::truncate(number));
    } else if (p_name == "preferredHeight") {
        setPreferredHeight(base::truncate(number));
    } else if (p_name == "alpha") {
        setAlpha(number);
    } else if (p_name == "scaleX") {
        setScaleX(number);
    } else if (p_name == "scaleY") {
        setScaleY(number);
    } else if (p_name == "rotation") {
        setRotation(number);
    } else if (p_name == "degRotation") {
        setDegRotation(number);
    } else {
        return false;
    }
    return true;
}

}  // namespace core
