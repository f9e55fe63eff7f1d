// A skeletal clip of the GPU backend: a germ, a unit, a button or a background
// on a node of its own under the object's node. It loads from the compiled-in
// atlas and JSON with a downloaded or compiled-in page, plays one animation at
// a time, and reports the end of a non-looping one to its one end callback.
// Every failure of the clip runtime is caught here and logged.
#pragma once

#include <memory>
#include <string>

#include "core/render/iPuppet.h"
#include "core/render/ostrel/NodeOstrel.h"
#include "core/render/ostrel/QMPuppet.h"

namespace core {

class PuppetOstrel : public NodeOstrel, public virtual iPuppet {
public:
    PuppetOstrel();

    void load(const std::string& p_id, const std::optional<std::string>& p_atlas,
              std::shared_ptr<const runtime::Bitmap> p_page, const std::optional<std::string>& p_json) override;
    void loadEmbedded(const std::string& p_id, std::optional<std::string_view> p_atlas,
                      std::optional<std::string_view> p_pagePng, const std::optional<std::string>& p_json) override;
    void setState(const std::string& p_name, bool p_loop) override;
    void playAnimation() override;
    void stopAnimation() override;
    void update(int p_milliseconds) override;
    std::string state() const override { return m_state; }
    void replay() override;
    void removeFromContainer() override;
    void addToContainer(iDisplayObject* p_container) override;
    void addOnEndCallback(const base::Object* p_receiver, EndCallback p_callback) override;
    void removeEndCallback() override { m_onEnd = {}; }
    void setColor(double p_red, double p_green, double p_blue) override;
    std::vector<clip::Symbol*> getAllSymbols() const override;
    clip::Symbol* getSymbolByName(const std::string& p_name) const override;
    double basicScaleX() const override { return m_basicScaleX; }
    double basicScaleY() const override { return m_basicScaleY; }
    void setBasicScaleX(double p_scale) override { m_basicScaleX = p_scale; }
    void setBasicScaleY(double p_scale) override { m_basicScaleY = p_scale; }
    // The first pivot whatever the index: every caller asks for it.
    std::optional<PuppetPoint> getPivot(int p_index) const override;
    void setPremultiplied(bool p_premultiplied) override;
    void setScale(double p_x, double p_y) override;
    void resetFilter() override { setFilter(nullptr); }
    void setFilter(FilterPtr p_filter) override;
    void addRenderState(const std::string& p_id, double p_x, double p_y, double p_scaleX = 1, double p_scaleY = 1,
                        double p_rotation = 0, double p_alpha = 1) override;
    void removeRenderState(const std::string& p_id) override;
    void removeAllRenderStates();
    void hide() override;
    void setRenderStates(std::shared_ptr<RenderStates> p_states) override;
    void setMouseEnabled(bool p_enabled) override;
    void disposeResources() override;
    static void disposeResources(const std::string& p_id);

    // The clip component, for tests and effects that read its pose.
    QMPuppet* puppet() const { return m_puppet.live(); }
    const std::string& id() const { return m_id; }

protected:
    void _destroy() override;

    std::string m_id;

private:
    struct EndCallbackSlot {
        std::shared_ptr<base::Life> receiver;
        EndCallback call;
        explicit operator bool() const { return static_cast<bool>(call); }
    };

    // The end listener sits on the clip's current animation state (a load makes a new one).
    void listenForEnd();
    void onClipEnd(int p_track);

    base::Ref<QMPuppet> m_puppet;
    base::Ref<ostrel::Node> m_clipNode;
    const clip::AnimationState* m_listenedState = nullptr;
    std::string m_state;
    bool m_loop = false;
    base::Ref<iDisplayObject> m_container;
    EndCallbackSlot m_onEnd;
    double m_basicScaleX = 1;
    double m_basicScaleY = 1;
};

}  // namespace core
