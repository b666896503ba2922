/*
 * Finds resources by path in the world's registration maps, with the content folder as a fallback
 * for texts only. Each Load checks the path with SafePath before any lookup or file access, and a
 * refused path gives null just as a missing one does. LoadAsync queues the same Load as work for
 * the world.
 */
#include "engine/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

namespace {
std::filesystem::path& ContentFolder() {
    static std::filesystem::path folder;
    return folder;
}

// Only plain relative paths below the content folder.
bool SafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    // Checks one segment per turn. "Data/tb_Fish" passes as "Data" and "tb_Fish"; "a//b" and "a/"
    // fail on an empty segment, while "a..b" is an ordinary name.
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('/', start);
        const std::string segment = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

std::string LastSegment(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Nothing is cached: each call reads the file again and returns a new asset.
std::shared_ptr<const TextAsset> ReadContentFile(const std::string& path) {
    const std::filesystem::path& folder = ContentFolder();
    if (folder.empty()) return nullptr;
    for (const char* ext : {".txt", ".bytes", ".json", ".csv", ".xml", ""}) {
        // The extension is appended, not replaced, so "notes.txt" is tried as "notes.txt.txt"
        // first and as itself last.
        const std::filesystem::path file = folder / (path + ext);
        // With an error code, a file system failure counts as no such file instead of throwing; a
        // file that can't be opened likewise moves on to the next extension.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        return std::make_shared<const TextAsset>(LastSegment(path), text.str());
    }
    return nullptr;
}

template <class T>
std::shared_ptr<const T> Lookup(const std::unordered_map<std::string, std::shared_ptr<const T>>& map,
                                const std::string& path) {
    const auto it = map.find(path);
    return it == map.end() ? nullptr : it->second;
}
} // namespace

std::string ObjectTemplate::name() const { return LastSegment(path_); }

GameObject* Instantiate(const ObjectTemplate& original, Transform* parent) {
    return detail::TheWorld().InstantiateTemplate(original, parent);
}

void Resources::SetContentFolder(std::filesystem::path folder) { ContentFolder() = std::move(folder); }
const std::filesystem::path& Resources::contentFolder() { return ContentFolder(); }

// Registering a path again replaces the map entry, but holders of the earlier asset keep it
// through their shared_ptr.
void Resources::RegisterText(const std::string& path, std::string text) {
    detail::TheWorld().texts[path] = std::make_shared<const TextAsset>(LastSegment(path), std::move(text));
}

void Resources::RegisterTemplate(const std::string& path, ObjectTemplate::Builder builder) {
    detail::TheWorld().templates[path] = std::make_shared<const ObjectTemplate>(path, std::move(builder));
}

void Resources::RegisterImage(const std::string& path, Texture2D image) {
    // An unnamed image registered as "Icons/fish" is named "fish".
    if (image.name.empty()) image.name = LastSegment(path);
    detail::TheWorld().images[path] = std::make_shared<const Texture2D>(std::move(image));
}

template <>
std::shared_ptr<const TextAsset> Resources::Load<TextAsset>(const std::string& path) {
    if (!SafePath(path)) return nullptr;
    if (auto found = Lookup(detail::TheWorld().texts, path)) return found;
    return ReadContentFile(path);
}

template <>
std::shared_ptr<const ObjectTemplate> Resources::Load<ObjectTemplate>(const std::string& path) {
    return SafePath(path) ? Lookup(detail::TheWorld().templates, path) : nullptr;
}

template <>
std::shared_ptr<const Texture2D> Resources::Load<Texture2D>(const std::string& path) {
    return SafePath(path) ? Lookup(detail::TheWorld().images, path) : nullptr;
}

template <class T>
std::shared_ptr<ResourceRequest<T>> Resources::LoadAsync(const std::string& path) {
    auto request = std::make_shared<ResourceRequest<T>>();
    // The work owns the request and its own copy of the path, so the caller may drop both. Load
    // runs when the work does, so a resource registered in the meantime is found.
    detail::TheWorld().asyncWork.push_back([request, path]() -> bool {
        request->Complete(Load<T>(path));
        return true;
    });
    return request;
}

// LoadAsync is defined only in this source file, so each resource type needs its instantiation
// here, matching the extern declarations in the header.
template std::shared_ptr<ResourceRequest<TextAsset>> Resources::LoadAsync<TextAsset>(const std::string&);
template std::shared_ptr<ResourceRequest<ObjectTemplate>> Resources::LoadAsync<ObjectTemplate>(const std::string&);
template std::shared_ptr<ResourceRequest<Texture2D>> Resources::LoadAsync<Texture2D>(const std::string&);

} // namespace engine
