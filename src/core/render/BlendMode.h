// How a drawn particle mixes with what lies below it; the drawing backend
// maps it onto its own blend modes.
#pragma once

namespace core {

enum class BlendMode { None = 0, Normal = 1, Add = 2, Multiply = 3, Screen = 4, Erase = 5 };

}  // namespace core
