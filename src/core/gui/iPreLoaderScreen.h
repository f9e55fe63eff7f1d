// The plain picture shown while the GPU engine starts and the first pictures
// load; the entry point makes it and removes it once the loading screen is up.
#pragma once

#include "base/Object.h"

namespace runtime {
class iDisplayList;
class iStage;
}  // namespace runtime

namespace core {

class iPreLoaderScreen : public base::Object {
public:
    virtual void init(runtime::iStage& p_stage) = 0;
    // Refits the background to the stage.
    virtual void resizeBGWithStage() = 0;
    // Appends the picture to the plain display list while it is shown.
    virtual void draw(runtime::iDisplayList& p_list) const = 0;
};

}  // namespace core
