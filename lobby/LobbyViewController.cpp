#include "lobby/LobbyViewController.h"

using Skerry::QX_Enum;

QX_Enum::eSound LobbyViewController::MenuSound(eLobbyMenuType type) {
    if (type == eLobbyMenuType::FishingTour) return QX_Enum::eSound::FX_BT_Start;
    return static_cast<int>(type) < static_cast<int>(eLobbyMenuType::Option) ? QX_Enum::eSound::FX_BT_Main
                                                                             : QX_Enum::eSound::FX_BT_Sub;
}

LobbyViewController::EntryKind LobbyViewController::DecideEntry(bool tutorialPrologue, int lastChapterIndex,
                                                                int unlockContentsType) {
    if (tutorialPrologue) return EntryKind::None;
    if (lastChapterIndex == 0 || lastChapterIndex == 1) return EntryKind::ChapterCheck;
    if (unlockContentsType <= 0 ||
        unlockContentsType == static_cast<int>(QX_Enum::eContentsUnlockCode::MasterCup))
        return EntryKind::PopupChain;
    return EntryKind::ContentsGuide;
}

std::optional<int> LobbyViewController::SpecialPackageBand(int level) {
    if (level < kSpecialPackageFirstLevel) return std::nullopt;
    const int band = (level - kSpecialPackageFirstLevel) / kSpecialPackageBandLevels + 1;
    if (band > kSpecialPackageBandCount) return std::nullopt;
    return band;
}

std::string LobbyViewController::SpecialPackagePreference(int band) {
    return "CheckSpecialPackagePopup_" + std::to_string(band);
}
