#pragma once
// A prefab: an object tree read from "data/Resources/<path>.json" (the object form of
// SceneDocument.h, one root object), parsed and validated once when loaded, instantiable any number
// of times with engine::Instantiate.

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/Resource.h"
#include "engine/data/SceneDocument.h"

namespace engine {

class Prefab final : public Resource {
public:
    explicit Prefab(std::unique_ptr<SceneDocument> document) : m_document(std::move(document)) {}

    // Parses and validates; logs the error (naming `sourceName`) and returns null on bad data.
    static std::shared_ptr<Prefab> FromText(std::string_view text, std::string_view sourceName);

    const SceneDocument& Document() const { return *m_document; }

private:
    std::unique_ptr<SceneDocument> m_document;
};

}  // namespace engine
