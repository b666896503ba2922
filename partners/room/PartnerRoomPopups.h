#pragma once
// The partner room's popups (gift, bag with its item and result popups,
// costume, fish bowls) and the gift boxes, registered once per process.
namespace Rivercast {

class PartnerRoomPopups {
public:
    static void Register();
};

} // namespace Rivercast
