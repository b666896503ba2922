#pragma once
// The view templates of the partner room page and the popups it opens
// itself (change, status, name, reward), with the figure's stand-in models;
// registered by the start-up after every engine reset.
namespace Rivercast::PartnerRoomPageTemplates {

void Register();

} // namespace Rivercast::PartnerRoomPageTemplates
