/*
 * Wraps concrete widgets in small adapters so that the level screen works with them only through
 * the abstract interfaces of its heads-up parts. A factory method creates a widget, initialises
 * and places it as needed, then passes it to part, which moves it into an adapter and returns a
 * HudPart. That pair holds the owning handle and an interface pointer into the same adapter. From
 * then on calls go through the interface to the adapter, which forwards them to its widget.
 */
#include "gui/screens/game_screen/LevelHud.h"

#include "core/render/CoreScreen.h"
#include "gui/GoalsTable.h"
#include "gui/boosts/BoostSlotGraphics.h"
#include "gui/healthbar/HealthBar.h"
#include "gui/powerups/BuyPowerUpPopup.h"
#include "gui/powerups/PowerUpsPanel.h"
#include "gui/screens/game_screen/DamageBar.h"
#include "gui/screens/game_screen/GridElement.h"

namespace gui {

namespace {

// Each part holds its widget and answers for it; destroying the part
// destroys the widget.
template <class W>
class Holder : public base::Object {
public:
    // Takes over the widget, so the adapter is its sole holder from here on.
    explicit Holder(base::Owned<W> p_widget) : m_widget(std::move(p_widget)) {}

protected:
    // The forwarding methods use m_widget without a test, so an adapter must not be called once it
    // has been destroyed.
    void _destroy() override { m_widget = nullptr; }
    base::Owned<W> m_widget;
};

// The first base carries ownership and the widget, the second is the interface that callers see.
// The adapters below are built the same way.
class HealthBarPart final : public Holder<HealthBar>, public iHealthBar {
public:
    using Holder::Holder;
    void setData(game::HealthBarData* p_data) override { m_widget->setData(p_data); }
    void setDamage(int p_damage) override { m_widget->setDamage(p_damage); }
    void setVisible(bool p_visible) override { m_widget->setVisible(p_visible); }
    void show() override { m_widget->show(); }
    void hide() override { m_widget->hide(); }
    void onTick(int p_milliseconds) override { m_widget->onTick(p_milliseconds); }
    void shakeParams(double p_grade) override { m_widget->shakeParams(p_grade); }
    void startShake() override { m_widget->startShake(); }
    void stopShake() override { m_widget->stopShake(); }
};

class ComboBannerPart final : public Holder<DamageBar>, public iComboBanner {
public:
    using Holder::Holder;
    void setText(const std::string& p_text) override { m_widget->setText(p_text); }
    double multiplier() const override { return m_widget->multiplier(); }
    void setMultiplier(double p_multiplier) override { m_widget->setMultiplier(p_multiplier); }
    void setShown(bool p_visible) override { m_widget->setVisible(p_visible); }
    void resetScale() override { m_widget->setScale(1, 1); }
    // The caller gets a Ref to the tween that the widget started, not the tween itself, and should
    // ask live() before using it, as LevelNotices does with its own tweens.
    base::Ref<base::Tween> startTween(double p_multiplier, double p_scale) override {
        return base::Ref<base::Tween>(m_widget->startTween(p_multiplier, p_scale).live());
    }
    void onUpdate(int p_milliseconds) override { m_widget->onUpdate(p_milliseconds); }
};

class BoardArtPart final : public Holder<GridElement>, public iBoardArt {
public:
    using Holder::Holder;
    void onUpdate(int p_milliseconds) override { m_widget->onUpdate(p_milliseconds); }
};

class BoostSlotPart final : public Holder<BoostSlotGraphics>, public iBoostSlotDisplay {
public:
    using Holder::Holder;
    bool enabled() const override { return m_widget->enabled(); }
    void setIconScale(double p_factor) override { m_widget->setScale(p_factor); }
    void disable() override { m_widget->disable(); }
    void onUpdate(int p_milliseconds) override { m_widget->onUpdate(p_milliseconds); }
    // Listeners are attached to the widget's own signal, so the reference is good only as long as
    // this part keeps its widget.
    base::Signal<>& signalOnEnabled() override { return m_widget->signalOnEnaled; }
};

class PowerUpsPanelPart final : public Holder<PowerUpsPanel>, public iPowerUpsPanel {
public:
    using Holder::Holder;
    core::iDisplayObject* container() const override { return m_widget->container(); }
    void refresh() override { m_widget->refresh(); }
    void selectPowerUp(int p_id) override { m_widget->selectPowerUp(p_id); }
    void deSelectPowerUp(int p_id) override { m_widget->deSelectPowerUp(p_id); }
    void showJump() override { m_widget->showJump(); }
    void onUpdate(int p_milliseconds) override { m_widget->onUpdate(p_milliseconds); }
    // Both signals are the panel's own and are passed on by reference, with no relay in between; a
    // listener must not keep the reference beyond the part.
    base::Signal<int, bool>& signalOnMouseDown() override { return m_widget->signalOnMouseDown; }
    base::Signal<int>& signalOnMouseClick() override { return m_widget->signalOnMouseClick; }
};

class GoalsTablePart final : public Holder<GoalsTable>, public iGoalsTable {
public:
    using Holder::Holder;
    // The table is not put on any layer by the factory. LevelGoalsTable takes this container and
    // adds it to the GUI layer.
    core::iDisplayObject* container() const override { return m_widget->container(); }
    void startFade(double p_waitSeconds, double p_fadeSeconds) override {
        m_widget->startFade(p_waitSeconds, p_fadeSeconds);
    }
    base::Signal<>& signalOnFaded() override { return m_widget->signalOnFaded; }
};

template <class I, class P, class W>
HudPart<I> part(base::Owned<W> p_widget) {
    auto holder = base::makeOwned<P>(std::move(p_widget));
    HudPart<I> made;
    // The interface pointer is read before the holder is moved into owner, because the local
    // handle must not be relied on after the move. It borrows from owner and is valid only while
    // owner keeps the adapter.
    made.api = holder.get();
    made.owner = std::move(holder);
    return made;
}

}  // namespace

HudPart<iHealthBar> LevelHud::makeHealthBar(core::iDisplayObject* p_layer, double p_x, double p_y) {
    // Without a render system the result is an empty part, so callers have to test it before they
    // use its api.
    if (m_modules == nullptr || m_modules->renderSystem() == nullptr) return {};
    auto bar = base::makeOwned<HealthBar>();
    bar->init(m_modules->renderSystem(), m_modules->screen(), p_layer, p_x, p_y);
    return part<iHealthBar, HealthBarPart>(std::move(bar));
}

HudPart<iComboBanner> LevelHud::makeComboBanner(core::iDisplayObject* p_layer, double p_x, double p_y) {
    auto banner = base::makeOwned<DamageBar>(m_modules);
    banner->init();
    // A null layer is accepted: the banner is still made and positioned, only not attached to a
    // container.
    if (p_layer != nullptr) banner->addToContainer(p_layer);
    banner->setPosition(p_x, p_y);
    return part<iComboBanner, ComboBannerPart>(std::move(banner));
}

HudPart<iBoardArt> LevelHud::makeBoardArt(int p_diseaseId, core::iDisplayObject* p_layer, double p_scale, double p_x,
                                          double p_y) {
    auto art = base::makeOwned<GridElement>(p_diseaseId, m_modules, 1144, 616);
    art->init();
    art->setScale(p_scale, p_scale);
    // LevelScenery passes the middle of the game's width as x, and as y a point half the scaled
    // art's height above the bottom.
    art->setPosition(p_x, p_y);
    if (p_layer != nullptr) art->addToContainer(p_layer);
    return part<iBoardArt, BoardArtPart>(std::move(art));
}

HudPart<iBoostSlotDisplay> LevelHud::makeBoostSlot(game::BoostSlot& p_slot, core::iDisplayObject* p_row, double p_x,
                                                   double p_y) {
    // The same rule as for the health bar: no render system, no slot, and the caller receives an
    // empty part.
    if (m_modules == nullptr || m_modules->renderSystem() == nullptr) return {};
    auto slot = base::makeOwned<BoostSlotGraphics>(m_modules, &p_slot, p_row);
    slot->initialize(m_modules->screen(), m_modules->renderSystem(), p_x, p_y);
    return part<iBoostSlotDisplay, BoostSlotPart>(std::move(slot));
}

// Neither a layer nor a position is taken here; the caller reaches the panel's display object
// through container() and places it.
HudPart<iPowerUpsPanel> LevelHud::makePowerUpsPanel(game::EnemyGroupList& p_groups) {
    auto panel = base::makeOwned<PowerUpsPanel>(m_modules, &p_groups);
    panel->init();
    return part<iPowerUpsPanel, PowerUpsPanelPart>(std::move(panel));
}

HudPart<iGoalsTable> LevelHud::makeGoalsTable(
    const std::vector<std::shared_ptr<game::LevelConditionDefinition>>& p_goals) {
    auto table = base::makeOwned<GoalsTable>(m_modules, p_goals);
    table->init();
    return part<iGoalsTable, GoalsTablePart>(std::move(table));
}

// Returned as a plain owned Object, not as a HudPart: the caller can hold or drop the popup but
// gets no interface to steer it.
base::Owned<base::Object> LevelHud::makeEngineUiPopup() {
    auto popup = base::makeOwned<BuyPowerUpPopup>(m_modules);
    popup->init();
    return popup;
}

}  // namespace gui
