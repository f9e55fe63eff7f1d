/*
 * Builds one symbol per bone of the shared data, in the same order, so an index means the same
 * bone in the data, the skins and here. Timelines change the symbols, and updateWorldTransform
 * then walks the list to place them. The draw order is settled in the constructor and holds plain
 * pointers into the symbol list.
 */
#include "clip/ClipStructure.h"

#include <algorithm>

#include "clip/ClipErrors.h"

namespace clip {

ClipStructure::ClipStructure(std::shared_ptr<ClipStructureData> p_data) : m_data(std::move(p_data)) {
    if (!m_data) throw ArgumentError("data cannot be null.");
    m_symbols.reserve(m_data->symbols.size());
    for (const auto& symbolData : m_data->symbols) {
        Symbol* parent = nullptr;
        if (const SymbolData* parentData = symbolData->parent()) {
            // Only symbols built so far are searched, so a parent must stand before its children
            // in the data; one that came later would leave the child without a parent.
            for (std::size_t i = 0; i < m_symbols.size(); ++i) {
                if (m_data->symbols[i].get() == parentData) parent = m_symbols[i].get();
            }
        }
        m_symbols.push_back(std::make_unique<Symbol>(symbolData.get(), this, parent));
        // A symbol without an image at this point never enters the draw list, even if a timeline
        // gives it one later.
        if (m_symbols.back()->attachment) m_drawOrder.push_back(m_symbols.back().get());
    }
    // The sort is stable, so symbols with equal draw indices keep their bone order.
    std::stable_sort(m_drawOrder.begin(), m_drawOrder.end(), [](const Symbol* p_a, const Symbol* p_b) {
        return p_a->data()->drawIndex < p_b->data()->drawIndex;
    });
}

void ClipStructure::updateWorldTransform() {
    for (const auto& symbol : m_symbols) {
        // The pose's rotation is copied anew on each pass, before the symbol is placed, so nothing
        // from the previous pass remains in rotationIK.
        symbol->rotationIK = symbol->rotation;
        symbol->updateWorldTransform();
    }
}

void ClipStructure::setBonesToSetupPose() {
    for (const auto& symbol : m_symbols) symbol->setup();
}

Symbol* ClipStructure::getSymbol(std::string_view p_name) const {
    for (const auto& symbol : m_symbols) {
        if (symbol->data()->name() == p_name) return symbol.get();
    }
    return nullptr;
}

int ClipStructure::getSymbolIndex(std::string_view p_name) const {
    for (std::size_t i = 0; i < m_symbols.size(); ++i) {
        if (m_symbols[i]->data()->name() == p_name) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<RegionAttachment> ClipStructure::getAttachmentForSymbolIndex(int p_index,
                                                                             std::string_view p_name) const {
    const AttachmentsBase* skin = m_data->defaultAttachmentBase;
    return skin != nullptr ? skin->getAttachment(p_index, p_name) : nullptr;
}

void ClipStructure::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    // The data is shared by the id's clips; it goes only with the id's resources.
    m_data->dispose();
    for (const auto& symbol : m_symbols) symbol->dispose();
}

}  // namespace clip
