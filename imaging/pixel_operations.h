// imaging: every pixel operation on 24-bit bottom-up buffers, for the picture operations that
// dispatch to them.
#pragma once

#include "imaging/color_filters.h"
#include "imaging/dib_pixel_buffer.h"
#include "imaging/pixel_blur.h"
#include "imaging/pixel_channels.h"
#include "imaging/pixel_common.h"
#include "imaging/pixel_emboss.h"
#include "imaging/pixel_orientation.h"
#include "imaging/pixel_palette.h"
#include "imaging/pixel_point_operations.h"
#include "imaging/pixel_sharpen.h"
#include "imaging/pixel_types.h"
