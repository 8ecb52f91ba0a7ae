#include "foundation/canvas/UD2D11.h"

#include "platform/drawing/UDeviceContext.h"

std::unique_ptr<TDeviceContext> TD2D11::CreateDeviceContext() const {
    return std::make_unique<TDeviceContext>();
}

const TD2D11& D2D11() {
    static constexpr TD2D11 kDevice;
    return kDevice;
}
