// Display objects that remember what the board asked of them: position, scale,
// alpha, visibility, texture, and a clip's state with its end callback, which a
// test runs by hand as the engine would at the animation's end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/render/ParticlePreset.h"
#include "core/render/dummy/DummyPuppet.h"
#include "core/render/dummy/DummyRenderSystem.h"
#include "core/render/dummy/DummySprite.h"
#include "core/render/iParticle.h"
#include "game/grid/GridServices.h"
#include "game/units/iParticlePresets.h"

namespace gridtest {

// Adds readable state to a dummy display class: what a setter stores, the matching getter returns.
// Base must declare all these methods virtual, or the overrides do not compile. A new object is
// visible, opaque, unrotated and unscaled at the origin.
template <class Base>
class Recorded : public Base {
public:
    bool visible() const override { return m_visible; }
    void setVisible(bool p_visible) override { m_visible = p_visible; }
    double alpha() const override { return m_alpha; }
    void setAlpha(double p_alpha) override { m_alpha = p_alpha; }
    double x() const override { return m_x; }
    double y() const override { return m_y; }
    void setX(double p_x) override { m_x = p_x; }
    void setY(double p_y) override { m_y = p_y; }
    void setPosition(double p_x, double p_y) override {
        m_x = p_x;
        m_y = p_y;
    }
    double scaleX() const override { return m_scaleX; }
    double scaleY() const override { return m_scaleY; }
    void setScaleX(double p_scale) override { m_scaleX = p_scale; }
    void setScaleY(double p_scale) override { m_scaleY = p_scale; }
    double rotation() const override { return m_rotation; }
    void setRotation(double p_rotation) override { m_rotation = p_rotation; }

protected:
    // Protected so that derived recorders can write them: the two-argument setScale() of the
    // sprite and the puppet fills the same scale fields that scaleX() and scaleY() read.
    bool m_visible = true;
    double m_alpha = 1;
    double m_x = 0;
    double m_y = 0;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_rotation = 0;
};

class RecordingSprite : public Recorded<core::DummySprite> {
public:
    void initialize(const std::optional<std::string>& p_texture) override { texture = p_texture.value_or(""); }
    void setTexture(const std::string& p_texture) override {
        // An empty name keeps the present texture. Only initialize() without a texture sets the
        // field back to empty.
        if (!p_texture.empty()) texture = p_texture;
    }
    void setScale(double p_x, double p_y) override {
        m_scaleX = p_x;
        m_scaleY = p_y;
    }
    std::string texture;
};

class RecordingPuppet : public Recorded<core::DummyPuppet> {
public:
    // Just the id is kept, so a test can load a clip with a null bitmap.
    void load(const std::string& p_id, const std::optional<std::string>&, std::shared_ptr<const runtime::Bitmap>,
              const std::optional<std::string>&) override {
        clip = p_id;
    }
    // The state and the loop flag show the latest call, while the list keeps every name in order,
    // repeats included. Whether the clip is playing is left alone.
    void setState(const std::string& p_name, bool p_loop) override {
        m_state = p_name;
        loop = p_loop;
        states.push_back(p_name);
    }
    void playAnimation() override { playing = true; }
    void stopAnimation() override { playing = false; }
    std::string state() const override { return m_state; }
    // Holds the receiver's life record instead of its pointer, so finish() can learn that the
    // receiver is gone without touching it. A null receiver ties the callback to no object. There
    // is room for one callback, and a second call replaces the first.
    void addOnEndCallback(const base::Object* p_receiver, EndCallback p_callback) override {
        m_receiver = p_receiver != nullptr ? p_receiver->life() : nullptr;
        m_end = std::move(p_callback);
    }
    // Clearing the callback is enough, as finish() looks at it before the receiver.
    void removeEndCallback() override { m_end = nullptr; }
    void setScale(double p_x, double p_y) override {
        m_scaleX = p_x;
        m_scaleY = p_y;
    }
    // Always appends, even when the id is already there. The unnamed arguments are dropped.
    void addRenderState(const std::string& p_id, double p_x, double p_y, double, double, double p_rotation,
                        double) override {
        drawings.push_back({p_id, p_x, p_y, p_rotation});
    }
    // Takes out the first drawing with this id: from a, b, a, removing a leaves b, a. An unknown
    // id changes nothing.
    void removeRenderState(const std::string& p_id) override {
        for (auto it = drawings.begin(); it != drawings.end(); ++it) {
            if (it->id == p_id) {
                // Erasing invalidates the iterator, so the loop must not go on after it.
                drawings.erase(it);
                return;
            }
        }
    }
    bool hasEndCallback() const { return static_cast<bool>(m_end); }
    // The animation ran out, as the engine reports it.
    void finish() {
        // Does nothing without a callback, or once the receiver is destroyed or freed.
        if (!m_end || (m_receiver && (m_receiver->destroyed || m_receiver->freed))) return;
        // A copy is run because the callback may set or remove the end callback of this very
        // puppet, which would otherwise destroy the function while it is running. The stored one
        // is not cleared, so a second finish() runs it again unless it was changed.
        EndCallback callback = m_end;
        callback(*this);
    }

