// A drawing filter of the GPU backend: one of the engine's filters (its
// desaturate or colour-matrix filter, or a ColorizeFilter), which every sprite
// and clip part it is handed to shares.
#pragma once

#include <memory>
#include <utility>

#include "core/render/Filters.h"

namespace ostrel {
class Filter;
}

namespace core {

class EngineFilter : public Filter {
public:
    explicit EngineFilter(std::shared_ptr<ostrel::Filter> p_engine) : m_engine(std::move(p_engine)) {}

    // The engine's filter inside p_filter; nullptr for none or another backend's.
    static std::shared_ptr<ostrel::Filter> of(const FilterPtr& p_filter);

private:
    std::shared_ptr<ostrel::Filter> m_engine;
};

}  // namespace core
