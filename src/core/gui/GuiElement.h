// The base of every widget, screen and popup: one display container made by the
// render system, child elements it owns, its own tick tweens, press, release and
// click notifications that climb from children to parents, and a text hook that
// runs after init and on every change of language. The layout fields (anchors,
// pivot, skin) are filled by the layout binder.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/AbstractClass.h"
#include "core/LocalizationSystem.h"
#include "core/gui/iGuiElement.h"
#include "core/gui/iGuiModules.h"
#include "core/render/iDisplayObject.h"
#include "core/tweens/Actuators.h"

namespace core {

class Button;
class GuiPrototype;
class GuiSkin;
class NormalSprite;
class ShadowLabel;

class GuiElement : public AbstractClass, public virtual iGuiElement {
public:
    // -1: the element has no size of its own.
    static constexpr double UNDEFINED_SIZE = -1;
    static constexpr const char* UNDEFINED_WIDTH = "Undefined property width, pls override method body.";
    static constexpr const char* UNDEFINED_HEIGHT = "Undefined property height, pls override method body.";

    using Skins = std::map<std::string, std::shared_ptr<GuiSkin>>;

    explicit GuiElement(iGuiModules* p_modules, double p_width = UNDEFINED_SIZE, double p_height = UNDEFINED_SIZE);
    ~GuiElement() override;

    void init() override { AbstractClass::init(); }
    void destroy() override { base::Object::destroy(); }

    // --- name and children ---
    const std::string& name() const override { return m_name; }
    void setName(const std::string& p_name) override { m_name = p_name; }
    // Takes the child, lets its notifications climb through this element and
    // returns it; its container is not attached.
    template <class T>
    T* addElement(base::Owned<T> p_child) {
        T* child = p_child.get();
        adopt(base::Owned<GuiElement>(std::move(p_child)));
        return child;
    }
    ShadowLabel* addLabel(const std::string& p_name);
    NormalSprite* addSprite(const std::string& p_name, const std::string& p_textureId);
    Button* addButton(const std::string& p_name, const std::string& p_textureId,
                      iDisplayObject* p_parentContainer = nullptr);
    // The first direct child of that name.
    GuiElement* getElement(const std::string& p_name) const;
    // Depth first, parents before their children, earlier siblings first.
    GuiElement* getChildByName(const std::string& p_name, bool p_recursive = true) const;
    const std::vector<base::Owned<GuiElement>>& elements() const { return m_elements; }
    // The text a font skin made during binding, or none.
    ShadowLabel* label() const { return m_label; }
    NormalSprite* textureSkin() const { return m_skin; }

    // --- display ---
    iDisplayObject* container() const override { return m_container.get(); }
    void setX(double p_x) override;
    void setY(double p_y) override;
    double x() const override;
    double y() const override;
    void setPosition(double p_x, double p_y) override;
    void setVisible(bool p_visible) override;
    bool visible() const override;
    double alpha() const override;
    void setAlpha(double p_alpha) override;
    double scaleX() const override;
    double scaleY() const override;
    void setScaleX(double p_scale) override;
    void setScaleY(double p_scale) override;
    void setScale(double p_x, double p_y) override;
    double rotation() const override;
    void setRotation(double p_radians) override;
    double degRotation() const override;
    void setDegRotation(double p_degrees) override;
    // Puts a display object on top of the element's own.
    void add(iDisplayObject* p_displayObject) override;
    // Puts the element's container on top of the parent's children.
    void addToContainer(iDisplayObject* p_parent) override;

    // --- size ---
    // The texture skin's size, else the stored one; undefined is an error.
    double width() const override;
    double height() const override;
    double halfWidth() const override { return width() / 2; }
    double halfHeight() const override { return height() / 2; }
    // Half the stored size, cut; 0 while undefined.
    int centerX() const override;
    int centerY() const override;
    void setPreferredWidth(int p_width) { m_width = p_width; }
    void setPreferredHeight(int p_height) { m_height = p_height; }

    // --- hooks for owners and subclasses ---
    void onMouseDown(double, double) override {}
    void onMouseUp(double, double) override {}
    void onMouseMove(double, double) override {}
    virtual void onKeyUp(unsigned) {}
    virtual void hide(bool = false) {}
    void localize() override {}
    // Forwards the flag to every child; the base has nothing of its own.
    void mouseEnabled(bool p_enabled) override;

    // --- ticking ---
    // Advances the element's own tweens; children are ticked by their owners.
    void onUpdate(int p_milliseconds) override;
    base::Ref<Actuator> addActuator(double p_duration) override;
    template <class T>
    base::Ref<Actuator> addActuator(double p_duration, T* p_target, std::vector<base::TweenValue> p_values = {}) {
        return m_actuators->addActuator(p_duration, p_target, std::move(p_values));
    }
    Actuators& actuators() { return *m_actuators; }

    // --- layout ---
    // 1 top left ... 5 centre ... 9 bottom right: both anchors and the pivot.
    void setAlign(int p_align);
    // Places the element by its anchors and pivot within its stored size;
    // returns the spans a texture skin is stretched to.
    std::pair<double, double> placeByAnchors();
    // Applies one parsed layout node and builds its children.
    void bind(const GuiPrototype& p_prototype, const Skins& p_skins);
    // A layout text as a number: decimal, or hexadecimal after "0x"; 0 otherwise.
    static double layoutNumber(const std::string& p_text);
    // Sets one layout property from its text; false for a name the element lacks.
    virtual bool setProperty(const std::string& p_name, const std::string& p_value);

    // Layout only, read by the binder.
    std::string skin;
    double anchorLeft = 0.5, anchorRight = 0.5;
    double anchorTop = 0.5, anchorBottom = 0.5;
    double pivotX = 0.5, pivotY = 0.5;
    double anchorX = 0, anchorY = 0;

    base::Signal<> sOnMouseClick;
    base::Signal<double, double> sOnMouseDown;
    base::Signal<double, double> sOnMouseUp;

    iGuiModules* modulesBase() const { return m_modules; }

protected:
    void _afterInit() override;
    void _destroy() override;
    // Destroys the child elements now, the newest first: a child may hang in a
    // container of one made before it (a sign on a button's face, rows in a
    // list), never the other way. Subclasses call it before releasing
    // containers that hold the children's nodes.
    void destroyChildren();
    // A new container in place of the one made at construction (buttons).
    void replaceContainer(base::Owned<iDisplayObject> p_container);

    std::string m_name;
    base::Owned<iDisplayObject> m_container;
    iGuiModules* m_modules = nullptr;
    double m_width = UNDEFINED_SIZE;
    double m_height = UNDEFINED_SIZE;
    std::vector<base::Owned<GuiElement>> m_elements;
    base::Owned<Actuators> m_actuators;
    NormalSprite* m_skin = nullptr;
    ShadowLabel* m_label = nullptr;

private:
    void adopt(base::Owned<GuiElement> p_child);
    void onChildClick();
    void onChildDown(double p_x, double p_y);
    void onChildUp(double p_x, double p_y);
    void onChangeLanguage() { localize(); }
    base::Ref<LocalizationSystem> m_languageSource;
};

}  // namespace core
