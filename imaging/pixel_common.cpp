// imaging: shared tables of the pixel operations.
#include "imaging/pixel_common.h"

namespace pixels {

const GreyWeights &greyWeights()
{
    static const GreyWeights weights;
    return weights;
}

} // namespace pixels
