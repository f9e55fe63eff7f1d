// One posed instance of a clip file: the clip object's own bones, the fixed
// order its image parts are drawn in, and the pass that places every bone.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "clip/ClipStructureData.h"
#include "clip/Symbol.h"

namespace clip {

class ClipStructure {
public:
    explicit ClipStructure(std::shared_ptr<ClipStructureData> p_data);
    ClipStructure(const ClipStructure&) = delete;
    ClipStructure& operator=(const ClipStructure&) = delete;

    const std::shared_ptr<ClipStructureData>& data() const { return m_data; }
    const std::vector<std::unique_ptr<Symbol>>& symbols() const { return m_symbols; }
    // The symbols with a set-up image, back to front; built once.
    const std::vector<Symbol*>& drawOrder2() const { return m_drawOrder; }
    Symbol* root() const { return m_symbols.empty() ? nullptr : m_symbols.front().get(); }
    // Clips carry no skin of their own: images come from the "default" skin.
    const AttachmentsBase* attachmentBase() const { return nullptr; }
    std::string_view skinName() const { return {}; }

    bool flipX = false;
    bool flipY = false;

    void updateWorldTransform();
    void setToSetupPose() { setBonesToSetupPose(); }
    void setBonesToSetupPose();
    Symbol* getSymbol(std::string_view p_name) const;
    int getSymbolIndex(std::string_view p_name) const;
    std::shared_ptr<RegionAttachment> getAttachmentForSymbolIndex(int p_index, std::string_view p_name) const;

    bool disposed() const { return m_disposed; }
    void dispose();

private:
    std::shared_ptr<ClipStructureData> m_data;
    std::vector<std::unique_ptr<Symbol>> m_symbols;
    std::vector<Symbol*> m_drawOrder;
    bool m_disposed = false;
};

}  // namespace clip
