#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"

namespace ostrel::testing {
namespace {

// Writes "name:kind" for every signal of the nodes it listens to.
class Recorder : public base::Object {
public:
    std::vector<std::string> log;
    void listen(Node& p_node) {
        p_node.signalOnMouseDown.add(this, &Recorder::onDown);
        p_node.signalOnMouseUp.add(this, &Recorder::onUp);
        p_node.signalOnMouseClick.add(this, &Recorder::onClick);
        p_node.signalOnMouseOut.add(this, &Recorder::onOut);
    }
    void onDown(const PointerInput& p_in) { log.push_back(p_in.current->name + ":down"); }
    void onUp(const PointerInput& p_in) { log.push_back(p_in.current->name + ":up"); }
    void onClick(const PointerInput& p_in) { log.push_back(p_in.current->name + ":click"); }
    void onOut(const PointerInput& p_in) { log.push_back(p_in.current->name + ":out"); }
};

class PointerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped()) return;
        m_engine->textures().makeFromBitmap("box", solidBitmap(10, 10, {255, 255, 255, 255}));
    }
    Node& button(Node& p_parent, const char* p_name, double p_x, double p_y, bool p_enabled = true) {
        Sprite& sprite = addSprite(p_parent, "box", p_x, p_y);
        sprite.node()->name = p_name;
        sprite.node()->setMouseEnabled(p_enabled);
        m_recorder.listen(*sprite.node());
        return *sprite.node();
    }
    void pointer(runtime::PointerPhase p_phase, double p_x, double p_y) {
        m_stage.signalOnPointer.dispatch(runtime::PointerEvent{p_phase, p_x, p_y, 0});
    }
    void tap(double p_x, double p_y) {
        pointer(runtime::PointerPhase::Down, p_x, p_y);
        pointer(runtime::PointerPhase::Up, p_x, p_y);
    }
    std::vector<std::string> take() { return std::exchange(m_recorder.log, {}); }

    Recorder m_recorder;
};

using Log = std::vector<std::string>;

TEST_F(PointerTest, TheTopmostNodeTakesTheEventAndItBubblesToEnabledAncestors) {
    Node& panel = add(m_engine->root(), 0, 0);
    panel.name = "panel";
    panel.setMouseEnabled(true);
    m_recorder.listen(panel);
    Node& plain = add(panel, 0, 0);  // not enabled: passes the event up without a signal of its own
    plain.name = "plain";
    m_recorder.listen(plain);
    button(plain, "low", 20, 20);
    button(plain, "high", 24, 24);
    tap(26, 26);
    EXPECT_EQ(take(), (Log{"high:down", "panel:down", "high:up", "panel:up", "high:click", "panel:click"}));
    tap(16, 16);  // the pointer has left "high"
    EXPECT_EQ(take(), (Log{"low:down", "panel:down", "high:out", "low:up", "panel:up", "low:click", "panel:click"}));
    tap(50, 50);
    EXPECT_EQ(take(), (Log{"low:out", "panel:out"}));
}

TEST_F(PointerTest, HiddenInactiveTransparentAndMaskedNodesAreNotHit) {
    Node& under = button(m_engine->root(), "under", 20, 20);
    Node& top = button(m_engine->root(), "top", 20, 20);
    struct Case {
        const char* what;
        void (*change)(Node&);
        void (*undo)(Node&);
    };
    const Case cases[] = {
        {"hidden", [](Node& n) { n.setVisible(false); }, [](Node& n) { n.setVisible(true); }},
        {"inactive", [](Node& n) { n.setActive(false); }, [](Node& n) { n.setActive(true); }},
        {"alpha 0", [](Node& n) { n.setAlpha(0); }, [](Node& n) { n.setAlpha(1); }},
        {"masked off",
         [](Node& n) {
             n.setMaskRect(PixelRect{0, 0, 5, 5});
         },
         [](Node& n) { n.setMaskRect({}); }},
        {"not enabled", [](Node& n) { n.setMouseEnabled(false); }, [](Node& n) { n.setMouseEnabled(true); }},
    };
    for (const Case& c : cases) {
        c.change(top);
        tap(20, 20);
        EXPECT_EQ(take(), (Log{"under:down", "under:up", "under:click"})) << c.what;
        c.undo(top);
    }
    // An invisible hit area that asks for it.
    top.setAlpha(0);
    top.setHitWhenTransparent(true);
    tap(20, 20);
    EXPECT_EQ(take(), (Log{"top:down", "under:out", "top:up", "top:click"}));
    (void)under;
}

