#pragma once
// Holds no members; kept as a named home for shared type declarations.

namespace game {

class Types {};

}  // namespace game
