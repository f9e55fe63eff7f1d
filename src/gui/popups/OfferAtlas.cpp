/*
 * Counts holders, loading on the step from 0 to 1 and unloading on the step back.
 */
#include "gui/popups/OfferAtlas.h"

#include "EmbeddedFiles.h"
#include "core/GfxLoader.h"
#include "core/render/ostrel/TextureManager.h"

namespace gui {

void OfferAtlas::acquire() {
    // Later takers are counted too, though they return early.
    if (s_users++ > 0) return;
    core::TextureManager::loadAtlas(ATLAS, core::GfxLoader::getGfx(BITMAP), embeddedFile(XML));
    core::GfxLoader::unloadGfx(BITMAP);
}

void OfferAtlas::release() {
    if (s_users <= 0) return;
    if (--s_users == 0) core::TextureManager::unloadAtlas(ATLAS);
}

}  // namespace gui
