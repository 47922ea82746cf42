/*
 * Takes the three strings by value, moves them into the members, then lower-cases the user name in
 * place.
 */
#include "game/online/UnigueUserID.h"

#include <utility>

namespace game {

UnigueUserID::UnigueUserID(std::string inUserName, std::string inPasswordHash, std::string inProductID)
    : m_userName(std::move(inUserName)), m_passwordHash(std::move(inPasswordHash)), m_productID(std::move(inProductID)) {
    for (char& c : m_userName)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

}  // namespace game
