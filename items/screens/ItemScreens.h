#pragma once
// The view templates of the item screens.
namespace ItemScreens {
void RegisterTemplates();
}
