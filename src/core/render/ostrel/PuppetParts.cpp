/*
 * Changes single parts of a clip by symbol name, returning false if the clip has no such symbol,
 * and frees clip resources by id.
 */
#include "core/render/PuppetParts.h"

#include "clip/Symbol.h"
#include "core/render/iPuppet.h"
#include "core/render/ostrel/EngineFilter.h"
#include "core/render/ostrel/PuppetOstrel.h"

namespace core {

bool hidePuppetPart(iPuppet& p_clip, const std::string& p_name) {
    clip::Symbol* part = p_clip.getSymbolByName(p_name);
    if (part == nullptr) return false;
    // Alpha and the hidden flag are both set, so showing the part again means restoring both.
    part->alpha = 0;
    part->hidden = true;
    return true;
}

bool filterPuppetPart(iPuppet& p_clip, const std::string& p_name, FilterPtr p_filter) {
    clip::Symbol* part = p_clip.getSymbolByName(p_name);
    if (part == nullptr) return false;
    part->filter = EngineFilter::of(p_filter);
    return true;
}

void disposePuppetResources(const std::string& p_id) { PuppetOstrel::disposeResources(p_id); }

}  // namespace core
