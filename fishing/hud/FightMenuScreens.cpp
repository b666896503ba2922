/*
 * Describes the node trees of four popups in code and registers each under the popup folder.
 * Register hands a name and a child list to RegisterPopup, which stores a builder; the tree is
 * made only when that builder is run on a root object. Node names are the contract with the popup
 * classes: InGame_PopupMenu and InGame_PopupPause find their widgets by these strings in Awake. A
 * button name that does not match gives no error there, the button just gets no handler.
 */
#include "fishing/hud/FightMenuScreens.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ui/ViewNode.h"
#include "fishing/hud/InGame_PopupMenu.h"
#include "fishing/hud/InGame_PopupPause.h"
#include "fishing/hud/InGame_PopupRadar.h"
#include "fishing/hud/Popup_InGameSettingUi.h"
#include "framework/screens/ScreenTemplates.h"

namespace Rivercast {

using engine::ButtonNode;
using engine::ImageNode;
using engine::TextNode;
using engine::ViewNode;

namespace {

// Popup is the component for the root and has to be named at the call, since no argument carries
// its type. name must outlive the registration, because the builder keeps the bare pointer;
// Register passes string literals, which last for the whole run.
template <class Popup>
void RegisterPopup(const char* name, std::vector<ViewNode> children) {
    // The path is the folder constant followed directly by name, with no separator added here.
    // children is captured by value, since the parameter is gone once this function returns and
    // each later build reads the list again.
    engine::Resources::RegisterTemplate(std::string(Skerry::ScreenTemplates::kPopupFolder) + name,
                                        [name, children](engine::GameObject& root) {
                                            ViewNode node(name);
                                            // The component sits on the node that holds the
                                            // children, so lookups starting at its own game object
                                            // can reach them.
                                            node.Stretch().Group().Add<Popup>();
                                            for (const ViewNode& child : children) node.Child(child);
                                            node.BuildRoot(root);
                                        });
}

// One radar row. tiketCheckMark and imageRadarSelect start inactive, so a fresh row is neither
// ticked nor selected. The spellings m_slotPrefeb and tiketCheckMark are part of the names: a
// lookup by name has to use them as they stand.
ViewNode RadarSlot() {
    return ViewNode("m_slotPrefeb").Add<InGame_RadarInfo>().Children({
        TextNode("txtRadarName"),
        ImageNode("iconRadar"),
        TextNode("txtRadarRate"),
        ImageNode("iconDefaultCost"),
        TextNode("txtDefaultCost"),
        ImageNode("iconTicket"),
        TextNode("txtTicketCountInfo"),
        ButtonNode("btnTicket", "Pay with tickets"),
        ViewNode("tiketCheckMark").Inactive(),
        ViewNode("imageRadarSelect").Inactive(),
        ButtonNode("btnUse", "Use"),
        ButtonNode("btnUnuse", "Stop using"),
        TextNode("txtFailCount"),
    });
}

} // namespace

void FightMenuScreens::Register() {
    RegisterPopup<InGame_PopupPause>("InGame_PopupPause", {
                                                              TextNode("textTitle", "Paused"),
                                                              ButtonNode("Button_Continue", "Continue"),
                                                              ButtonNode("Button_Giveup", "Give up"),
                                                              ButtonNode("Button_Option", "Settings"),
                                                          });
    // Each new mark is a child of its button, so hiding btnSelectMap also hides
    // stageTierLockNewMark. The marks start inactive and InGame_PopupMenu::Show decides them. Both
    // btnSelectMap and btnMasterCup are built; Show leaves at most one visible, by game type.
    RegisterPopup<InGame_PopupMenu>("InGame_PopupMenu", {
                                                            ButtonNode("Button_Continue", "Continue"),
                                                            ButtonNode("Button_Lobby", "Lobby"),
                                                            ButtonNode("btnSelectMap", "Stages").Children(
                                                                {ViewNode("stageTierLockNewMark").Inactive()}),
                                                            ButtonNode("btnMasterCup", "Master cup"),
                                                            ButtonNode("Button_Inventory", "Inventory").Children(
                                                                {ViewNode("invenNewMark").Inactive()}),
                                                            ButtonNode("Button_Shop", "Shop"),
                                                            ButtonNode("Button_Partner", "Partners").Children(
                                                                {ViewNode("partnerNewMark").Inactive()}),
                                                            ButtonNode("Button_FishBook", "Collection").Children(
                                                                {ViewNode("collectionNewMark").Inactive()}),
                                                            ButtonNode("Button_FishTank", "Fish tank").Children(
                                                                {ViewNode("fishTankNewMark").Inactive()}),
                                                            ButtonNode("Button_Option", "Settings"),
                                                        });
    // content starts with exactly one RadarSlot, however many radars there are.
    RegisterPopup<InGame_PopupRadar>("InGame_PopupRadar", {
                                                              TextNode("textUseExplain"),
                                                              ViewNode("content").Children({RadarSlot()}),
                                                              ButtonNode("Button_Cancel", "Close"),
                                                          });
    // On and off are separate buttons, not one toggle. The vibration pair sits under vibrationObj,
    // so both can be shown or hidden through that one node.
    RegisterPopup<Popup_InGameSettingUi>("Popup_InGameSettingUi",
                                         {
                                             ButtonNode("Button_SoundBgmOn", "Music on"),
                                             ButtonNode("Button_SoundBgmOff", "Music off"),
                                             ButtonNode("Button_SoundEffectOn", "Effects on"),
                                             ButtonNode("Button_SoundEffectOff", "Effects off"),
                                             ViewNode("vibrationObj").Children({
                                                 ButtonNode("Button_VibrationOn", "Vibration on"),
                                                 ButtonNode("Button_VibrationOff", "Vibration off"),
                                             }),
                                             ButtonNode("Button_DistanceUnitCm", "Metres"),
                                             ButtonNode("Button_DistanceUnitFt", "Feet"),
                                             ButtonNode("Button_Close", "Close"),
                                         });
}

} // namespace Rivercast
