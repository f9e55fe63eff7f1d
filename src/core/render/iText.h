// A line or block of text in the game's bitmap font: labels, counters, captions.
//
// With autoSize on, width and height read the laid-out size of the text in font
// units. With it off, the text is laid out in the width x height box: a line
// breaks after its last whole word, lines that do not fit the height are not
// shown, and the block is aligned in the box. "\n" and "\r" break lines; a
// character the font lacks is drawn as the font's mark for one (an empty box),
// so that it is seen to be there. Rotation and masks do not apply.
#pragma once

#include <string>

#include "core/render/iDisplayObject.h"

namespace core {

class iText : public virtual iDisplayObject {
public:
    virtual std::string text() const = 0;
    virtual void setText(const std::string& p_text) = 0;
    virtual int width() const = 0;
    virtual void setWidth(int p_width) = 0;
    virtual int height() const = 0;
    virtual void setHeight(int p_height) = 0;
    virtual void setAutoSize(bool p_autoSize) = 0;
    // Extra space between lines in font units.
    virtual double lineSpace() const = 0;
    virtual void setLineSpace(double p_space) = 0;
    virtual void setHAlign(int p_align) = 0;
    virtual void setVAlign(int p_align) = 0;
    // Left 0, centre 1, right 2; top 0 (middle 1, bottom 2).
    virtual int hAlignTypeLeft() const = 0;
    virtual int hAlignTypeRight() const = 0;
    virtual int hAlignTypeCenter() const = 0;
    virtual int vAlignTypeTop() const = 0;
};

}  // namespace core
