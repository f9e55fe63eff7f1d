// The one place the engine includes GL ES 2.
#pragma once

#include <GLES2/gl2.h>
