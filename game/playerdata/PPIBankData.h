#pragma once
// The social pages whose visit was already rewarded (the bank screen), each identifier at most
// once.

#include <string>
#include <vector>

namespace game {

struct PPIBankData {
    std::vector<std::string> FacebookSites;
    std::vector<std::string> TwitterSites;

    friend bool operator==(const PPIBankData&, const PPIBankData&) = default;
};

}  // namespace game
