#pragma once
// One record panel of the result page: the record holder of the landed fish
// (or the master cup's leader) above, the player's own record below. It shows
// a country flag, a nickname, the record value with its unit and a profile
// picture fetched from an address or taken from the player's own profile.
//
// Another player's record is outside input: its country code picks the flag
// only when it is two or three ASCII letters, and its picture is fetched
// only over https from a public host, bounded in size and time, without the
// game server's session headers.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "protocol/records/FishRecordFull.h"
#include "protocol/records/Ranking.h"

namespace engine {
class Download;
class RawImage;
class Text;
struct Texture2D;
} // namespace engine

namespace Rivercast {

class RC_InGame_FishingResult_Record : public engine::Component {
public:
    engine::Ref<engine::RawImage> playerImage;
    engine::Ref<engine::RawImage> iconFlag;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> textRankValue;
    engine::Ref<engine::Text> textRankUnit;
    std::shared_ptr<const engine::Texture2D> playerTexture;
    bool existRecord = false;
    std::string playerImageUrl;
    std::string playerNickName;
    std::string playerLang;
    int recordValue = 0;

    void Awake() override;

    void SetData(const Service::Param::FishRecordFull* record);
    void SetDataMasterCup(const Service::Param::Ranking* record);
    void SetRecord();
    void SetPlayerImage(const std::string& imageUrl);
    void SetMyImage();

    // "{0}:{1:D2}:{2:D2}" of the minutes (hours dropped), seconds and
    // milliseconds of a time: 65432 reads 1:05:432.
    static std::string TimeText(int milliseconds);
    // The record value and its unit as the current game mode shows them.
    static std::pair<std::string, std::string> ValueTexts(int recordValue);
    // An address a picture may be fetched from (ProfilePicture's rule).
    static bool IsPictureUrl(std::string_view url);

private:
    // The widgets, found by name once they exist (the panels may wake late,
    // under a view that is shown only later).
    void Bind();
    void ApplyPicture();
    engine::Routine FetchPicture(std::string url);
    engine::RoutineHandle fetch_;
    std::shared_ptr<engine::Download> download_;
};

} // namespace Rivercast
