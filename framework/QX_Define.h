#pragma once
// Values shared by every part of the client. They are fixed when the class is
// first used; the start-up loading overwrites the inventory values and the
// hook charge time from the data tables (QX_App::SetDefine), and the
// configuration of the build fills the addresses and ids of outside services.
// Nothing else writes them.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Skerry {

class QX_Define {
public:
    // Languages, indexed by QX_Enum::eLanguage: the names given to the
    // localization store, and the names shown in the language popup.
    inline static const std::array<std::string, 8> aLanguage{
        "Korean", "English", "Chinese (Traditional)", "Japanese",
        "French (France)", "German", "Indonesian", "Chinese (Simplified)"};
    inline static const std::array<std::string, 8> aLanguageName{
        "한국어", "English", "繁體字", "日本語", "français", "Deutsch", "Bahasa Indonesia", "简体字"};

    // Preference key names; each is its own value.
    inline static const std::string KEY_SETTING_SOUND = "KEY_SETTING_SOUND";
    inline static const std::string KEY_SETTING_SOUND_BGM = "KEY_SETTING_SOUND_BGM";
    inline static const std::string KEY_SETTING_SOUND_EFFECT = "KEY_SETTING_SOUND_EFFECT";
    inline static const std::string KEY_SETTING_VIBRATION = "KEY_SETTING_VIBRATION";
    inline static const std::string KEY_SETTING_PUSH = "KEY_SETTING_PUSH";
    inline static const std::string KEY_SETTING_LANGUAGE = "KEY_SETTING_LANGUAGE";
    inline static const std::string KEY_SETTING_UNIT_TYPE = "KEY_SETTING_UNIT_TYPE";
    inline static const std::string KEY_AGREE = "KEY_AGREE";
    inline static const std::string KEY_UPDATE_TEXT = "KEY_UPDATE_TEXT";
    inline static const std::string KEY_LAST_PLAY_STAGE_LIST_INDEX = "KEY_LAST_PLAY_STAGE_LIST_INDEX";
    inline static const std::string KEY_PLAYER_SELECT_WATCH_INDEX = "KEY_PLAYER_SELECT_WATCH_INDEX";
    inline static const std::string KEY_SELECT_PARTNER_INDEX = "KEY_SELECT_PARTNER_INDEX";
    // A prefix: followed by a mission index it names that mission's flag.
    inline static const std::string KEY_MISSION_MIDDLE_STORY_INFO = "KEY_MISSION_MIDDLE_STORY_INFO";
    inline static const std::string KEY_FISHING_COUNT_FOR_PREDATION = "KEY_FISHING_COUNT_FOR_PREDATION";
    inline static const std::string KEY_PREDATION_ACTIVE_COUNT = "KEY_PREDATION_ACTIVE_COUNT";
    inline static const std::string NOTIFICATION_SAVE_KEY = "NOTIFICATION_CHECK";
    inline static const std::string NOTIFICATION_KEY = "Notification_key_{0}";

    // Limits and counts.
    static constexpr int PLAYER_NAME_MIN_CHAR = 2;
    static constexpr int PLAYER_NAME_MAX_CHAR = 12;
    static constexpr int PARTNER_NAME_MIN_CHAR = 2;
    static constexpr int PARTNER_NAME_MAX_CHAR = 12;
    // Filled from the inventory-slot table at start-up; absent / 0 before.
    inline static int DEFAULT_INVENTORY_SLOT_COUNT = 0;
    inline static int MAX_INVENTORY_SLOT_COUNT = 0;
    inline static std::optional<std::vector<int>> ADD_INVENTORY_SLOT_COUNT;
    inline static std::optional<std::vector<int>> ADD_INVENTORY_SLOT_COST_INDEX;
    inline static std::optional<std::vector<int>> ADD_INVENTORY_SLOT_COST;
    // Seconds to recharge one hook; filled from the defined-value table.
    inline static int HOOK_CHARGE_TIME = 0;
    static constexpr int OPEN_SLOT_COUNT_FOR_FISH_TANK = 2;
    static constexpr int GRADE_SHOP_REFRESH_MAX = 5;
    static constexpr int SHOW_RANKING_LIST_COUNT = 100;
    static constexpr int REVIEW_LEVEL = 6;
    static constexpr int NEED_PAYMENT_FLAG = 1;
    static constexpr int MAX_PREDATION_ACTIVE_COUNT = 2;
    static constexpr int MIN_MULTI_PLAYER_COUNT = 2;
    static constexpr int MAX_MULTI_PLAYER_COUNT = 2;
    static constexpr int COIN_AMOUNT_FOR_CORAL = 100;
    static constexpr float DEFALUT_CALCULRATE_RATE = 100000.0f;
    static constexpr float DEFALUT_CALCULRATE_RATE_PER = 0.00001f;
    static constexpr float ABILITY_DIVISION_VALUE = 1000.0f;

