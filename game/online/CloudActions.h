#pragma once
// The cloud actions of the account, backup, mailbox and friend flows: each starts one operation of
// the cloud client and judges its reply. Replies the service sends in place of a normal one
// ("dberror", "error", "invalidusr", ...) fail the action with the reply as failInfo.

#include <string>

#include "game/online/CloudActionSerial.h"
#include "game/online/DefaultCloudAction.h"

namespace game {

// "userExists" with name and password hash: the account exists and the hash is its. Needs "ok".
class _UserExist : public DefaultCloudAction {
public:
    _UserExist(UnigueUserID userID, float timeOut);

protected:
    CloudServices::AsyncOpResultPtr GetCloudAsyncOp() override;
    void OnSuccess() override;
};

// "validateAccount": the account is valid for this product. Needs "ok".
class _VaidateUserData : public DefaultCloudAction {
public:
    _VaidateUserData(UnigueUserID userID, float timeOut);

protected:
    CloudServices::AsyncOpResultPtr GetCloudAsyncOp() override;
    void OnSuccess() override;
};

// The login check: _UserExist, then _VaidateUserData.
class AuthenticateUser : public CloudActionSerial {
public:
    AuthenticateUser(UnigueUserID userID, float timeOut);
};

// The composite account creation. Needs "ok" or "alreadyproc" from its last step; a taken name
// fails with "ok".
class _CreateNewUser : public DefaultCloudAction {
public:
    _CreateNewUser(UnigueUserID userID, float timeOut);

protected:
    CloudServices::AsyncOpResultPtr GetCloudAsyncOp() override;
    void OnSuccess() override;
};

// "setUsrData": `dataValue` under `dataID` in the account's data. Needs "ok".
class SetUserData : public DefaultCloudAction {
public:
    SetUserData(UnigueUserID userID, std::string dataID, std::string dataValue, float timeOut);
    const std::string dataID;
    const std::string dataValue;

protected:
    CloudServices::AsyncOpResultPtr GetCloudAsyncOp() override;
    void OnSuccess() override;
};

// A new account: _CreateNewUser, then "NickName", "Email" and "IWantNews" ("True"/"False").
class CreateNewQVAccount : public CloudActionSerial {
public:
    CreateNewQVAccount(UnigueUserID userID, std::string nickName, std::string email, bool iWantNews, float timeOut);
    const std::string email;
    const std::string iWantNews;
};

// The free-name check; `userExist` is true after success when the name is taken. Fails on any
// reply other than "ok" or "notfound".
class UserNameAlreadyExist : public DefaultCloudAction {
public:
    UserNameAlreadyExist(std::string userName, float timeOut);
    const std::string userName;  // lower case
    bool userExist = false;

protected:
    CloudServices::AsyncOpResultPtr GetCloudAsyncOp() override;
    void OnSuccess() override;
};

// The password reset mail. Needs "ok".
class ForgotPassword : public DefaultCloudAction {
public:
    ForgotPassword(std::string userName, float timeOut);
    const std::string userName;  // lower case

protected:
    CloudServices::AsyncOpResultPtr GetCloudAsyncOp() override;
    void OnSuccess() override;
};

// "setUsrPerProductData": `dataValue` under `dataID` in the account's data for this product. Needs "ok".
class SetUserProductData : public DefaultCloudAction {
public:
    SetUserProductData(UnigueUserID userID, std::string dataID, std::string dataValue, float timeOut);
    const std::string dataID;
    const std::string dataValue;

protected:
    CloudServices::AsyncOpResultPtr GetCloudAsyncOp() override;
    void OnSuccess() override;
};

// The player record under "_PlayerData". Needs "ok".
class SetPlayerPersistantInfo : public DefaultCloudAction {
public:
    SetPlayerPersistantInfo(UnigueUserID userID, std::string ppInfo, float timeOut);
    const std::string& ppInfo() const { return m_ppInfo; }
    // A newer record to send in place of this one, while it has not started.
    bool ReplaceInfo(std::string ppInfo);

protected:
    CloudServices::AsyncOpResultPtr GetCloudAsyncOp() override;
    void OnSuccess() override;

private:
    std::string m_ppInfo;
};

// "getUsrPerProductData" for `dataID`: the stored value. Fails on "notfound" and failure codes.
class GetUserProductData : public DefaultCloudAction {
public:
    GetUserProductData(UnigueUserID userID, std::string dataID, float timeOut);
    const std::string dataID;

protected:
    CloudServices::AsyncOpResultPtr GetCloudAsyncOp() override;
    void OnSuccess() override;
};

// "getUsrData" for `dataID`. Fails on "notfound" and failure codes.
class GetUserData : public DefaultCloudAction {
public:
    GetUserData(UnigueUserID userID, std::string dataID, float timeOut);
    const std::string dataID;

protected:
    CloudServices::AsyncOpResultPtr GetCloudAsyncOp() override;
    void OnSuccess() override;
};

// "getFriendsInfo" for the names in `friends` (a JSON array). Fails on failure codes.
class QueryFriendsInfo : public DefaultCloudAction {
public:
    QueryFriendsInfo(UnigueUserID userID, std::string friends, float timeOut);
    const std::string friends;

protected:
    CloudServices::AsyncOpResultPtr GetCloudAsyncOp() override;
    void OnSuccess() override;
};

// Posts back a command text the service delivered. Needs "ok".
class SendCloudCommand : public DefaultCloudAction {
public:
    SendCloudCommand(UnigueUserID userID, std::string command, float timeOut);
    const std::string command;

protected:
    CloudServices::AsyncOpResultPtr GetCloudAsyncOp() override;
    void OnSuccess() override;
};

// "fetchInboxMsgs" from index 0; the global inbox sends a null product id. Fails on failure codes.
class GetMessagesFromInbox : public DefaultCloudAction {
public:
    GetMessagesFromInbox(UnigueUserID userID, bool globalInbox, float timeOut);
    const bool globalInbox;

protected:
    CloudServices::AsyncOpResultPtr GetCloudAsyncOp() override;
    void OnSuccess() override;
};

// "inboxRemoveMsgs" up to `lastMsgIndex`. Needs "ok".
class RemoveMessagesFromInbox : public DefaultCloudAction {
public:
    RemoveMessagesFromInbox(UnigueUserID userID, bool globalInbox, int lastMsgIndex, float timeOut);
    const bool globalInbox;
    const int lastMsgIndex;

protected:
    CloudServices::AsyncOpResultPtr GetCloudAsyncOp() override;
    void OnSuccess() override;
};

// "inboxAddMsg" to the recipient's inbox. Needs "ok".
class SendMessage : public DefaultCloudAction {
public:
    SendMessage(UnigueUserID userID, std::string recipient, std::string message, bool globalInbox, float timeOut);
    const std::string recipient;
    const std::string message;
    const bool globalInbox;

protected:
    CloudServices::AsyncOpResultPtr GetCloudAsyncOp() override;
    void OnSuccess() override;
};

// "reqAddFriend" with the recipient and the message text (no product id). Needs "ok".
class SendFriendRequestMessage : public SendMessage {
public:
    SendFriendRequestMessage(UnigueUserID userID, std::string recipient, std::string message, float timeOut);

protected:
    CloudServices::AsyncOpResultPtr GetCloudAsyncOp() override;
};

}  // namespace game
