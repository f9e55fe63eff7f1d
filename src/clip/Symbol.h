// One posed bone of a clip object: where it stands, turns and scales this
// frame, how opaque and whether visible, the image part it shows and the filter
// it is drawn with. Board effects recolour "glow_1" and hide "shadow_1" here.
#pragma once

#include <memory>

#include "clip/ClipQuad.h"
#include "clip/RegionAttachment.h"
#include "clip/SymbolData.h"

namespace clip {

class ClipStructure;

class Symbol {
public:
    Symbol(const SymbolData* p_data, ClipStructure* p_skeleton, Symbol* p_parent);

    const SymbolData* data() const { return m_data; }
    ClipStructure* skeleton() const { return m_skeleton; }
    Symbol* parent() const { return m_parent; }

    // The local pose, in the parent's axes; degrees.
    double x = 0;
    double y = 0;
    double rotation = 0;
    double rotationIK = 0;  // the working rotation the world pass uses
    double scaleX = 1;
    double scaleY = 1;
    bool flipX = false;
    bool flipY = false;
    bool hidden = false;
    bool ignoreParentVisibility = false;
    double alpha = 1;
    double world_alpha = 1;
    std::shared_ptr<RegionAttachment> attachment;
    FilterRef filter;

    // The bone's axes in the clip's: the matrix includes the scale.
    double m00() const { return m_m00; }
    double m01() const { return m_m01; }
    double m10() const { return m_m10; }
    double m11() const { return m_m11; }
    double worldX() const { return m_worldX; }
    double worldY() const { return m_worldY; }
    double worldRotation() const { return m_worldRotation; }
    double worldScaleX() const { return m_worldScaleX; }
    double worldScaleY() const { return m_worldScaleY; }
    bool worldFlipX() const { return m_worldFlipX; }
    bool worldFlipY() const { return m_worldFlipY; }

    void updateWorldTransform();
    // Back to the set-up values; the filter and ignoreParentVisibility stay.
    void setup();
    void resetTimeline() { setup(); }
    void dispose();

private:
    const SymbolData* m_data;
    ClipStructure* m_skeleton;
    Symbol* m_parent;
    double m_m00 = 1, m_m01 = 0, m_m10 = 0, m_m11 = 1;
    double m_worldX = 0, m_worldY = 0, m_worldRotation = 0;
    double m_worldScaleX = 1, m_worldScaleY = 1;
    bool m_worldFlipX = false, m_worldFlipY = false;
};

}  // namespace clip
