#include "framework/QX_AppLanguage.h"

#include "framework/QX_Define.h"
#include "framework/QX_Enum.h"
#include "framework/QX_PlayerPrefs.h"

namespace Skerry {

int QX_AppLanguage::LoadLanguage() {
    const int index = QX_PlayerPrefs::GetInt(QX_Define::KEY_SETTING_LANGUAGE, -1);
    if (index < 0 || index >= static_cast<int>(QX_Enum::eLanguage::MAX)) return -1;
    return index;
}

void QX_AppLanguage::SaveLanguage(int index) { QX_PlayerPrefs::SetInt(QX_Define::KEY_SETTING_LANGUAGE, index); }

} // namespace Skerry
