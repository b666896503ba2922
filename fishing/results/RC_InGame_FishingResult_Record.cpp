#include "fishing/results/RC_InGame_FishingResult_Record.h"

#include <array>
#include <charconv>
#include <chrono>
#include <optional>

#include "engine/DownloadCache.h"
#include "engine/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewNode.h"
#include "framework/NetFormat.h"
#include "framework/QX_App.h"
#include "framework/QX_DataManager.h"
#include "framework/QX_Util.h"
#include "framework/screens/GameIoc.h"
#include "player/MyProfileViewModel.h"

namespace Rivercast {

using Skerry::QX_Enum;

namespace {

std::string UnitName() { return engine::EnumName(QX_Util::DistanceUnit()); }

std::string LengthText(int serverSize) {
    return sys::Format("{0:F2}", QX_Util::ConvertUnitFishSize(static_cast<float>(serverSize)));
}

// The four octets of a dotted IPv4 address, or none.
std::optional<std::array<int, 4>> Ipv4(std::string_view host) {
    std::array<int, 4> octets{};
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (at >= host.size() || host[at] != '.') return std::nullopt;
            ++at;
        }
        const char* begin = host.data() + at;
        const char* end = host.data() + host.size();
        int value = -1;
        auto [next, error] = std::from_chars(begin, end, value);
        if (error != std::errc() || next == begin || next - begin > 3 || value < 0 || value > 255) return std::nullopt;
        octets[static_cast<std::size_t>(i)] = value;
        at = static_cast<std::size_t>(next - host.data());
    }
    if (at != host.size()) return std::nullopt;
    return octets;
}

bool IsPublicIpv4(const std::array<int, 4>& a) {
    if (a[0] == 0 || a[0] == 10 || a[0] == 127) return false;             // unspecified, private, loopback
    if (a[0] == 169 && a[1] == 254) return false;                         // link-local
    if (a[0] == 172 && a[1] >= 16 && a[1] <= 31) return false;            // private
    if (a[0] == 192 && a[1] == 168) return false;                         // private
    if (a[0] == 100 && a[1] >= 64 && a[1] <= 127) return false;           // shared address space
    if (a[0] >= 224) return false;                                        // multicast and reserved
    return true;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

} // namespace

void RC_InGame_FishingResult_Record::Awake() { Bind(); }

void RC_InGame_FishingResult_Record::Bind() {
    engine::GameObject& go = gameObject();
    if (!playerImage) playerImage = engine::FindWidget<engine::RawImage>(go, "playerImage");
    if (!iconFlag) iconFlag = engine::FindWidget<engine::RawImage>(go, "iconFlag");
    if (!playerName) playerName = engine::FindWidget<engine::Text>(go, "playerName");
    if (!textRankValue) textRankValue = engine::FindWidget<engine::Text>(go, "textRankValue");
    if (!textRankUnit) textRankUnit = engine::FindWidget<engine::Text>(go, "textRankUnit");
}

void RC_InGame_FishingResult_Record::SetData(const Service::Param::FishRecordFull* record) {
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
    existRecord = record != nullptr;
    if (existRecord) {
        playerImageUrl = record->pf_img.value_or("");
        playerNickName = record->nickname.value_or("");
        playerLang = record->lang.value_or("");
        recordValue = record->score;
    }
    SetRecord();
}

std::string RC_InGame_FishingResult_Record::TimeText(int milliseconds) {
    const int ms = milliseconds < 0 ? 0 : milliseconds;
    return sys::Format("{0}:{1:D2}:{2:D2}", (ms / 60000) % 60, (ms / 1000) % 60, ms % 1000);
}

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

bool RC_InGame_FishingResult_Record::IsPictureUrl(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (Lower(url[i]) != scheme[i]) return false;
    std::string_view rest = url.substr(scheme.size());
    const std::size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    if (authority.find('@') != std::string_view::npos) return false; // no credentials in a picture address
    if (authority.empty() || authority.front() == '[') return false;  // literal IPv6 hosts are not public pictures
    std::string host(authority.substr(0, authority.find(':')));
    for (char& c : host) c = Lower(c);
    while (!host.empty() && host.back() == '.') host.pop_back();
    if (host.empty()) return false;
    for (char c : host)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.')) return false;
    if (host == "localhost" || EndsWith(host, ".localhost") || EndsWith(host, ".local") ||
        EndsWith(host, ".internal") || host.find('.') == std::string::npos)
        return false;
    if (const auto octets = Ipv4(host)) return IsPublicIpv4(*octets);
    // A host of digits and dots that is no dotted address (a number form of
    // an address) is refused rather than guessed at.
    if (host.find_first_not_of("0123456789.") == std::string::npos) return false;
    return true;
}

void RC_InGame_FishingResult_Record::SetPlayerImage(const std::string& imageUrl) {
    playerTexture = nullptr;
    StopCoroutine(fetch_);
    if (imageUrl.empty() || !IsPictureUrl(imageUrl) || !gameObject().activeInHierarchy()) {
        ApplyPicture();
        return;
    }
    fetch_ = StartCoroutine(FetchPicture(imageUrl));
}

engine::Routine RC_InGame_FishingResult_Record::FetchPicture(std::string url) {
    engine::DownloadRequest request;
    request.url = url;
    request.maxBytes = kMaxPictureBytes;
    request.timeout = std::chrono::seconds(kPictureTimeoutSeconds);
    request.readTimeout = std::chrono::seconds(kPictureTimeoutSeconds);
    request.reuse = false;
    request.store = false;
    const auto download = engine::DownloadCache::Fetch(std::move(request));
    co_await engine::WaitUntil([download] { return download->isDone(); });
    if (download->ok() && !download->bytes().empty()) {
        auto texture = std::make_shared<engine::Texture2D>();
        texture->name = url;
        playerTexture = texture;
    }
    ApplyPicture();
}

void RC_InGame_FishingResult_Record::SetMyImage() {
    StopCoroutine(fetch_);
    const auto profile = GameIoc::ViewModel().GetInstance<MyProfileViewModel>();
    playerTexture = profile ? profile->texturePlayerImage : nullptr;
    ApplyPicture();
}

void RC_InGame_FishingResult_Record::ApplyPicture() {
    Bind();
    auto* image = playerImage.get();
    if (!image) return;
    image->texture = playerTexture;
    image->color = playerTexture ? engine::Color::white() : engine::Color(1, 1, 1, 0);
}

} // namespace Rivercast
