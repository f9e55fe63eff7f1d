/*
 * Holds what was read from a clip file and finds its parts by a linear search on the name. The
 * indices it returns are those that skins, timelines and posed symbols use, so the symbol list
 * must not be reordered once read.
 */
#include "clip/ClipStructureData.h"

#include "clip/Animation.h"

namespace clip {

ClipStructureData::ClipStructureData(std::string p_name) : name(std::move(p_name)) {}

ClipStructureData::~ClipStructureData() = default;

SymbolData* ClipStructureData::getSymbol(std::string_view p_name) const {
    for (const auto& symbol : symbols) {
        if (symbol->name() == p_name) return symbol.get();
    }
    return nullptr;
}

int ClipStructureData::getSymbolIndex(std::string_view p_name) const {
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (symbols[i]->name() == p_name) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<Animation> ClipStructureData::getAnimation(std::string_view p_name) const {
    for (const auto& animation : animations) {
        if (animation->name() == p_name) return animation;
    }
    return nullptr;
}

void ClipStructureData::dispose() {
    // Several holders share this data, so a second call has to do nothing.
    if (m_disposed) return;
    m_disposed = true;
    pivots.clear();
    events.clear();
    // Animations, skins and symbols are disposed but stay in their lists, so plain pointers to
    // them still point at existing objects.
    for (auto& animation : animations) animation->dispose();
    for (auto& skin : skins) skin->dispose();
    for (auto& symbol : symbols) symbol->dispose();
    defaultAttachmentBase = nullptr;
}

}  // namespace clip
