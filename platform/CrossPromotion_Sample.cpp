/*
 * Passes the test buttons on to the shared cross promotion, and copies its current texture onto a
 * raw image in the scene.
 */
#include "platform/CrossPromotion_Sample.h"

#include "engine/GameObject.h"
#include "engine/ui/RawImage.h"
#include "platform/QX_CrossPromotion.h"

namespace Skerry {

void CrossPromotion_Sample::Init() { QX_CrossPromotion::Instance()->Init(QX_Enum::eCrossPromotionType::Zantrel); }

void CrossPromotion_Sample::Sample_Texture() {
    engine::GameObject* target = engine::GameObject::Find("CrossImg");
    if (!target) return;
    // A missing object or one without a raw image leaves the scene unchanged. The texture is read
    // at the press, so a later download needs another press.
    if (auto* image = target->GetComponent<engine::RawImage>()) image->texture = QX_CrossPromotion::Instance()->GetTexture();
}

void CrossPromotion_Sample::DownloadTEst() { QX_CrossPromotion::Instance()->FreeDownLoad(); }

} // namespace Skerry
