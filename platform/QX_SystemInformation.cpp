/*
 * Shapes device values into identifiers and names, and keeps one random identifier in the
 * preferences so that later calls return the same one.
 */
#include "platform/QX_SystemInformation.h"

#include "engine/PlayerPrefs.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace Skerry {

std::string QX_SystemInformation::USER_ID() {
    std::string id = engine::Device::deviceUniqueIdentifier();
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // An identifier of 12 characters or fewer is returned whole; the size check also keeps the
    // unsigned subtraction from wrapping.
    return id.size() > 12 ? id.substr(id.size() - 12) : id;
}

std::string QX_SystemInformation::GetUUID() {
    std::string uuid = engine::PlayerPrefs::GetString(KEY_UUID);
    if (!uuid.empty()) return uuid;
    static constexpr char digits[] = "0123456789abcdef";
    std::random_device random;
    std::uniform_int_distribution<int> nibble(0, 15);
    for (int i = 0; i < 32; ++i) uuid += digits[nibble(random)];
    // A version 4 UUID: the version and variant digits fixed.
    uuid[12] = '4';
    // Two random bits added to 8 give 8, 9, a or b: a draw of 13 has low bits 01 and gives '9'.
    uuid[16] = digits[8 + (nibble(random) & 3)];
    engine::PlayerPrefs::SetString(KEY_UUID, uuid);
    engine::PlayerPrefs::Save();
    return uuid;
}

std::string QX_SystemInformation::DeviceModel() {
    std::string model = engine::Device::deviceModel();
    std::replace(model.begin(), model.end(), ' ', '_');
    return model;
}

} // namespace Skerry
