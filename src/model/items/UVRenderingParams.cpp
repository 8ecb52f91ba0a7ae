#include "model/items/UVRenderingParams.h"

TVRenderingParams& RenderingParams() {
    thread_local TVRenderingParams params;
    return params;
}
