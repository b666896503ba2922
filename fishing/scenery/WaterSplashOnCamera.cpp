/*
 * Sends the main camera's picture into a texture and puts that texture on a quad with a splash
 * material for a limited time. ActiveSplash builds everything and schedules DestroySplash by name,
 * while Update drives the shader's timer in between. The flag isActive ties the three together: it
 * blocks a second start, lets Update run and lets the teardown happen once. The resources have to
 * be registered before the first splash, or the panel falls back to a bare material.
 */
#include "fishing/scenery/WaterSplashOnCamera.h"

#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/motion/Camera.h"
#include "engine/motion/MaterialLibrary.h"
#include "engine/motion/Mesh.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/motion/RenderTexture.h"
#include "framework/QX_App.h"
#include "framework/QX_Define.h"
#include "framework/screens/QX_UiManager.h"

// Invoke finds the method by this text, so it must match the string used in ActiveSplash.
WaterSplashOnCamera::WaterSplashOnCamera() { RegisterMethod("DestroySplash", &WaterSplashOnCamera::DestroySplash); }

void WaterSplashOnCamera::RegisterResources() {
    // Content that already loads is kept; the entries made here only fill gaps. The stand-by
    // texture is a single opaque white pixel.
    if (!engine::MaterialLibrary::Load(kSplashMaterialPath)) {
        engine::Material material;
        material.name = "waterSplashMat";
        engine::MaterialLibrary::Register(kSplashMaterialPath, std::move(material));
    }
    if (!engine::Resources::Load<engine::Texture2D>(kSplashTexturePath)) {
        engine::Texture2D texture;
        texture.name = "waterSplashEffect";
        texture.width = 1;
        texture.height = 1;
        texture.rgba = {255, 255, 255, 255};
        engine::Resources::RegisterImage(kSplashTexturePath, std::move(texture));
    }
}

void WaterSplashOnCamera::ActiveSplash() {
    // A call during a running splash is ignored and does not lengthen it.
    if (isActive) return;
    OnCreateSplash();
    isActive = true;
    Invoke("DestroySplash", static_cast<float>(duringTime));
}

