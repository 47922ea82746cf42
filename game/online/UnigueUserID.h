#pragma once
// The identity an account-bound cloud request carries: the user name (lower case, sent as
// "userid"), the password hash (sent as "pw") and the product id (sent as "prodId"). Made once per
// login or sign-up; never changed.

#include <string>

namespace game {

class UnigueUserID {
public:
    // The user name is turned to lower case (ASCII letters; other characters stay as typed).
    UnigueUserID(std::string inUserName, std::string inPasswordHash, std::string inProductID);

    const std::string& userName() const { return m_userName; }
    const std::string& passwordHash() const { return m_passwordHash; }
    const std::string& productID() const { return m_productID; }

private:
    std::string m_userName;
    std::string m_passwordHash;
    std::string m_productID;
};

}  // namespace game
