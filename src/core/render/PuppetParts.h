// What game and interface code change on one named part of a clip.
#pragma once

#include <string>

#include "core/render/Filters.h"

namespace core {

class iPuppet;

// The part is neither drawn nor seen; false when the clip has no such part.
bool hidePuppetPart(iPuppet& p_clip, const std::string& p_name);
// The part is drawn through the filter; false when the clip has no such part.
bool filterPuppetPart(iPuppet& p_clip, const std::string& p_name, FilterPtr p_filter);
// Frees the cached data and textures of a clip id without a clip of it at hand.
void disposePuppetResources(const std::string& p_id);

}  // namespace core
