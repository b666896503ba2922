/*
 * Builds picture addresses from one shared template: id 42 turns "/{0}/picture" into
 * "/42/picture".
 */
#include "platform/FacebookWrapper.h"

#include "framework/NetFormat.h"

namespace Skerry {

std::string FacebookWrapper::GetPlayerImage(int facebookId) const {
    return sys::Format(profilePictureUrlFormat, facebookId);
}

// PlayerId is inserted as text, so while it is unset that part of the address stays empty.
std::string FacebookWrapper::GetMyImage() const { return sys::Format(profilePictureUrlFormat, PlayerId); }

} // namespace Skerry