void WaterSplashOnCamera::OnCreateSplash() {
    engine::Camera* camera = engine::Camera::main();
    // Without a main camera no texture or panel is made, yet ActiveSplash still sets isActive.
    // Update and DestroySplash therefore test their references before using them.
    if (!camera) return;
    camera->fieldOfView = static_cast<float>(cameraFov);
    int width = 0;
    int height = 0;
    if (Skerry::QX_App::IsBigScreenHeight()) {
        width = static_cast<int>(Skerry::QX_Define::DEFAULT_RESOLUTION_WIDTH);
        height = static_cast<int>(Skerry::QX_Define::DEFAULT_RESOLUTION_HEIGHT);
    } else {
        const engine::Vector2 size = Skerry::QX_UiManager::Instance()->GetScreenFullSize();
        width = static_cast<int>(size.x);
        height = static_cast<int>(size.y);
    }
    if (width <= 0 || height <= 0) {
        // No screen-widget root to measure (or an empty one): a texture of no
        // pixels would leave the camera drawing nowhere, so the design size.
        engine::Log::Warning("WaterSplashOnCamera: the screen's size is unknown; the splash takes 720 x 1280");
        width = static_cast<int>(Skerry::QX_Define::DEFAULT_RESOLUTION_WIDTH);
        height = static_cast<int>(Skerry::QX_Define::DEFAULT_RESOLUTION_HEIGHT);
    }
    renderTexture_ = std::make_shared<engine::RenderTexture>(width, height, 24, engine::RenderTextureFormat::ARGB32,
                                                             engine::RenderTextureReadWrite::Default);
    renderTexture_->name = "WaterSplashCamera";
    renderTexture_->useMipMap = false;
    renderTexture_->filterMode = engine::FilterMode::Bilinear;
    renderTexture_->anisoLevel = 0;
    camera->targetTexture = renderTexture_;

    // The panel, on the splash layer at the scene's origin, as large as the texture.
    engine::GameObject* panel = engine::GameObject::Create(panelWorldObjectName);
    int layer = engine::LayerMask::NameToLayer(layerName);
    // A negative index means the name is not known yet. The slot is claimed only while it has no
    // name, so a layer in use elsewhere is not renamed.
    if (layer < 0 && engine::LayerMask::LayerToName(kSplashLayer).empty()) {
        engine::LayerMask::SetLayerName(kSplashLayer, layerName);
        layer = kSplashLayer;
    }
    if (layer >= 0) panel->SetLayer(layer);
    else engine::Log::Warning("WaterSplashOnCamera: no layer is free for " + layerName + ": the panel stays on the default one");
    panel->transform().SetPosition(engine::Vector3());
    // The mesh is one unit wide and high, so the scale is the size itself: 720 x 1280 puts the
    // corners at 360 and 640 units from the centre.
    panel->transform().SetLocalScale(engine::Vector3(static_cast<float>(width), static_cast<float>(height), 1.0f));
    panel->AddComponent<engine::MeshFilter>()->mesh = CreateMesh();
    auto* renderer = panel->AddComponent<engine::MeshRenderer>();
    auto material = engine::MaterialLibrary::Load(pathSplashMat);
    if (!material) {
        // Required content: without it the panel shows the camera's picture plainly.
        engine::Log::Error("WaterSplashOnCamera: the material " + pathSplashMat + " is not in the resources");
        material = std::make_shared<engine::Material>();
    }
    material->shader = pathSplashShader;
    // The shader gets the camera's picture and the water image as separate inputs. The material
    // shares ownership of the render texture.
    material->SetTexture("_MainTex", renderTexture_);
    material->SetTexture("_Water", engine::Resources::Load<engine::Texture2D>(pathSplashTexture));
    renderer->materials.push_back(std::move(material));
    // Kept for later: DestroySplash removes the panel, and Update reaches the material through the
    // renderer.
    panelWorldObject = panel;
    splashRenderer = renderer;
}

std::shared_ptr<engine::Mesh> WaterSplashOnCamera::CreateMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "WaterSplashQuad";
    mesh->vertices = {{0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {-0.5f, -0.5f, 0.0f}};
    mesh->uv = {{1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}};
    // Corners run top right, bottom right, top left, bottom left. Both triangles share the edge
    // 1-2 and wind the same way, which the normals computed next depend on; turning one round
    // would make it face backwards.
    mesh->triangles = {0, 1, 2, 2, 1, 3};
    mesh->RecalculateNormals();
    return mesh;
}

void WaterSplashOnCamera::Update() {
    if (!isActive) return;
    waitTimer += engine::Time::deltaTime();
    // The shader's timer stands still until the wait is over. After that it moves at a tenth of
    // real speed, so one second adds 0.1.
    if (waitTimer < kWaitBeforeTimer) return;
    splashTimer += engine::Time::deltaTime() / 10.0f;
    if (auto* renderer = splashRenderer.get())
        if (engine::Material* material = renderer->material()) material->SetFloat("_Timer", splashTimer);
}

void WaterSplashOnCamera::DestroySplash() {
    // Makes a repeated call do nothing, for instance when the scheduled one arrives after a direct
    // one.
    if (!isActive) return;
    isActive = false;
    // The camera returns to its normal target before the texture is let go, so it does not go on
    // drawing into a texture that nothing displays.
    if (engine::Camera* camera = engine::Camera::main()) camera->targetTexture.reset();
    renderTexture_.reset();
    splashTimer = 0.0f;
    waitTimer = 0.0f; // the next splash waits too
    // Removing the panel and clearing both references lets the next splash build its own from
    // scratch.
    if (panelWorldObject) engine::DestroyImmediate(panelWorldObject.get());
    panelWorldObject.reset();
    splashRenderer.reset();
}
