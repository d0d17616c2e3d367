// Requests a full-screen resolution equal to the screen's current width and height.
#include "presentation/setCamera.h"

#include "platform/core/Device.h"

namespace pw {

void setCamera::Start() { Device::SetResolution(Device::screenWidth(), Device::screenHeight(), true); }

} // namespace pw
