#pragma once
// One mail of a mailbox sheet: sender, message, the gift's icon, name and
// amount, the time left until it expires and its receive button. Rows come
// from the sheet's pool and are reused, so a row sets every part it shows
// for each mail, and hides what a mail does not use (the sender picture of a
// named sender, the item background of a currency, the icon and background
// of an item without a table row).
//
// The time left counts down per physics step from the server clock read
// when the mail was set.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "events/MailData.h"

namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
} // namespace engine
class AtlasImage;

class MailItemScrollItemViewController : public engine::Component {
public:
    using AfterReceive = std::function<void(MailItemScrollItemViewController&, const MailDataInfo&)>;

    engine::Ref<engine::GameObject> background0, background1;
    engine::Ref<engine::Text> senderName;
    engine::Ref<engine::RawImage> senderPicture;
    engine::Ref<engine::Text> sendDate; // never filled
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> expireText;
    engine::Ref<AtlasImage> itemIcon;
    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::RawImage> itemBackground;
    engine::Ref<engine::Button> receiveButton;

    void Awake() override;
    void FixedUpdate() override;

    // `afterReceive` runs with the row and its mail when the receive button is tapped.
    void SetMailDataInfo(int rowIndex, const MailDataInfo& mail, AfterReceive afterReceive);
    // The expiry text for remainTime; the receive button is disabled once it is 0 or less.
    void SetExpireTime();

    const MailDataInfo& Mail() const { return _mail; }

    int remainTime = 0;
    float flowTime = 0.0f;
    std::string lastExpireText;

private:
    void FindWidgets();

    MailDataInfo _mail;
    bool _found = false;
};
