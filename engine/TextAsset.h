#pragma once
// A text (or binary) resource: the file's bytes as they are.
#include <string>
#include <utility>

namespace engine {

class TextAsset {
public:
    TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}
    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }
    const std::string& bytes() const { return text_; }

private:
    std::string name_;
    std::string text_;
};

} // namespace engine