    std::string clip;
    bool loop = false;
    bool playing = false;
    std::vector<std::string> states;
    // The extra drawings, in the order added.
    struct Drawing {
        std::string id;
        double x = 0;
        double y = 0;
        double rotation = 0;
    };
    std::vector<Drawing> drawings;

private:
    std::string m_state;
    std::shared_ptr<base::Life> m_receiver;
    EndCallback m_end;
};

class RecordingParticle : public Recorded<core::DummyDisplayObject>, public virtual core::iParticle {
public:
    void burst() override { ++bursts; }
    void setBlendMode(int) override {}
    void initialColor(double p_red, double p_green, double p_blue) override { colour = {p_red, p_green, p_blue}; }
    void setEmit(bool) override {}
    // Stays set once asked for, since setBlendMode() records nothing and does not reset it.
    void setBlendModeAdd() override { additive = true; }
    int bursts = 0;
    bool additive = false;
    // Empty until initialColor() is called, then red, green and blue in that order.
    std::vector<double> colour;
};

// Gives ownership of each object to the caller and, for sprites, puppets and particles, keeps a
// plain pointer for the test to look at.
class RecordingRenderSystem : public core::DummyRenderSystem {
public:
    // Containers record their state too but are not listed, so a test has to reach them through
    // whoever asked for them.
    base::Owned<core::iDisplayObject> createContainer() override {
        return base::makeOwned<Recorded<core::DummyDisplayObject>>();
    }
    base::Owned<core::iSprite> createSprite() override {
        auto sprite = base::makeOwned<RecordingSprite>();
        sprites.push_back(sprite.get());
        return sprite;
    }
    base::Owned<core::iPuppet> createPuppet() override {
        auto puppet = base::makeOwned<RecordingPuppet>();
        puppets.push_back(puppet.get());
        return puppet;
    }
    // The preset is ignored here; the names asked for can be read from FakePresets.
    base::Owned<core::iParticle> createParticle(const core::ParticlePreset&) override {
        auto particle = base::makeOwned<RecordingParticle>();
        particles.push_back(particle.get());
        return particle;
    }
    // Everything made, in order; read only while the objects live.
    std::vector<RecordingSprite*> sprites;
    std::vector<RecordingPuppet*> puppets;
    std::vector<RecordingParticle*> particles;
};

// Has a preset of every name, and remembers the names asked for.
class FakePresets : public game::iParticlePresets {
public:
    // Every name gets the same default preset, never null. The pointer belongs to this object and
    // must not be used after it.
    const core::ParticlePreset* particlePreset(const std::string& p_name) override {
        asked.push_back(p_name);
        return m_preset.get();
    }
    std::vector<std::string> asked;

private:
    core::ParticlePresetPtr m_preset = core::defaultParticlePreset();
};

// Loads every clip by its name alone and remembers the folders asked for.
class FakeClips : public game::iGridClips {
public:
    // The clip name goes to load() as the id, so a RecordingPuppet shows it in its clip field. The
    // answer is true for any name, and the folders are kept one per call, in order.
    bool loadClip(core::iPuppet& p_puppet, const std::string& p_clip, const std::string& p_folder,
                  const std::string&) override {
        p_puppet.load(p_clip, std::string(), nullptr, std::string());
        folders.push_back(p_folder);
        return true;
    }
    std::vector<std::string> folders;
};

}  // namespace gridtest
