// Cuts an atlas page into pictures of the plain display list's asset store, one
// per sub-texture of the atlas XML, each under "app:/assets/images/" + its name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/render/plain/TexturePlain.h"

namespace core {

class TextureAtlasPlain {
public:
    using Table = std::map<std::string, std::shared_ptr<TexturePlain>>;

    // False when the XML cannot be read; regions before a fault stay.
    static bool cut(const runtime::Bitmap& p_page, std::string_view p_xml, Table& p_table);
};

}  // namespace core
