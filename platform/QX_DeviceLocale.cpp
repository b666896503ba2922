/*
 * Passes on the device's network country code unchanged, whatever the argument.
 */
#include "platform/QX_DeviceLocale.h"

#include "engine/Device.h"

namespace Skerry {

std::string QX_DeviceLocale::GetCountryCode(int) { return engine::Device::networkCountryCode(); }

} // namespace Skerry
