#pragma once
// The lobby page: the hub's menu buttons with their badges, the ranking
// banner, the partner button and the scene dressing; every display runs the
// entry checks (tutorial, the guide to a content just unlocked, or the chain
// of attendance, rewarded-ad shop and special package popups).
//
// The choices the checks make are plain functions here.
#include <optional>
#include <string>

#include "engine/EnumText.h"
#include "framework/QX_Enum.h"
#include "framework/screens/PopupViewController.h"

class LobbyViewController : public Skerry::IBaseUi {
public:
    enum class eLobbyMenuType {
        Menu = 0, Mail = 1, Mission = 2, FishTank = 3, Inventory = 4, Shop = 5, GradeShop = 6, MasterCup = 7,
        FishingTour = 8, Partner = 9, PartnerFishing = 10,
        Option = 100, Help = 101, Attendance = 102, FishBook = 103, Ranking = 104, Friends = 105, Google = 106,
        Apple = 107, More = 108, ItemTrade = 109, SupplyBox = 110, DailyPackage = 111, ItemPackageShop = 112,
        AdRewrad = 113, GrowPackage = 114, CoinPackage = 115
    };

    // What a display of the page shows on arrival.
    enum class EntryKind {
        None,          // the prologue runs: nothing of the checks
        ChapterCheck,  // the tutorial's chapter check, no lobby popup
        PopupChain,    // attendance, rewarded-ad shop, special package
        ContentsGuide  // the guide to the content just unlocked
    };

    // Special package offers: one per band of player levels, once per
    // installation each.
    static constexpr int kSpecialPackageBandCount = 4;
    static constexpr int kSpecialPackageFirstLevel = 9;
    static constexpr int kSpecialPackageBandLevels = 9;

    // The effect a menu press plays.
    static Skerry::QX_Enum::eSound MenuSound(eLobbyMenuType type);

    static EntryKind DecideEntry(bool tutorialPrologue, int lastChapterIndex, int unlockContentsType);

    // The band (1 to 4) that holds a player level, none outside 9 to 44.
    static std::optional<int> SpecialPackageBand(int level);
    // The preference that remembers a band's offer was made.
    static std::string SpecialPackagePreference(int band);
};

RC_ENUM_TEXT(LobbyViewController::eLobbyMenuType,
             {LobbyViewController::eLobbyMenuType::Menu, "Menu"},
             {LobbyViewController::eLobbyMenuType::Mail, "Mail"},
             {LobbyViewController::eLobbyMenuType::Mission, "Mission"},
             {LobbyViewController::eLobbyMenuType::FishTank, "FishTank"},
             {LobbyViewController::eLobbyMenuType::Inventory, "Inventory"},
             {LobbyViewController::eLobbyMenuType::Shop, "Shop"},
             {LobbyViewController::eLobbyMenuType::GradeShop, "GradeShop"},
             {LobbyViewController::eLobbyMenuType::MasterCup, "MasterCup"},
             {LobbyViewController::eLobbyMenuType::FishingTour, "FishingTour"},
             {LobbyViewController::eLobbyMenuType::Partner, "Partner"},
             {LobbyViewController::eLobbyMenuType::PartnerFishing, "PartnerFishing"},
             {LobbyViewController::eLobbyMenuType::Option, "Option"},
             {LobbyViewController::eLobbyMenuType::Help, "Help"},
             {LobbyViewController::eLobbyMenuType::Attendance, "Attendance"},
             {LobbyViewController::eLobbyMenuType::FishBook, "FishBook"},
             {LobbyViewController::eLobbyMenuType::Ranking, "Ranking"},
             {LobbyViewController::eLobbyMenuType::Friends, "Friends"},
             {LobbyViewController::eLobbyMenuType::Google, "Google"},
             {LobbyViewController::eLobbyMenuType::Apple, "Apple"},
             {LobbyViewController::eLobbyMenuType::More, "More"},
             {LobbyViewController::eLobbyMenuType::ItemTrade, "ItemTrade"},
             {LobbyViewController::eLobbyMenuType::SupplyBox, "SupplyBox"},
             {LobbyViewController::eLobbyMenuType::DailyPackage, "DailyPackage"},
             {LobbyViewController::eLobbyMenuType::ItemPackageShop, "ItemPackageShop"},
             {LobbyViewController::eLobbyMenuType::AdRewrad, "AdRewrad"},
             {LobbyViewController::eLobbyMenuType::GrowPackage, "GrowPackage"},
             {LobbyViewController::eLobbyMenuType::CoinPackage, "CoinPackage"});
