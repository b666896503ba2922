/*
 * Fills one record panel in two separate steps, first the texts and flag, then the picture.
 * SetData and SetDataMasterCup copy a record into the fields and call SetRecord, which paints from
 * those fields. They only store the picture address: a picture is set through SetPlayerImage,
 * which fetches it in a routine, or SetMyImage, which takes the one in the player's profile. Both
 * drop a fetch still under way before they choose a new picture, and ApplyPicture puts the result
 * on the widget.
 */
#include "fishing/results/RC_InGame_FishingResult_Record.h"

#include "engine/DownloadCache.h"
#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/ProfilePicture.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Util.h"
#include "framework/screens/GameIoc.h"
#include "player/MyProfileViewModel.h"

namespace Rivercast {

using Skerry::QX_Enum;

namespace {

std::string UnitName() { return engine::EnumName(QX_Util::DistanceUnit()); }

// Two decimals after conversion to the current distance unit: a converted 31.5 reads 31.50.
std::string LengthText(int serverSize) {
    return sys::Format("{0:F2}", QX_Util::ConvertUnitFishSize(static_cast<float>(serverSize)));
}

} // namespace

void RC_InGame_FishingResult_Record::Awake() { Bind(); }

// Looks up only the widgets still unset, so it can be repeated. SetRecord and ApplyPicture call it
// too, since data may arrive before Awake has run; a widget that is not found stays null and is
// skipped.
void RC_InGame_FishingResult_Record::Bind() {
    engine::GameObject& go = gameObject();
    if (!playerImage) playerImage = engine::FindWidget<engine::RawImage>(go, "playerImage");
    if (!iconFlag) iconFlag = engine::FindWidget<engine::RawImage>(go, "iconFlag");
    if (!playerName) playerName = engine::FindWidget<engine::Text>(go, "playerName");
    if (!textRankValue) textRankValue = engine::FindWidget<engine::Text>(go, "textRankValue");
    if (!textRankUnit) textRankUnit = engine::FindWidget<engine::Text>(go, "textRankUnit");
}

void RC_InGame_FishingResult_Record::SetData(const Service::Param::FishRecordFull* record) {
    // A length of zero or less counts as no record, just like null. The other fields then keep
    // their previous contents, so check existRecord before reading them.
    existRecord = record && record->fish_length > 0;
    if (existRecord) {
        playerImageUrl = record->pf_img.value_or("");
        playerNickName = record->nickname.value_or("");
        playerLang = record->lang.value_or("");
        recordValue = record->fish_length;
    }
    SetRecord();
}

void RC_InGame_FishingResult_Record::SetDataMasterCup(const Service::Param::Ranking* record) {
    // Here a score of 0 is still a record; only null means none.
    existRecord = record != nullptr;
    if (existRecord) {
        playerImageUrl = record->pf_img.value_or("");
        playerNickName = record->nickname.value_or("");
        playerLang = record->lang.value_or("");
        recordValue = record->score;
    }
    SetRecord();
}

// Negative times count as 0. For 3725432 the minutes are 62 % 60 = 2, the seconds 3725 % 60 = 5
// and the rest 432, giving 2:05:432.
std::string RC_InGame_FishingResult_Record::TimeText(int milliseconds) {
    const int ms = milliseconds < 0 ? 0 : milliseconds;
    return sys::Format("{0}:{1:D2}:{2:D2}", (ms / 60000) % 60, (ms / 1000) % 60, ms % 1000);
}

// The same integer is a length, a time or a plain score depending on the mode in QX_DataManager,
// so the mode has to be set before SetRecord runs. A mode without a case gives two empty texts,
// which replace the dash.
std::pair<std::string, std::string> RC_InGame_FishingResult_Record::ValueTexts(int value) {
    const auto& data = Skerry::QX_DataManager::Instance();
    if (data.inGameType == QX_Enum::eInGameType::Stage) return {LengthText(value), UnitName()};
    if (data.inGameType != QX_Enum::eInGameType::MasterCup) return {};
    switch (data.masterCupType) {
    case QX_Enum::eMasterCupType::TIME_ATTACK: return {TimeText(value), ""};
    case QX_Enum::eMasterCupType::BIG_FISH: return {LengthText(value), UnitName()};
    case QX_Enum::eMasterCupType::URC: return {std::to_string(value), ""};
    default: return {};
    }
}

void RC_InGame_FishingResult_Record::SetRecord() {
    Bind();
    if (auto* flag = iconFlag.get()) {
        flag->gameObject().SetActive(existRecord);
        if (existRecord) flag->texture = Skerry::QX_App::GetTextureIconFlag(playerLang);
    }
    std::string name = "-", value = "-", unit;
    if (existRecord) {
        name = playerNickName;
        std::tie(value, unit) = ValueTexts(recordValue);
    }
    if (auto* text = playerName.get()) text->text = name;
    if (auto* text = textRankValue.get()) text->text = value;
    if (auto* text = textRankUnit.get()) text->text = unit;
}

bool RC_InGame_FishingResult_Record::IsPictureUrl(std::string_view url) { return ProfilePicture::IsPictureUrl(url); }

void RC_InGame_FishingResult_Record::SetPlayerImage(const std::string& imageUrl) {
    playerTexture = nullptr;
    StopCoroutine(fetch_);
    download_.reset();
    // An inactive panel starts no routine; like an unusable address, it ends with the null texture
    // and a hidden image.
    if (imageUrl.empty() || !IsPictureUrl(imageUrl) || !gameObject().activeInHierarchy()) {
        ApplyPicture();
        return;
    }
    fetch_ = StartCoroutine(FetchPicture(imageUrl));
}

// The address is taken by value because the routine can outlive the caller's string.
engine::Routine RC_InGame_FishingResult_Record::FetchPicture(std::string url) {
    // Held by the panel, not by the routine's frame: a new picture drops it.
    download_ = ProfilePicture::Fetch(url);
    if (download_) {
        // The wait also ends when download_ is dropped; the routine then leaves the picture to
        // whoever dropped it.
        co_await engine::WaitUntil([this] { return !download_ || download_->isDone(); });
        if (!download_) co_return;
        playerTexture = ProfilePicture::Picture(*download_);
        download_.reset();
    }
    ApplyPicture();
}

void RC_InGame_FishingResult_Record::SetMyImage() {
    StopCoroutine(fetch_);
    download_.reset();
    const auto profile = GameIoc::ViewModel().GetInstance<MyProfileViewModel>();
    playerTexture = profile ? profile->texturePlayerImage : nullptr;
    ApplyPicture();
}

void RC_InGame_FishingResult_Record::ApplyPicture() {
    Bind();
    auto* image = playerImage.get();
    if (!image) return;
    image->texture = playerTexture;
    // A raw image without a texture would draw as a plain white rectangle, so alpha 0 hides it.
    image->color = playerTexture ? engine::Color::white() : engine::Color(1, 1, 1, 0);
}

} // namespace Rivercast
