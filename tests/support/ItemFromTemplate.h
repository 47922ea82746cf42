#pragma once
// An item from its shipped template, as the player's item places or throws it: made active, then
// sent "Init" with where, which way and whose it is.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "game/characters/AgentHuman.h"
#include "game/combat/Item.h"

namespace test {

// How an item's "Init" reaches its template's components: the root's only, or every child's too.
enum class InitTo { Root, Children };

inline engine::SceneObject& PlaceItem(const std::string& path, const engine::Vector3& at, const engine::Vector3& dir,
                                      game::AgentHuman* owner, InitTo to = InitTo::Root) {
    std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(path);
    EXPECT_NE(prefab, nullptr) << path;
    engine::SceneObject& object = engine::Instantiate(*prefab);
    object.SetActiveRecursively(true);
    game::Item::InitData data;
    data.Owner = owner;
    data.Pos = at;
    data.Dir = dir;
    if (to == InitTo::Children) object.BroadcastMessage("Init", data);
    else object.SendMessage("Init", data);
    return object;
}

}  // namespace test
