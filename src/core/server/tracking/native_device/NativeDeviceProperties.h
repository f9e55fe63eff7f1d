// The fifteen build properties the game reports, in the order a line of the
// file is tried against them. The records are shared: a reading stores its
// values in them.
#pragma once

#include <array>

#include "base/ProcessState.h"
#include "core/server/tracking/native_device/NativeDevicePropertiesData.h"

namespace core {

// The records are inline statics, so each source file that includes this header works on the same
// objects, and a value stored through one of them is seen by all.
class NativeDeviceProperties {
public:
    // Must match the list below. An extra entry does not compile, but a count raised without an
    // entry leaves a null pointer at the end, which the reset loop would follow.
    static constexpr std::size_t COUNT = 15;

    static inline NativeDevicePropertiesData OS_NAME{"net.bt.name", "OS_NAME"};
    static inline NativeDevicePropertiesData OS_VERSION{"ro.build.version.release", "OS_VERSION"};
    static inline NativeDevicePropertiesData OS_BUILD{"ro.build.display.id", "OS_BUILD"};
    static inline NativeDevicePropertiesData OS_SDK_VERSION{"ro.build.version.sdk", "OS_SDK_VERSION"};
    static inline NativeDevicePropertiesData OS_SDK_DESCRIPTION{"ro.build.description", "OS_SDK_DESCRIPTION"};
    static inline NativeDevicePropertiesData PRODUCT_MODEL{"ro.product.model", "PRODUCT_MODEL"};
    static inline NativeDevicePropertiesData PRODUCT_BRAND{"ro.product.brand", "PRODUCT_BRAND"};
    static inline NativeDevicePropertiesData PRODUCT_NAME{"ro.product.name", "PRODUCT_NAME"};
    static inline NativeDevicePropertiesData PRODUCT_VERSION{"ro.product.version", "PRODUCT_VERSION"};
    static inline NativeDevicePropertiesData PRODUCT_BOARD{"ro.product.board", "PRODUCT_BOARD"};
    static inline NativeDevicePropertiesData PRODUCT_CPU{"ro.product.cpu.abi", "PRODUCT_CPU"};
    static inline NativeDevicePropertiesData PRODUCT_MANUFACTURER{"ro.product.manufacturer", "PRODUCT_MANUFACTURER"};
    static inline NativeDevicePropertiesData OPENGLES_VERSION{"ro.opengles.version", "OPENGLES_VERSION"};
    static inline NativeDevicePropertiesData LCD_DENSITY{"ro.sf.lcd_density", "LCD_DENSITY"};
    static inline NativeDevicePropertiesData DALVIK_HEAPSIZE{"dalvik.vm.heapsize", "DALVIK_HEAPSIZE"};

    // The list is const but the records behind its pointers are not: setValue through an entry
    // changes the named record itself, not a copy.
    static const std::array<NativeDevicePropertiesData*, COUNT>& DEVICE_PROPERTIES() {
        // Built once, on the first call. A new record has to be entered here as well as declared
        // above, or code that goes through this list, such as the reset below, passes it by.
        static const std::array<NativeDevicePropertiesData*, COUNT> list{
            &OS_NAME,       &OS_VERSION,           &OS_BUILD,         &OS_SDK_VERSION,  &OS_SDK_DESCRIPTION,
            &PRODUCT_MODEL, &PRODUCT_BRAND,        &PRODUCT_NAME,     &PRODUCT_VERSION, &PRODUCT_BOARD,
            &PRODUCT_CPU,   &PRODUCT_MANUFACTURER, &OPENGLES_VERSION, &LCD_DENSITY,     &DALVIK_HEAPSIZE};
        return list;
    }

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{
        "core::NativeDeviceProperties", [] {
            // The empty braces make an empty optional, so value() reads as unset again rather than
            // as an empty string. Keys and labels stay as they are.
            for (NativeDevicePropertiesData* record : DEVICE_PROPERTIES()) record->setValue({});
        }};
};

}  // namespace core
