#pragma once
// The view templates of the tutorial's screens, registered with the start-up
// screens (resource registrations belong to the world, so again after every
// engine reset).
namespace TutorialScreens {
void RegisterTemplates();
}
