#pragma once
// A text or binary file from data/Resources, whole: "<path>.txt" or "<path>.bytes".

#include <string>

#include "engine/data/Resource.h"

namespace engine {

class TextAsset final : public Resource {
public:
    explicit TextAsset(std::string text) : m_text(std::move(text)) {}
    // The file's bytes as they are (no newline or encoding conversion).
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

}  // namespace engine
