#pragma once
// Built-in resources by path ("Blueprints/Scene/QX_App", "Data/tb_Fish"), as
// the application ships them:
//   TextAsset       registered in code, else read from the content folder:
//                   <folder>/<path> with the first existing extension of
//                   .txt .bytes .json .csv .xml (or the path as given).
//   ObjectTemplate  registered in code (path -> builder).
//   Texture2D       registered in code.
// A path with an empty, "." or ".." segment, a backslash or a leading "/" is
// refused (nothing outside the content folder is ever read). A missing or
// refused path loads as null; Require throws std::out_of_range instead.
// Registrations and the content folder are part of the world: Engine::Reset
// clears the registrations; the content folder is kept.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/ObjectTemplate.h"
#include "engine/TextAsset.h"
#include "engine/Texture2D.h"

namespace engine {

template <class T>
class ResourceRequest final : public AsyncOperation {
public:
    bool isDone() const override { return done_; }
    // The loaded resource once done (null when missing).
    const std::shared_ptr<const T>& asset() const { return asset_; }

    void Complete(std::shared_ptr<const T> asset) {
        asset_ = std::move(asset);
        done_ = true;
    }

private:
    std::shared_ptr<const T> asset_;
    bool done_ = false;
};

class Resources {
public:
    static void SetContentFolder(std::filesystem::path folder);
    static const std::filesystem::path& contentFolder();

    static void RegisterText(const std::string& path, std::string text);
    static void RegisterTemplate(const std::string& path, ObjectTemplate::Builder builder);
    static void RegisterImage(const std::string& path, Texture2D image);

    // T is TextAsset, ObjectTemplate or Texture2D.
    template <class T>
    static std::shared_ptr<const T> Load(const std::string& path);

    template <class T>
    static std::shared_ptr<const T> Require(const std::string& path) {
        auto found = Load<T>(path);
        if (!found) throw std::out_of_range("missing resource: " + path);
        return found;
    }

    // Done in the next frame's input stage, with the result of Load.
    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(const std::string& path);
};

template <>
std::shared_ptr<const TextAsset> Resources::Load<TextAsset>(const std::string& path);
template <>
std::shared_ptr<const ObjectTemplate> Resources::Load<ObjectTemplate>(const std::string& path);
template <>
std::shared_ptr<const Texture2D> Resources::Load<Texture2D>(const std::string& path);
extern template std::shared_ptr<ResourceRequest<TextAsset>> Resources::LoadAsync<TextAsset>(const std::string&);
extern template std::shared_ptr<ResourceRequest<ObjectTemplate>> Resources::LoadAsync<ObjectTemplate>(
    const std::string&);
extern template std::shared_ptr<ResourceRequest<Texture2D>> Resources::LoadAsync<Texture2D>(const std::string&);

} // namespace engine