    // Item and stage indexes.
    static constexpr int TUTORIAL_STAGE_INDEX = 500;
    static constexpr int FIRST_MAP_INDEX = 501;
    static constexpr int DEFAULT_ROD_ITEM_INDEX = 1001;
    static constexpr int DEFAULT_REEL_ITEM_INDEX = 2001;
    static constexpr int DEFAULT_LURE_ITEM_INDEX = 3001;
    static constexpr int DEFAULT_LINE_ITEM_INDEX = 4001;
    static constexpr int PARTNER_ROD_ITEM_INDEX = 5311;
    static constexpr int PARTNER_FISHING_INSTANT_COMPLETION_ITEM_INDEX = 5310;
    static constexpr int FIRST_PARTNER_ITEM_INDEX = 7001;
    static constexpr int MIN_PARTNER_ITEM_TYPE = 31;

    // Characters and animation.
    static constexpr int PLAYER_MESH_TYPE = 101;
    static constexpr int PLAYER_BASE_PARTS_INDEX = 10000;
    static constexpr int PLAYER_HAND_PARTS_TYPE = 1;
    inline static const std::string PARTNER_BLUEPRINT_NAME = "w1_SkeletalMesh_01";
    inline static const std::array<std::string, 7> aAccessoriesBoneName{
        "Head_Dummy", "Neck_Dummy", "Body_Dummy", "L_Hand_Dummy", "R_Hand_Dummy", "L_Foot_Dummy", "R_Foot_Dummy"};
    inline static const std::string NPC_ACTION = "NPC_Action";
    inline static const std::string WEAPON_ACTION = "Weapon_Action";
    inline static const std::string ROD_ACTION = "Rod_Action";
    inline static const std::string PIN_ACTION = "Pin_Action";
    static constexpr int PARTNER_ANIMATION_MIN_SEC = 10;
    static constexpr int PARTNER_ANIMATION_MAX_SEC = 30;
    inline static const std::string QUENNA_GIFT_S_OBJ_START_ANY_TIME = "QUENNA_PresentBox_S_START";
    inline static const std::string QUENNA_GIFT_S_OBJ_FINISH_ANY_TIME = "QUENNA_PresentBox_S_FINISH";
    inline static const std::string QUENNA_GIFT_L_OBJ_START_ANY_TIME = "QUENNA_PresentBox_L_START";
    inline static const std::string QUENNA_GIFT_L_OBJ_FINISH_ANY_TIME = "QUENNA_PresentBox_L_FINISH";
    inline static const std::string LIRABEL_GIFT_S_OBJ_START_ANY_TIME = "LIRABEL_PresentBox_S_START";
    inline static const std::string LIRABEL_GIFT_S_OBJ_FINISH_ANY_TIME = "LIRABEL_PresentBox_S_FINISH";
    inline static const std::string LIRABEL_GIFT_L_OBJ_START_ANY_TIME = "LIRABEL_PresentBox_L_START";
    inline static const std::string LIRABEL_GIFT_L_OBJ_FINISH_ANY_TIME = "LIRABEL_PresentBox_L_FINISH";
    // Text colour by item rarity Normal, Quality, Special, Premium.
    inline static const std::array<std::string, 4> RARITY_COLOR{"#FFFFFF", "#00B0F0", "#FF00FF", "#FFC000"};

