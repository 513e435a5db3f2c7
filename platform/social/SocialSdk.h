#pragma once

#include "platform/desktop/LocalDatabase.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The login's states, as the social network's SDK tells them.
enum class SessionState { Created, CreatedTokenLoaded, Open, ClosedLoginFailed, Closed };

// The desktop's stand-in for the social network's SDK. The player is the
// fixture's user, with the fixture's friends: the JSON file the platform
// setting "social-fixture" names ({"user": {"id", "name"}, "friends": [...]}),
// or a small built-in one. The login asks on a layer above the game (Allow,
// Deny); an allowed login's token is kept in "social.sqlite" in the data
// folder, so the next launch opens without asking, as the phone's saved token
// does. Graph requests are answered from the fixture on a later frame and
// recorded in the same file (never with the access token).
class SocialSdk
{
public:
    using Completion = std::function<void(SessionState state, const std::string& error)>;
    using Answer = std::function<void(const nlohmann::json& result, const std::string& error)>;

    // The process's SDK; made on first use.
    static SocialSdk& getInstance();
    // Forgets the SDK (tests; a new launch reads the saved token again).
    static void reset();

    SessionState state() const { return _state; }
    bool isOpen() const { return _state == SessionState::Open; }
    const std::string& accessToken() const { return _token; }
    const std::vector<std::string>& permissions() const { return _permissions; }

    // Opens the login with these read permissions: with the saved token at
    // once, else on the login layer when it may be shown. Answers on a later frame.
    void open(const std::vector<std::string>& readPermissions, bool allowLoginUI, Completion done);
    // Asks the player on the layer for publish permissions; the answer's error is empty when they were granted.
    void reauthorizeWithPublishPermissions(const std::vector<std::string>& permissions, int audience,
                                           std::function<void(const std::string& error)> done);
    void closeAndClearTokenInformation();

    // A graph request: "me", "me/friends", "me/scores" ...
    void request(const std::string& path, const std::map<std::string, std::string>& parameters,
                 const std::string& method, Answer done);
    // The recorded requests, oldest first: "METHOD path key=value&...".
    std::vector<std::string> recordedRequests();

private:
    SocialSdk();
    void saveToken();
    void askOnLayer(const std::string& title, const std::vector<std::string>& lines,
                    std::function<void(bool allowed)> answer);
    void later(std::function<void()> task);
    nlohmann::json answerFor(const std::string& path, const std::string& method) const;

    LocalDatabase _db;
    nlohmann::json _fixture;
    SessionState _state = SessionState::Created;
    std::string _token;
    std::vector<std::string> _permissions;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
