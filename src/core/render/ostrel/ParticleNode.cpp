/*
 * Puts an emitter component on a fresh node and hands that node to the container base. The emitter
 * is kept only as a reference, so each method asks emitter() for it first and does nothing once it
 * is gone.
 */
#include "core/render/ostrel/ParticleNode.h"

#include <optional>

#include "base/Numbers.h"
#include "ostrel/BlendMode.h"

namespace core {

namespace {

constexpr double CHANNEL_MAX = 255;

base::Owned<ostrel::Node> emitterNode(const ostrel::ParticlePreset& p_preset) {
    base::Owned<ostrel::Node> node = ostrel::Node::create();
    node->addComponent<ostrel::SimpleEmitter>(p_preset);
    return node;
}

// Turns a channel of 0 to 1 into a byte, cutting the fraction: 0.5 gives 127.5, so 127. The mask
// wraps rather than clamps (2.0 gives 510, so 254), which keeps a channel out of its neighbour's
// bits.
std::uint32_t channel(double p_value) {
    return static_cast<std::uint32_t>(base::truncate(p_value * CHANNEL_MAX)) & 0xFFu;
}

}  // namespace

ParticleNode::ParticleNode(const ostrel::ParticlePreset& p_preset) : NodeOstrel(emitterNode(p_preset)) {
    if (ostrel::Node* node = m_handle.node()) m_emitter = node->component<ostrel::SimpleEmitter>();
    // Has to follow the lookup above, because setBlendMode() reaches the emitter through
    // m_emitter.
    setBlendModeAdd();
}

void ParticleNode::burst() {
    if (ostrel::SimpleEmitter* e = emitter()) e->burst();
}

void ParticleNode::setBlendMode(int p_mode) {
    ostrel::SimpleEmitter* e = emitter();
    const std::optional<ostrel::BlendMode> mode = ostrel::blendModeFromNumber(p_mode);
    if (e == nullptr || !mode) return;
    e->setBlendMode(*mode);
}

// The particles keep one colour for life: initial and end colour alike.
void ParticleNode::initialColor(double p_red, double p_green, double p_blue) {
    ostrel::SimpleEmitter* e = emitter();
    if (e == nullptr) return;
    const std::uint32_t colour = (channel(p_red) << 16) + (channel(p_green) << 8) + channel(p_blue);
    e->settings().initialColor = colour;
    e->settings().endColor = colour;
}

void ParticleNode::setEmit(bool p_emit) {
    if (ostrel::SimpleEmitter* e = emitter()) e->setEmitting(p_emit);
}

}  // namespace core
