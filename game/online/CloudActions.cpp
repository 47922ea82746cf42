/*
 * Defines the concrete requests to the cloud service. A simple action supplies two steps:
 * GetCloudAsyncOp issues one client call, and OnSuccess judges the reply, because a request that
 * went through may still carry a refusal. AuthenticateUser and CreateNewQVAccount instead chain
 * such actions in a series, where the first failure stops the rest. Actions that work without an
 * account pass no user ID and carry the user name themselves.
 */
#include "game/online/CloudActions.h"

#include <cctype>

namespace game {
namespace {

using CS = CloudServices;

// Changes only the letters A to Z, whatever the locale: "Bob7" becomes "bob7", and the bytes of
// accented UTF-8 letters stay as they are.
std::string LowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

CS& Client() { return *CS::GetInstance(); }

}  // namespace

// ----- account -----

_UserExist::_UserExist(UnigueUserID userID, float timeOut) : DefaultCloudAction(std::move(userID), timeOut) {}
// The product argument is left empty here; the check against a product follows in
// _VaidateUserData.
CS::AsyncOpResultPtr _UserExist::GetCloudAsyncOp() { return Client().UserExists(UserName(), "", PasswordHash()); }
void _UserExist::OnSuccess() { RequireReply({CS::RESP_OK}); }

_VaidateUserData::_VaidateUserData(UnigueUserID userID, float timeOut) : DefaultCloudAction(std::move(userID), timeOut) {}
CS::AsyncOpResultPtr _VaidateUserData::GetCloudAsyncOp() { return Client().ValidateUserAccount(UserName(), ProductID(), PasswordHash()); }
void _VaidateUserData::OnSuccess() { RequireReply({CS::RESP_OK}); }

// The ID is copied to the base, not moved, because both children still need it. They have no
// time-out of their own, so the series' limit covers the two together: with 30 seconds, a first
// request of 20 leaves 10 for the second.
AuthenticateUser::AuthenticateUser(UnigueUserID userID, float timeOut) : CloudActionSerial(userID, timeOut) {
    Add(std::make_shared<_UserExist>(userID, NoTimeOut));
    Add(std::make_shared<_VaidateUserData>(userID, NoTimeOut));
}

_CreateNewUser::_CreateNewUser(UnigueUserID userID, float timeOut) : DefaultCloudAction(std::move(userID), timeOut) {}
CS::AsyncOpResultPtr _CreateNewUser::GetCloudAsyncOp() {
    return Client().CreateUser(m_UserID->userName(), m_UserID->productID(), m_UserID->passwordHash());
}
// An account that was already created also counts as success, so repeating the request does not
// stop the series before the user's data is written.
void _CreateNewUser::OnSuccess() { RequireReply({CS::RESP_OK, CS::RESP_ALREADY_PROCESSED}); }

SetUserData::SetUserData(UnigueUserID userID, std::string dataID_, std::string dataValue_, float timeOut)
    : DefaultCloudAction(std::move(userID), timeOut), dataID(std::move(dataID_)), dataValue(std::move(dataValue_)) {}
CS::AsyncOpResultPtr SetUserData::GetCloudAsyncOp() { return Client().UserSetData(UserName(), dataID, dataValue, PasswordHash()); }
void SetUserData::OnSuccess() { RequireReply({CS::RESP_OK}); }

// The account has to exist before its data can be set, so the creation is queued first. A failure
// in a later step ends the series but does not undo the earlier ones: the account may then exist
// without its e-mail or news choice.
CreateNewQVAccount::CreateNewQVAccount(UnigueUserID userID, std::string nickName, std::string email_, bool iWantNews_, float timeOut)
    : CloudActionSerial(userID, timeOut), email(std::move(email_)), iWantNews(iWantNews_ ? "True" : "False") {
    Add(std::make_shared<_CreateNewUser>(userID, NoTimeOut));
    Add(std::make_shared<SetUserData>(userID, std::string(CS::PROP_ID_NICK_NAME), std::move(nickName), NoTimeOut));
    // The e-mail is copied, since the action keeps its own in a member; the nickname above is not
    // kept and can be moved.
    Add(std::make_shared<SetUserData>(userID, std::string(CS::PROP_ID_EMAIL), email, NoTimeOut));
    Add(std::make_shared<SetUserData>(userID, std::string(CS::PROP_ID_I_WANT_NEWS), iWantNews, NoTimeOut));
}

// There is no account yet to act for, so the base gets no user ID. The name is lowered once here,
// and the member holds the form that is sent.
UserNameAlreadyExist::UserNameAlreadyExist(std::string userName_, float timeOut)
    : DefaultCloudAction(std::nullopt, timeOut), userName(LowerCase(std::move(userName_))) {}
CS::AsyncOpResultPtr UserNameAlreadyExist::GetCloudAsyncOp() { return Client().UserNameExists(userName); }
void UserNameAlreadyExist::OnSuccess() {
    // Both answers are valid results of the question, so "not found" must not fail the action.
    RequireReply({CS::RESP_OK, CS::RESP_NOT_FOUND});
    // Read after the reply test, which can still fail the action. OK gives true and "not found"
    // gives false; another reply also gives false but with status Failed, so a caller must check
    // the status before taking false to mean that the name is free.
    userExist = status() == E_Status::Success && m_result == CS::RESP_OK;
}

// The name is lowered as in UserNameAlreadyExist, so both requests send the same spelling for the
// same input.
ForgotPassword::ForgotPassword(std::string userName_, float timeOut)
    : DefaultCloudAction(std::nullopt, timeOut), userName(LowerCase(std::move(userName_))) {}
CS::AsyncOpResultPtr ForgotPassword::GetCloudAsyncOp() {
    return Client().RequestResetPassword(userName, CS::kResetPasswordBody, CS::kResetPasswordSubject);
}
void ForgotPassword::OnSuccess() { RequireReply({CS::RESP_OK}); }

// ----- progress -----

SetUserProductData::SetUserProductData(UnigueUserID userID, std::string dataID_, std::string dataValue_, float timeOut)
    : DefaultCloudAction(std::move(userID), timeOut), dataID(std::move(dataID_)), dataValue(std::move(dataValue_)) {}
// Unlike SetUserData, the value is stored under the user and the product together, so the product
// ID is part of the call.
CS::AsyncOpResultPtr SetUserProductData::GetCloudAsyncOp() {
    return Client().UserSetPerProductData(UserName(), ProductID(), dataID, dataValue, PasswordHash());
}
void SetUserProductData::OnSuccess() { RequireReply({CS::RESP_OK}); }

SetPlayerPersistantInfo::SetPlayerPersistantInfo(UnigueUserID userID, std::string ppInfo, float timeOut)
    : DefaultCloudAction(std::move(userID), timeOut), m_ppInfo(std::move(ppInfo)) {}
// The text can be swapped only while the action still waits in Pending. Afterwards the old text
// stays and false is returned, so the caller knows that newer progress needs an action of its own.
bool SetPlayerPersistantInfo::ReplaceInfo(std::string ppInfo) {
    if (status() != E_Status::Pending) return false;
    m_ppInfo = std::move(ppInfo);
    return true;
}
// The same client call as SetUserProductData, with the data ID fixed to the player's record. The
// text is read here and not earlier, which is what lets ReplaceInfo take effect.
CS::AsyncOpResultPtr SetPlayerPersistantInfo::GetCloudAsyncOp() {
    return Client().UserSetPerProductData(UserName(), ProductID(), CS::PROP_ID_PLAYER_DATA, m_ppInfo, PasswordHash());
}
void SetPlayerPersistantInfo::OnSuccess() { RequireReply({CS::RESP_OK}); }

GetUserProductData::GetUserProductData(UnigueUserID userID, std::string dataID_, float timeOut)
    : DefaultCloudAction(std::move(userID), timeOut), dataID(std::move(dataID_)) {}
CS::AsyncOpResultPtr GetUserProductData::GetCloudAsyncOp() {
    return Client().UserGetPerProductData(UserName(), ProductID(), dataID, PasswordHash());
}
// A good reply is the stored value itself, so there is no fixed text to require as the setters do;
// only replies that stand for an error can be ruled out.
void GetUserProductData::OnSuccess() { RejectMissingOrFailure(); }

// ----- friends and mailbox -----

GetUserData::GetUserData(UnigueUserID userID, std::string dataID_, float timeOut)
    : DefaultCloudAction(std::move(userID), timeOut), dataID(std::move(dataID_)) {}
CS::AsyncOpResultPtr GetUserData::GetCloudAsyncOp() { return Client().UserGetData(UserName(), dataID, PasswordHash()); }
void GetUserData::OnSuccess() { RejectMissingOrFailure(); }

QueryFriendsInfo::QueryFriendsInfo(UnigueUserID userID, std::string friends_, float timeOut)
    : DefaultCloudAction(std::move(userID), timeOut), friends(std::move(friends_)) {}
// The friends text is passed on as given, so the caller must already have put it in the form the
// service expects.
CS::AsyncOpResultPtr QueryFriendsInfo::GetCloudAsyncOp() { return Client().QueryFriendsInfo(UserName(), ProductID(), friends, PasswordHash()); }
void QueryFriendsInfo::OnSuccess() { RejectMissingOrFailure(); }

SendCloudCommand::SendCloudCommand(UnigueUserID userID, std::string command_, float timeOut)
    : DefaultCloudAction(std::move(userID), timeOut), command(std::move(command_)) {}
// The command text is the whole request: neither the user name nor the password hash is added to
// it.
CS::AsyncOpResultPtr SendCloudCommand::GetCloudAsyncOp() { return Client().ProcessResponseCmd(command); }
void SendCloudCommand::OnSuccess() { RequireReply({CS::RESP_OK}); }

GetMessagesFromInbox::GetMessagesFromInbox(UnigueUserID userID, bool globalInbox_, float timeOut)
    : DefaultCloudAction(std::move(userID), timeOut), globalInbox(globalInbox_) {}
CS::AsyncOpResultPtr GetMessagesFromInbox::GetCloudAsyncOp() {
    // Leaving out the product ID selects the global inbox; otherwise the inbox of this product is
    // read.
    return Client().FetchInboxMessages(UserName(), globalInbox ? std::nullopt : ProductID(), PasswordHash(), 0);
}
void GetMessagesFromInbox::OnSuccess() { RejectMissingOrFailure(); }

RemoveMessagesFromInbox::RemoveMessagesFromInbox(UnigueUserID userID, bool globalInbox_, int lastMsgIndex_, float timeOut)
    : DefaultCloudAction(std::move(userID), timeOut), globalInbox(globalInbox_), lastMsgIndex(lastMsgIndex_) {}
// The globalInbox choice should match the one used for the fetch, so that lastMsgIndex refers to
// the same inbox.
CS::AsyncOpResultPtr RemoveMessagesFromInbox::GetCloudAsyncOp() {
    return Client().InboxRemoveMessages(UserName(), globalInbox ? std::nullopt : ProductID(), lastMsgIndex, PasswordHash());
}
void RemoveMessagesFromInbox::OnSuccess() { RequireReply({CS::RESP_OK}); }

SendMessage::SendMessage(UnigueUserID userID, std::string recipient_, std::string message_, bool globalInbox_, float timeOut)
    : DefaultCloudAction(std::move(userID), timeOut), recipient(std::move(recipient_)), message(std::move(message_)), globalInbox(globalInbox_) {}
CS::AsyncOpResultPtr SendMessage::GetCloudAsyncOp() {
    // The first name is the sender, whose password hash goes with the call; the product ID, when
    // given, goes with the recipient's inbox.
    return Client().InboxAddMsg(UserName(), recipient, globalInbox ? std::nullopt : ProductID(), message, PasswordHash());
}
void SendMessage::OnSuccess() { RequireReply({CS::RESP_OK}); }

SendFriendRequestMessage::SendFriendRequestMessage(UnigueUserID userID, std::string recipient_, std::string message_, float timeOut)
    : SendMessage(std::move(userID), std::move(recipient_), std::move(message_), true, timeOut) {}
// Replaces only the request; the recipient, the message and the reply test are those of
// SendMessage.
CS::AsyncOpResultPtr SendFriendRequestMessage::GetCloudAsyncOp() { return Client().RequestAddFriend(UserName(), recipient, message, PasswordHash()); }

}  // namespace game
