// The cloud client's commands: one command object per operation, its fields in the order the
// service reads them, sent as a post (changes data) or a query (only reads).
#include <string>

#include "game/core/JsonText.h"
#include "game/online/CloudServices.h"
#include "game/online/SecretHash.h"

namespace game {
namespace {

using Arg = CloudServices::Arg;

std::string DecimalText(int64_t value) {
    std::string out;
    JsonText::AppendInt(out, value);
    return out;
}

// A command object: "cmd" first, then the fields as given.
std::string Command(std::string_view cmd, std::initializer_list<std::pair<std::string_view, Arg>> fields) {
    CloudServices::ParamsFormatter formatter;
    formatter.AddField(CloudServices::PARAM_ID_CMD, cmd);
    for (const auto& [id, value] : fields) formatter.AddField(id, value);
    return formatter.ToString();
}

std::string UserExistsCommand(Arg userId, Arg productId, Arg password) {
    return Command(CloudServices::CMD_ID_USER_EXISTS,
                   {{CloudServices::PARAM_ID_USERID, userId}, {CloudServices::PARAM_ID_PASSWORD, password}, {CloudServices::PARAM_ID_PRODUCT_ID, productId}});
}

std::string CreateUserCommand(std::string_view userId, std::string_view passwordHash) {
    const std::string code = DecimalText(SecretHash::Hash(passwordHash));
    return Command(CloudServices::CMD_ID_CREATE_USER,
                   {{CloudServices::PARAM_ID_USERID, userId}, {CloudServices::PARAM_ID_PASSWORD, passwordHash}, {CloudServices::PARAM_ID_PARAM, code}});
}

std::string AddUserProductCommand(std::string_view userId, std::string_view productId, std::string_view passwordHash) {
    return Command(CloudServices::CMD_ID_ADD_USR_PRODUCT_DATA, {{CloudServices::PARAM_ID_USERID, userId},
                                                                {CloudServices::PARAM_ID_PRODUCT_ID, productId},
                                                                {CloudServices::PARAM_ID_PASSWORD, passwordHash}});
}

}  // namespace

bool CloudServices::IsFailureCode(std::string_view reply) {
    return reply == RESP_INVALID_USERID || reply == RESP_INVALID_REQUEST || reply == RESP_INVALID_PARAMS || reply == RESP_GENERAL_ERROR ||
           reply == RESP_DB_ERROR;
}

std::string CloudServices::FormatItemList(std::span<const S_ModItemInfo> items) {
    std::string text = "[";
    for (const S_ModItemInfo& item : items) {
        if (text.size() > 1) text.push_back(',');
        ParamsFormatter entry;
        const std::string id = DecimalText(item.m_GUID);
        entry.AddField(PARAM_ID_GUID, id);
        entry.AddField(PARAM_ID_KEY, item.m_Key);
        entry.AddField(PARAM_ID_VAL, item.m_Val);
        text += entry.ToString();
    }
    text.push_back(']');
    return text;
}

CloudServices::AsyncOpResultPtr CloudServices::UserExists(Arg userId, Arg productId, Arg password, AsyncOpResDelegate listener) {
    return QueryCommand(UserExistsCommand(userId, productId, password), std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::UserNameExists(Arg userId, AsyncOpResDelegate listener) {
    return UserExists(userId, "", "", std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::CreateUser(std::string uniqueUserID, std::string productID, std::string passwordHash,
                                                          AsyncOpResDelegate listener) {
    auto result = std::make_shared<AsyncOpResult>(std::move(listener));
    if (RefuseUnconfigured(result)) return result;
    StartRequest(CreateUserRoutine(std::move(uniqueUserID), std::move(productID), std::move(passwordHash), result), result, "CreateUser");
    return result;
}

engine::Routine CloudServices::CreateUserRoutine(std::string uniqueUserID, std::string productID, std::string passwordHash, AsyncOpResultPtr result) {
    // The steps share one private result, so a step that fails in transport leaves the reply of the
    // step before. (The command texts are made outside the awaits: brace lists inside a suspended
    // expression do not compile.)
    auto step = std::make_shared<AsyncOpResult>();
    std::string json = UserExistsCommand(uniqueUserID, productID, passwordHash);
    co_await CreateUserStep(std::move(json), false, step);
    bool created = false;
    if (step->m_Res && step->m_ResultDesc == RESP_NOT_FOUND) {
        json = CreateUserCommand(uniqueUserID, passwordHash);
        co_await CreateUserStep(std::move(json), true, step);
        created = step->m_Res && (step->m_ResultDesc == RESP_OK || step->m_ResultDesc == RESP_ALREADY_PROCESSED);
    } else if (step->m_Res && step->m_ResultDesc == RESP_OK) {
        step->m_Res = false;  // the name is taken
    }
    if (created) {
        json = AddUserProductCommand(uniqueUserID, productID, passwordHash);
        co_await CreateUserStep(std::move(json), true, step);
    }
    result->m_Res = step->m_Res;
    result->m_ResultDesc = step->m_ResultDesc;
    result->Finished();
}

engine::Routine CloudServices::CreateUserStep(std::string json, bool post, AsyncOpResultPtr step) {
    auto op = std::make_shared<AsyncOpResult>();
    if (post)
        co_await ProcessWebRequest(CreateWWWForm(json, false), op, m_NumRetries);
    else
        co_await ProcessGetWebRequest(m_ServiceURL + "?param=" + EncodeURLParam(json), op);
    step->m_Res = op->m_Res;
    if (op->m_Res) step->m_ResultDesc = op->m_ResultDesc;
}

CloudServices::AsyncOpResultPtr CloudServices::ValidateUserAccount(Arg userId, Arg productId, Arg password, AsyncOpResDelegate listener) {
    return PostCommand(Command(CMD_ID_VALIDATE_USER_ACCOUNT, {{PARAM_ID_USERID, userId}, {PARAM_ID_PASSWORD, password}, {PARAM_ID_PRODUCT_ID, productId}}),
                       std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::UserSetData(Arg userId, Arg key, Arg val, Arg passwordHash, AsyncOpResDelegate listener) {
    return PostCommand(
        Command(CMD_ID_SET_USER_DATA, {{PARAM_ID_DATA, val}, {PARAM_ID_PARAM, key}, {PARAM_ID_USERID, userId}, {PARAM_ID_PASSWORD, passwordHash}}),
        std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::UserGetData(Arg userId, Arg key, Arg passwordHash, AsyncOpResDelegate listener) {
    return QueryCommand(Command(CMD_ID_GET_USER_DATA, {{PARAM_ID_PARAM, key}, {PARAM_ID_USERID, userId}, {PARAM_ID_PASSWORD, passwordHash}}),
                        std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::UserSetPerProductData(Arg userId, Arg productId, Arg key, Arg val, Arg passwordHash,
                                                                     AsyncOpResDelegate listener) {
    return PostCommand(Command(CMD_ID_USER_SET_PER_PRODUCT_DATA, {{PARAM_ID_USERID, userId},
                                                                  {PARAM_ID_PRODUCT_ID, productId},
                                                                  {PARAM_ID_PARAM, key},
                                                                  {PARAM_ID_DATA, val},
                                                                  {PARAM_ID_PASSWORD, passwordHash}}),
                       std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::UserGetPerProductData(Arg userId, Arg productId, Arg key, Arg passwordHash, AsyncOpResDelegate listener) {
    return QueryCommand(Command(CMD_ID_USER_GET_PER_PRODUCT_DATA,
                                {{PARAM_ID_USERID, userId}, {PARAM_ID_PRODUCT_ID, productId}, {PARAM_ID_PARAM, key}, {PARAM_ID_PASSWORD, passwordHash}}),
                        std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::UserSetPerProductDataSection(Arg userId, Arg productId, Arg key, Arg sectionId, Arg val, Arg passwordHash,
                                                                            AsyncOpResDelegate listener) {
    return PostCommand(Command(CMD_ID_SET_DATA_SECTION, {{PARAM_ID_PRODUCT_ID, productId},
                                                         {PARAM_ID_PARAM, key},
                                                         {PARAM_ID_PARAM2, sectionId},
                                                         {PARAM_ID_DATA, val},
                                                         {PARAM_ID_PASSWORD, passwordHash},
                                                         {PARAM_ID_USERID, userId}}),
                       std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::UserUpdatePerProductDataSection(Arg userId, Arg productId, Arg key, Arg sectionId, Arg val,
                                                                               Arg passwordHash, AsyncOpResDelegate listener) {
    return PostCommand(Command(CMD_ID_UPDATE_DATA_SECTION, {{PARAM_ID_PRODUCT_ID, productId},
                                                            {PARAM_ID_PARAM, key},
                                                            {PARAM_ID_PARAM2, sectionId},
                                                            {PARAM_ID_DATA, val},
                                                            {PARAM_ID_PASSWORD, passwordHash},
                                                            {PARAM_ID_USERID, userId}}),
                       std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::FetchInboxMessages(Arg userId, Arg productId, Arg passwordHash, int startMsgIdx,
                                                                  AsyncOpResDelegate listener) {
    const std::string start = DecimalText(startMsgIdx);
    return QueryCommand(Command(CMD_ID_PICKUP_INBOX_MESSAGES,
                                {{PARAM_ID_PASSWORD, passwordHash}, {PARAM_ID_PARAM, start}, {PARAM_ID_USERID, userId}, {PARAM_ID_PRODUCT_ID, productId}}),
                        std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::FetchProductInboxMessages(Arg productId, Arg passwordHash, int startMsgIdx, AsyncOpResDelegate listener) {
    return FetchInboxMessages("", productId, passwordHash, startMsgIdx, std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::InboxAddMsg(Arg userId, Arg targetUserId, Arg productId, Arg msg, Arg passwordHash,
                                                           AsyncOpResDelegate listener) {
    return PostCommand(Command(CMD_ID_INBOX_ADD_MSG, {{PARAM_ID_PASSWORD, passwordHash},
                                                      {PARAM_ID_PARAM2, msg},
                                                      {PARAM_ID_USERID, userId},
                                                      {PARAM_ID_PARAM, targetUserId},
                                                      {PARAM_ID_PRODUCT_ID, productId}}),
                       std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::ProductInboxAddMsg(Arg productId, Arg msg, Arg passwordHash, AsyncOpResDelegate listener) {
    return InboxAddMsg("", "", productId, msg, passwordHash, std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::InboxRemoveMessages(Arg userId, Arg productId, int lastMessageIdx, Arg passwordHash,
                                                                   AsyncOpResDelegate listener) {
    const std::string last = DecimalText(lastMessageIdx);
    return PostCommand(Command(CMD_ID_INBOX_REMOVE_MESSAGES,
                               {{PARAM_ID_PASSWORD, passwordHash}, {PARAM_ID_PARAM, last}, {PARAM_ID_USERID, userId}, {PARAM_ID_PRODUCT_ID, productId}}),
                       std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::ProductInboxRemoveMessages(Arg productId, int lastMessageIdx, Arg passwordHash,
                                                                          AsyncOpResDelegate listener) {
    return InboxRemoveMessages("", productId, lastMessageIdx, passwordHash, std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::QueryFriendsInfo(Arg userId, Arg productId, Arg friendsListJSON, Arg passwordHash,
                                                                AsyncOpResDelegate listener) {
    return QueryCommand(
        Command(CMD_ID_QUERY_FRIENDS_INFO,
                {{PARAM_ID_USERID, userId}, {PARAM_ID_PRODUCT_ID, productId}, {PARAM_ID_PARAM, friendsListJSON}, {PARAM_ID_PASSWORD, passwordHash}}),
        std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::RequestAddFriend(Arg userId, Arg friendUserId, Arg infoMessage, Arg passwordHash,
                                                                AsyncOpResDelegate listener) {
    return PostCommand(Command(CMD_ID_REQUEST_ADD_FRIEND,
                               {{PARAM_ID_PARAM, friendUserId}, {PARAM_ID_PARAM2, infoMessage}, {PARAM_ID_PASSWORD, passwordHash}, {PARAM_ID_USERID, userId}}),
                       std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::RequestResetPassword(std::string_view userId, Arg msgBody, Arg msgSubject, AsyncOpResDelegate listener) {
    const std::array<uint8_t, 20> digest = CalcSHA1Hash(userId);
    const std::string code = DecimalText(SecretHash::Hash(engine::Crypto::Base64Encode(digest)));
    return PostCommand(Command(CMD_ID_REQUEST_RESET_PASSWORD,
                               {{PARAM_ID_USERID, userId}, {PARAM_ID_PARAM, code}, {PARAM_ID_PARAM2, msgBody}, {PARAM_ID_DATA, msgSubject}}),
                       std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::ProductGetParam(Arg productID, Arg paramId, Arg passwordHash, AsyncOpResDelegate listener) {
    return QueryCommand(Command(CMD_ID_GET_PRODUCT_DATA, {{PARAM_ID_PRODUCT_ID, productID}, {PARAM_ID_PARAM, paramId}, {PARAM_ID_PASSWORD, passwordHash}}),
                        std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::ProductSetParam(Arg productID, Arg paramId, Arg paramVal, Arg passwordHash, AsyncOpResDelegate listener) {
    return PostCommand(Command(CMD_ID_SET_PRODUCT_DATA,
                               {{PARAM_ID_PRODUCT_ID, productID}, {PARAM_ID_PARAM, paramId}, {PARAM_ID_DATA, paramVal}, {PARAM_ID_PASSWORD, passwordHash}}),
                       std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::CreateProduct(Arg productID, Arg passwordHash, AsyncOpResDelegate listener) {
    return PostCommand(Command(CMD_ID_CREATE_PRODUCT, {{PARAM_ID_PRODUCT_ID, productID}, {PARAM_ID_PASSWORD, passwordHash}}), std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::BuyItem(Arg userId, Arg productId, Arg itemID, Arg passwordHash, AsyncOpResDelegate listener) {
    return PostCommand(Command(CMD_ID_BUY_BUILTIN_ITEM,
                               {{PARAM_ID_PRODUCT_ID, productId}, {PARAM_ID_DATA, itemID}, {PARAM_ID_PASSWORD, passwordHash}, {PARAM_ID_USERID, userId}}),
                       std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::EquipItem(Arg userId, Arg productId, Arg itemID, int teamIdx, int slotIdx, Arg passwordHash,
                                                         AsyncOpResDelegate listener) {
    const std::string team = DecimalText(teamIdx), slot = DecimalText(slotIdx);
    return PostCommand(Command(CMD_ID_EQUIP_ITEM, {{PARAM_ID_PRODUCT_ID, productId},
                                                   {PARAM_ID_DATA, itemID},
                                                   {PARAM_ID_PARAM, team},
                                                   {PARAM_ID_PARAM2, slot},
                                                   {PARAM_ID_PASSWORD, passwordHash},
                                                   {PARAM_ID_USERID, userId}}),
                       std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::UnEquipItem(Arg userId, Arg productId, Arg itemID, int teamIdx, int slotIdx, Arg passwordHash,
                                                           AsyncOpResDelegate listener) {
    const std::string team = DecimalText(teamIdx), slot = DecimalText(slotIdx);
    return PostCommand(Command(CMD_ID_UNEQUIP_ITEM, {{PARAM_ID_PRODUCT_ID, productId},
                                                     {PARAM_ID_DATA, itemID},
                                                     {PARAM_ID_PARAM, team},
                                                     {PARAM_ID_PARAM2, slot},
                                                     {PARAM_ID_PASSWORD, passwordHash},
                                                     {PARAM_ID_USERID, userId}}),
                       std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::ModifyItems(Arg userId, Arg productId, std::span<const S_ModItemInfo> items, Arg passwordHash,
                                                           AsyncOpResDelegate listener) {
    const std::string list = FormatItemList(items);
    return PostCommand(Command(CMD_ID_MODIFY_ITEM,
                               {{PARAM_ID_PRODUCT_ID, productId}, {PARAM_ID_DATA, list}, {PARAM_ID_PASSWORD, passwordHash}, {PARAM_ID_USERID, userId}}),
                       std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::ModifyItem(Arg userId, Arg productId, int32_t itemID, Arg key, Arg val, Arg passwordHash,
                                                          AsyncOpResDelegate listener) {
    const S_ModItemInfo item(itemID, std::string(key.value_or("")), std::string(val.value_or("")));
    return ModifyItems(userId, productId, std::span<const S_ModItemInfo>(&item, 1), passwordHash, std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::GetVornData(Arg userid, Arg productID, Arg passwordHash, AsyncOpResDelegate listener) {
    return QueryCommand(Command(CMD_ID_GET_VORN_DATA, {{PARAM_ID_USERID, userid}, {PARAM_ID_PRODUCT_ID, productID}, {PARAM_ID_PASSWORD, passwordHash}}),
                        std::move(listener));
}

CloudServices::AsyncOpResultPtr CloudServices::GetVornPassword(Arg userid, Arg productID, Arg passwordHash, AsyncOpResDelegate listener) {
    return QueryCommand(Command(CMD_ID_GET_VORN_PASSWORD, {{PARAM_ID_USERID, userid}, {PARAM_ID_PRODUCT_ID, productID}, {PARAM_ID_PASSWORD, passwordHash}}),
                        std::move(listener));
}

}  // namespace game
