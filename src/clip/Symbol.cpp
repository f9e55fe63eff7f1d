/*
 * Builds a bone's world matrix, opacity and visibility from its local pose and its parent. Parents
 * must be updated before their children, since a child reads the parent's finished world values.
 * The world pass turns by rotationIK, so a change to rotation alone does not show until it is
 * copied there.
 */
#include "clip/Symbol.h"

#include <cmath>
#include <numbers>

#include "clip/ClipErrors.h"
#include "clip/ClipStructure.h"
#include "clip/GClipConfig.h"

namespace clip {

namespace {

constexpr double DEGREES_TO_RADIANS = std::numbers::pi / 180;

}  // namespace

Symbol::Symbol(const SymbolData* p_data, ClipStructure* p_skeleton, Symbol* p_parent)
    : m_data(p_data), m_skeleton(p_skeleton), m_parent(p_parent) {
    if (p_data == nullptr) throw ArgumentError("data cannot be null.");
    if (p_skeleton == nullptr) throw ArgumentError("skeleton cannot be null.");
    setup();
}

void Symbol::updateWorldTransform() {
    const double r = rotationIK;
    if (m_parent != nullptr) {
        const Symbol& p = *m_parent;
        // The position goes through the parent's full matrix, scale and flips included, whatever
        // inheritScale and inheritRotation say.
        m_worldX = x * p.m_m00 + y * p.m_m01 + p.m_worldX;
        m_worldY = x * p.m_m10 + y * p.m_m11 + p.m_worldY;
        m_worldScaleX = m_data->inheritScale ? p.m_worldScaleX * scaleX : scaleX;
        m_worldScaleY = m_data->inheritScale ? p.m_worldScaleY * scaleY : scaleY;
        m_worldRotation = m_data->inheritRotation ? p.m_worldRotation + r : r;
        // Two flips cancel: a flipped bone under a flipped parent is not mirrored in the world.
        m_worldFlipX = p.m_worldFlipX != flipX;
        m_worldFlipY = p.m_worldFlipY != flipY;
        // This overwrites the bone's own flag on each pass; to hide a bone apart from its parent,
        // set ignoreParentVisibility.
        if (!ignoreParentVisibility) hidden = p.hidden;
        world_alpha = alpha * p.world_alpha;
    } else {
        const bool clipFlipX = m_skeleton->flipX;
        const bool clipFlipY = m_skeleton->flipY;
        m_worldX = clipFlipX ? -x : x;
        m_worldY = clipFlipY != GClipConfig::yDown ? -y : y;
        m_worldScaleX = scaleX;
        m_worldScaleY = scaleY;
        m_worldRotation = r;
        m_worldFlipX = clipFlipX != flipX;
        m_worldFlipY = clipFlipY != flipY;
        // A root has no parent to take visibility from, but its own opacity
        // still counts: fading the root fades the whole clip.
        world_alpha = alpha;
    }
    const double c = std::cos(m_worldRotation * DEGREES_TO_RADIANS);
    const double s = std::sin(m_worldRotation * DEGREES_TO_RADIANS);
    // The scale is in the columns, while the flips below negate whole rows and so mirror along the
    // clip's axes.
    m_m00 = c * m_worldScaleX;
    m_m01 = -s * m_worldScaleY;
    m_m10 = s * m_worldScaleX;
    m_m11 = c * m_worldScaleY;
    if (m_worldFlipX) {
        m_m00 = -m_m00;
        m_m01 = -m_m01;
    }
    // The y row is negated when exactly one of the flip and yDown holds; both together cancel.
    if (m_worldFlipY != GClipConfig::yDown) {
        m_m10 = -m_m10;
        m_m11 = -m_m11;
    }
}

void Symbol::setup() {
    x = m_data->x;
    y = m_data->y;
    rotation = m_data->rotation;
    rotationIK = rotation;
    scaleX = m_data->scaleX;
    scaleY = m_data->scaleY;
    flipX = m_data->flipX;
    flipY = m_data->flipY;
    hidden = m_data->hidden;
    alpha = m_data->alpha;
    world_alpha = alpha;
    attachment = m_data->getAttachment();
}

void Symbol::dispose() {
    attachment.reset();
    filter.reset();
}

}  // namespace clip
