// What a drawing component gets when its node is drawn: the node's place in the
// camera's world, its colour and alpha as they multiply down the tree, and the
// batch to emit quads into.
#pragma once

#include "ostrel/BlendMode.h"
#include "ostrel/Geometry.h"
#include "ostrel/QuadBatch.h"

namespace ostrel {

class Camera;
class Node;

struct RenderContext {
    QuadBatch& batch;
    const Camera& camera;
    Node& node;
    Affine world;   // the node's own units to the camera's world
    Colour colour;  // the node's world colour multipliers and alpha

    // Draws a texture centred on a point of the node's own units.
    void draw(Texture& p_texture, const Affine& p_local, const Colour& p_colour, BlendMode p_blend = BlendMode::Normal,
              Filter* p_filter = nullptr) {
        batch.add(p_texture, world * p_local, p_colour, p_blend, p_filter);
    }
    // Draws a texture centred on a point of the camera's world (world-space particles, extra clip drawings).
    void drawInWorld(Texture& p_texture, const Affine& p_toWorld, const Colour& p_colour,
                     BlendMode p_blend = BlendMode::Normal, Filter* p_filter = nullptr) {
        batch.add(p_texture, p_toWorld, p_colour, p_blend, p_filter);
    }
};

}  // namespace ostrel
