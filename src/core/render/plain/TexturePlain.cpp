/*
 * Works out texture sizes and the fractions of a surface that a region covers. A texture may be a
 * region of a parent, which may have a parent too, so positions are first carried up that chain.
 */
#include "core/render/plain/TexturePlain.h"

#include "base/Numbers.h"

namespace core {

namespace {
double powerOfTwoAtLeast(double p_side) {
    // The smallest result is 2, and exact powers stay: 256 gives 256, 257 gives 512.
    double size = 2;
    while (size < p_side) size *= 2;
    return size;
}
}  // namespace

std::pair<double, double> TexturePlain::getTextureDimensionsFromSize(double p_width, double p_height) {
    return {powerOfTwoAtLeast(p_width), powerOfTwoAtLeast(p_height)};
}

PlainRect TexturePlain::getUVRectFromDimensions(double p_x, double p_y, double p_width, double p_height) const {
    double surfaceWidth = textureWidth, surfaceHeight = textureHeight;
    if (parent) {
        // The texture's own frame counts only under a parent.
        if (frameRect) {
            p_x += frameRect->x;
            p_y += frameRect->y;
        }
        for (const TexturePlain* p = parent.get(); p != nullptr; p = p->parent.get()) {
            if (p->frameRect) {
                p_x += p->frameRect->x;
                p_y += p->frameRect->y;
            }
            // Overwritten at each step, so the outermost parent's size is the divisor.
            surfaceWidth = p->textureWidth;
            surfaceHeight = p->textureHeight;
        }
    }
    // An unsized surface gives an empty rectangle instead of a division by zero.
    if (surfaceWidth <= 0 || surfaceHeight <= 0) return {};
    return {p_x / surfaceWidth, p_y / surfaceHeight, p_width / surfaceWidth, p_height / surfaceHeight};
}

void TexturePlain::updateUvRect() {
    // A side of 0 keeps its old fraction; 100 pixels in 128 give 0.78125.
    if (textureWidth > 0) uvRect.width = bitmapWidth / textureWidth;
    if (textureHeight > 0) uvRect.height = bitmapHeight / textureHeight;
}

std::string TexturePlain::toString() const {
    return "Texture2D: " + frameName + ", " + base::numberToText(textureWidth) + "/" +
           base::numberToText(textureHeight) + ", " + base::numberToText(bitmapWidth) + "/" +
           base::numberToText(bitmapHeight);
}

}  // namespace core