    // Fight, cast and camera.
    static constexpr int CAST_PIN_MOVE_SPEED = 100;
    static constexpr float CASTINT_TIME = 3.0f;
    static constexpr float CALCULATE_CASTING_FISH_POS_FOR_DISTANCE = 2.5f;
    static constexpr float MIN_BITING_TIME = 1.0f;
    static constexpr float MAX_BITING_TIME = 4.0f;
    static constexpr int BRAKE_PIN_MOVE_SPEED = 250;
    static constexpr float MAX_FEVER = 1000.0f;
    static constexpr float FINAL_PIN_RESULT_VIEW_TIME = 1.0f;
    static constexpr int CHECK_RUNAWAY_TIME = 10;
    static constexpr int POINT_ZERO = 3;
    static constexpr int POINT_CAMERA_FIGHTING = 15;
    static constexpr float POINT_CASTING = 50.0f;
    static constexpr int POINT_FIRST_LIMIT = 100;
    static constexpr int POINT_LAST_LIMIT = 400;
    static constexpr float TUG_CONTINUE_TIME = 1.3f;
    static constexpr float BRAKE_BUFF_TIME = 3.6f;
    static constexpr float MAX_ROD_ANGLE_FROM_FISH = 5.0f;
    static constexpr float INIT_CAMERA_FOV = 60.0f;
    static constexpr float LANDING_CAMERA_FOV = 70.0f;
    static constexpr float RUNAWAY_START_CAMERA_FOV = 40.0f;
    static constexpr float RUNAWAY_PINMOVE_CAMERA_FOV = 75.0f;
    static constexpr float MAX_FIGHTING_CAMERA_FOV = 70.0f;

    // Screen and files.
    static constexpr float DEFAULT_RESOLUTION_WIDTH = 720.0f;
    static constexpr float DEFAULT_RESOLUTION_HEIGHT = 1280.0f;
    inline static const std::string PLAYER_IMAGE_FILE_NAME = "playerImage.png";
    inline static const std::string newFishPath = "FishAni/New/";
    inline static const std::string newWhalePath = "FishAni/New/Whale/";

    // Outside services. The members without a fixed value are filled by the
    // configuration of the build (empty until then).
    inline static const std::array<std::string, 2> aLeaderBoardID{"leaderBoard1", "leaderBoard2"};
    // Achievement ids by achievement number; entry 0 stands for no achievement.
    inline static std::array<std::string, 28> aPlatformAcievementID{"none"};
    inline static std::string ZANTREL_FACEBOOK_FAN_PAGE;
    inline static std::string ZANTREL_CROSS_PROMOTION_HOST_URL;
    inline static std::string ZANTREL_CROSS_PROMOTION_IOS_URL;
    inline static std::string ZANTREL_CROSS_PROMOTION_AOS_URL;
    inline static std::string ZANTREL_GAMEID;
    inline static const std::string FREE_GAME = "0";
    inline static const std::string CHARGE_GAME = "1";
    static constexpr int ZANTREL_BILLING_SERVER = 1;
    inline static std::string ZANTREL_SERVER_URL;
    inline static std::string ZANTREL_DETAIL_URL_AOS;
    inline static std::string ZANTREL_DETAIL_URL_IOS;
    inline static std::string ZANTREL_SUPPORT_URL_KR;
    inline static std::string ZANTREL_SUPPORT_URL_GL;
    inline static std::string ANDROID_REVIEW;
    inline static std::string IOS_REVIEW;
    inline static std::string NAVER_CAFE;
    inline static std::string AOS_AD_APP_ID;
    inline static std::string AOS_AD_REWARD_ID;
    inline static std::string AOS_AD_NEW_REWARD_ID;
    inline static std::string IOS_AD_APP_ID;
    inline static std::string IOS_AD_REWARD_ID;
    inline static std::string IOS_AD_NEW_REWARD_ID;

private:
    // engine::Statics::ResetAll puts the values the start-up loading writes
    // back to those of a fresh process.
    static bool RegisterReset();
    inline static const bool registeredReset_ = RegisterReset();
};

} // namespace Skerry
