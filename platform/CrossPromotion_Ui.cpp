/*
 * Sizes the promotion panel when it is enabled and removes it again; the back key and the link
 * button both end in the same close, which destroys the whole object.
 */
#include "platform/CrossPromotion_Ui.h"

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "framework/screens/QX_UiManager.h"
#include "platform/QX_CrossPromotion.h"

namespace Skerry {

void CrossPromotion_Ui::OnEnable() {
    QX_UiManager::Instance()->ExtendScreenFullSize(GetComponentInChildren<engine::Image>());
}

void CrossPromotion_Ui::Update() {
    // The platform is tested first, so elsewhere the Escape key is not even read.
    if (engine::Device::platform() == engine::RuntimePlatform::Android && engine::Input::GetKey(engine::KeyCode::Escape))
        Button_CloseObj();
}

void CrossPromotion_Ui::Button_CloseObj() { engine::Destroy(&gameObject()); }

void CrossPromotion_Ui::Button_FreeDownLoadLink() {
    QX_CrossPromotion::Instance()->FreeDownLoad();
    Button_CloseObj();
}

} // namespace Skerry
