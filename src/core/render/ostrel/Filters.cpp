/*
 * Makes the engine's filters behind the backend-neutral FilterPtr and gets them out again. Each
 * factory call builds a new engine filter, so objects share one only when they are handed the same
 * pointer.
 */
#include "core/render/Filters.h"

#include "core/render/ostrel/ColorizeFilter.h"
#include "core/render/ostrel/EngineFilter.h"
#include "ostrel/ColorMatrixFilter.h"
#include "ostrel/DesaturateFilter.h"

namespace core {

// The cast gives null for an empty pointer and for another class alike, so one test covers both.
std::shared_ptr<ostrel::Filter> EngineFilter::of(const FilterPtr& p_filter) {
    const auto* filter = dynamic_cast<const EngineFilter*>(p_filter.get());
    return filter != nullptr ? filter->m_engine : nullptr;
}

FilterPtr desaturateFilter() { return std::make_shared<EngineFilter>(std::make_shared<ostrel::DesaturateFilter>()); }

FilterPtr colorMatrixFilter(const std::array<double, 20>& p_matrix) {
    return std::make_shared<EngineFilter>(std::make_shared<ostrel::ColorMatrixFilter>(p_matrix));
}

FilterPtr colorizeFilter(double p_red, double p_green, double p_blue) {
    auto filter = std::make_shared<ColorizeFilter>();
    filter->red = p_red;
    filter->green = p_green;
    filter->blue = p_blue;
    return std::make_shared<EngineFilter>(std::move(filter));
}

}  // namespace core
