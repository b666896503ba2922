#pragma once
// Water splashed on the fishing camera for five seconds: the camera draws
// into a texture that a full-screen panel shows through the splash material,
// whose "_Timer" runs at 0.1 a second. A splash asked for while one runs is
// ignored (and does not last longer). Every splash waits 0.7 s before its
// timer runs. The panel is drawn on its own layer (`layerName`), named on
// the first splash when the game has not named it.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
struct Mesh;
struct RenderTexture;
} // namespace engine

class WaterSplashOnCamera : public engine::Component {
public:
    static constexpr const char* kSplashTexturePath = "Blueprints/Object/WaterSplashOnCamera/waterSplashEffect";
    static constexpr const char* kSplashMaterialPath = "Blueprints/Object/WaterSplashOnCamera/waterSplashMat";
    static constexpr int duringTime = 5;
    static constexpr int cameraFov = 60;
    static constexpr float kWaitBeforeTimer = 0.7f;
    // The layer the splash's name is given when no layer has it yet.
    static constexpr int kSplashLayer = 10;

    std::string panelWorldObjectName = "WaterSplashPanel";
    std::string layerName = "WaterSplash";
    std::string pathSplashTexture = kSplashTexturePath;
    std::string pathSplashMat = kSplashMaterialPath;
    std::string pathSplashShader = "Custom/waterscreen1";

    engine::Ref<engine::GameObject> panelWorldObject;
    engine::Ref<engine::MeshRenderer> splashRenderer;
    float splashTimer = 0.0f;
    float waitTimer = 0.0f;
    bool isActive = false;

    WaterSplashOnCamera();

    // The splash's material and texture as the content ships them.
    static void RegisterResources();

    void Update() override;

    void ActiveSplash();
    void OnCreateSplash();
    static std::shared_ptr<engine::Mesh> CreateMesh();
    void DestroySplash();

    // The texture the camera draws into while a splash runs.
    const std::shared_ptr<engine::RenderTexture>& renderTexture() const { return renderTexture_; }

private:
    std::shared_ptr<engine::RenderTexture> renderTexture_;
};
