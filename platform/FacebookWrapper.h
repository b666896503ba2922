#pragma once
// The social network's analytics wrapper. An empty shell: no login, product,
// purchase or event operation has an effect, and callbacks are never called.
// It is kept for its many callers.
#include "engine/Component.h"
#include "engine/Texture2D.h"
#include "platform/FacebookEvents.h"

#include <functional>
#include <memory>
#include <string>

namespace Skerry {

class FacebookWrapper : public engine::Component {
public:
    // The profile-picture address of an id: "{0}" is the id.
    inline static std::string profilePictureUrlFormat = "https://graph.facebook.com/{0}/picture?type=large";

    std::string PlayerId;
    std::string PlayerName;
    std::shared_ptr<const engine::Texture2D> PlayerPicture;

    bool IsLoggedIn() const { return false; }
    void Login(std::function<void(bool)>) {}
    std::string GetPlayerImage(int facebookId) const;
    std::string GetMyImage() const;
    void RequestProducts(std::function<void(const FBProducts&)>) {}
    void Purchase(const std::string&, std::function<void(bool)>) {}
    void LogPurchase(const FBPurchaseParam&) {}
    void LogAppEvent(const std::string&, float) {}
    void LogAppEventActive() {}
    template <class Arg>
    void LogEvent(eFacebookEventType, eFacebookEventParam, const Arg&) {}
    template <class Arg>
    void LogEvent(eFacebookEventType, const std::string&, const Arg&) {}
};

} // namespace Skerry