// A window made twice as large: the camera draws everything twice as large,
// and a clip measured on the first surface grows with it.
TEST_F(PointerTest, AClipMeasuredOnTheFirstSurfaceFollowsItsZoom) {
    Node& band = add(m_engine->root(), 0, 0);
    band.setMaskRect(PixelRect{0, 0, 20, 20}, SIZE, SIZE);
    button(band, "inside", 20, 20);  // 15..25 units: 30..50 pixels once zoomed
    m_engine->resize(PixelRect{0, 0, 2 * SIZE, 2 * SIZE});
    EXPECT_EQ(band.maskOn(2 * SIZE, 2 * SIZE), (PixelRect{0, 0, 40, 40}));
    tap(35, 35);  // in the grown clip
    EXPECT_EQ(take(), (Log{"inside:down", "inside:up", "inside:click"}));
    tap(45, 45);  // on the button, past the clip
    EXPECT_EQ(take(), (Log{"inside:out"}));
}

TEST_F(PointerTest, AClickNeedsTheDownOnTheSameNodeAndMovingOffSendsOut) {
    button(m_engine->root(), "a", 10, 10);
    button(m_engine->root(), "b", 40, 10);
    pointer(runtime::PointerPhase::Down, 10, 10);
    pointer(runtime::PointerPhase::Move, 40, 10);
    pointer(runtime::PointerPhase::Up, 40, 10);
    EXPECT_EQ(take(), (Log{"a:down", "a:out", "b:up"}));
}

TEST_F(PointerTest, TheInterfaceCameraIsAskedFirstAndKeepsWhatItTakes) {
    Node* uiCamera = m_engine->root().addChild(Node::create());
    uiCamera->addComponent<Camera>(2u, 32.0, 32.0);  // two pixels per unit
    Node& game = add(m_engine->root(), 0, 0);
    game.setCameraGroup(1);
    Node& ui = add(m_engine->root(), 0, 0);
    ui.setCameraGroup(2);
    button(game, "game", 20, 20);
    button(ui, "ui", 10, 10);  // 5..15 units -> 10..30 pixels
    std::vector<double> worldX;
    struct Where {
        std::vector<double>* out;
        void down(const PointerInput& p_in) { out->push_back(p_in.worldX); }
    } where{&worldX};
    ui.childAt(0)->signalOnMouseDown.add(&where, &Where::down);
    tap(20, 20);
    EXPECT_EQ(take(), (Log{"ui:down", "ui:up", "ui:click"}));
    EXPECT_EQ(worldX, std::vector<double>{10});
    tap(34, 34);  // outside the ui button, over nothing of the main camera
    EXPECT_EQ(take(), Log{"ui:out"});
    tap(22, 22);
    EXPECT_EQ(take(), (Log{"ui:down", "ui:up", "ui:click"}));
}

// A popup that closes itself, and destroys its node, inside its own click.
class Popup : public base::Object {
public:
    base::Owned<Node> owned;
    Node* node = nullptr;
    bool clicked = false;
    void onClick(const PointerInput& p_in) {
        clicked = true;
        base::Owned<Node> mine = node->removeFromParent();
        mine.reset();  // destroyed now, freed at the frame's end
        EXPECT_TRUE(p_in.current->isDestroyed());
    }
};

TEST_F(PointerTest, ANodeDestroyedInsideItsOwnClickIsSafeAndTheParentStillHears) {
    Node& panel = add(m_engine->root(), 0, 0);
    panel.name = "panel";
    panel.setMouseEnabled(true);
    m_recorder.listen(panel);
    Node& close = button(panel, "close", 20, 20);
    Popup popup;
    popup.node = &close;
    close.signalOnMouseClick.add(&popup, &Popup::onClick);
    base::Ref<Node> watch(&close);
    tap(20, 20);
    EXPECT_TRUE(popup.clicked);
    EXPECT_TRUE(watch.isDestroyed());
    EXPECT_EQ(panel.numChildren(), 0u);
    // The recorder's click listener was registered before the destroying one, so
    // the running dispatch still calls it; the parent hears the click after.
    EXPECT_EQ(take(), (Log{"close:down", "panel:down", "close:up", "panel:up", "close:click", "panel:click"}));
    base::Reaper::collect();
    EXPECT_FALSE(watch);
    tap(20, 20);  // nothing left to hit: the panel only hears that the pointer left
    EXPECT_EQ(take(), Log{"panel:out"});
}

TEST_F(PointerTest, DestroyingTheParentInsideTheChildsDownStopsTheBubbling) {
    Node& panel = add(m_engine->root(), 0, 0);
    panel.name = "panel";
    panel.setMouseEnabled(true);
    m_recorder.listen(panel);
    Node& child = button(panel, "child", 20, 20);
    struct Killer {
        Node* panel;
        void down() { panel->destroy(); }
    } killer{&panel};
    child.signalOnMouseDown.add(&killer, &Killer::down);
    tap(20, 20);
    // The child's running dispatch finishes; the destroyed panel hears nothing.
    EXPECT_EQ(take(), Log{"child:down"});
    base::Reaper::collect();
}

}  // namespace
}  // namespace ostrel::testing
