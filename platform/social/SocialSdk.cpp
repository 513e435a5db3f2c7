/*
 * Plays the social network's SDK on the desktop: a process-wide object holds the session state,
 * token and permissions, kept as the single row of a session table so the next launch starts with
 * the saved token loaded. Logins and publish grants are asked on a layer with Allow and Deny, and
 * every answer, like every graph request's answer, runs on a later frame through later(). Requests
 * are first recorded as text lines, then answered from the fixture, but only while the session is
 * open at that later frame.
 */
#include "platform/social/SocialSdk.h"

#include "platform/desktop/JsonFile.h"
#include "platform/desktop/LaterFrame.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/ServiceSheet.h"

#include <algorithm>
#include <random>

namespace {

const char kSchema[] = "CREATE TABLE IF NOT EXISTS session(token TEXT NOT NULL, permissions TEXT NOT NULL);"
                       "CREATE TABLE IF NOT EXISTS requests(id INTEGER PRIMARY KEY AUTOINCREMENT, line TEXT NOT NULL);";

std::unique_ptr<SocialSdk> instance;

nlohmann::json builtInFixture()
{
    return {{"user", {{"id", "100001"}, {"name", "Zephyr Player"}}},
            {"friends",
             {{{"id", "9"}, {"name", "Aoi"}}, {{"id", "10"}, {"name", "Ren"}}, {{"id", "42"}, {"name", "Hana"}}}}};
}

// A setting naming no file, or a file that does not hold a JSON object, falls back to the built-in
// player and friends.
nlohmann::json loadFixture()
{
    const std::string path = PlatformConfig::getInstance().text("social-fixture");
    if (path.empty())
        return builtInFixture();
    nlohmann::json fixture = readNamedJsonFile(path, "social");
    return fixture.is_object() ? fixture : builtInFixture();
}

// Forty lowercase hex characters, each from a fresh draw of the random device.
std::string newToken()
{
    std::random_device random;
    static const char hex[] = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 40; ++i)
        token += hex[random() % 16];
    return token;
}

std::string joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : ",") + word;
    return text;
}

// Empty parts in the middle are kept but a trailing comma adds none, and empty text gives no
// words, so a saved empty list reads back empty.
std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        words.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return words;
}

}  // namespace

SocialSdk& SocialSdk::getInstance()
{
    if (!instance)
        instance.reset(new SocialSdk());
    return *instance;
}

void SocialSdk::reset()
{
    instance.reset();
}

SocialSdk::SocialSdk() : _db("social.sqlite", kSchema, "MyFacebook"), _fixture(loadFixture())
{
    const auto saved = _db.rows("SELECT token, permissions FROM session");
    // Only a row with a non-empty token counts; otherwise the state stays Created and open() must
    // show the login layer.
    if (!saved.empty() && !saved[0][0].empty()) {
        _state = SessionState::CreatedTokenLoaded;
        _token = saved[0][0];
        _permissions = split(saved[0][1]);
    }
}

void SocialSdk::later(std::function<void()> task)
{
    runOnLaterFrame(_alive, std::move(task));
}

void SocialSdk::open(const std::vector<std::string>& readPermissions, bool allowLoginUI, Completion done)
{
    // A saved token opens without asking, even when allowLoginUI is false; the permissions already
    // granted are kept.
    if (_state == SessionState::CreatedTokenLoaded) {
        later([this, done]() {
            _state = SessionState::Open;
            done(_state, "");
        });
        return;
    }
    if (!allowLoginUI)
        return later([this, done]() { done(_state, "The login needs the login screen."); });
    askOnLayer("Log in with Facebook", {"Zephyrgap would like your public profile,", "friend list and email."},
               [this, readPermissions, done](bool allowed) {
                   if (!allowed) {
                       _state = SessionState::ClosedLoginFailed;
                       return done(_state, "The player did not allow the login.");
                   }
                   _state = SessionState::Open;
                   _token = newToken();
                   // A fresh login replaces the permissions with the read ones asked for and saves
                   // them with the new token.
                   _permissions = readPermissions;
                   saveToken();
                   done(_state, "");
               });
}

void SocialSdk::reauthorizeWithPublishPermissions(const std::vector<std::string>& permissions, int,
                                                  std::function<void(const std::string&)> done)
{
    askOnLayer("Facebook", {"Zephyrgap would like to post for you", "to your friends."},
               [this, permissions, done](bool allowed) {
                   if (!allowed)
                       return done("The player did not allow posting.");
                   // Granted permissions are appended, so asking twice keeps duplicates.
                   _permissions.insert(_permissions.end(), permissions.begin(), permissions.end());
                   saveToken();
                   done("");
               });
}

void SocialSdk::askOnLayer(const std::string& title, const std::vector<std::string>& lines,
                           std::function<void(bool)> answer)
{
    // The layer's buttons close it before the answer; the answer itself waits for a later frame like the SDK's.
    ServiceSheet::present({title, lines, {"Allow", "Deny"}},
                          [this, answer](int button) { later([answer, button]() { answer(button == 0); }); });
}

void SocialSdk::saveToken()
{
    // Deleting first keeps at most one session row, the one the constructor reads.
    _db.run("DELETE FROM session");
    _db.run("INSERT INTO session(token, permissions) VALUES(?1, ?2)", {_token, joined(_permissions)});
}

void SocialSdk::closeAndClearTokenInformation()
{
    _state = SessionState::Closed;
    _token.clear();
    _permissions.clear();
    _db.run("DELETE FROM session");
}

void SocialSdk::request(const std::string& path, const std::map<std::string, std::string>& parameters,
                        const std::string& method, Answer done)
{
    std::string line = method + " " + path;
    std::string query;
    // Parameters appear in the map's key order, joined by '&', so sendScore records "POST
    // me/scores score=1200" with the token left out.
    for (const auto& [key, value] : parameters)
        if (key != "access_token")
            query += (query.empty() ? "" : "&") + key + "=" + value;
    // The line is recorded at once, even when the session is closed and the answer will be an
    // error.
    _db.run("INSERT INTO requests(line) VALUES(?1)", {query.empty() ? line : line + " " + query});
    later([this, path, method, done]() {
        if (!isOpen())
            return done(nullptr, "There is no open login.");
        done(answerFor(path, method), "");
    });
}

nlohmann::json SocialSdk::answerFor(const std::string& path, const std::string& method) const
{
    // Every non-GET request, such as a score post, simply succeeds.
    if (method != "GET")
        return {{"success", true}};
    if (path == "me")
        return _fixture.value("user", nlohmann::json::object());
    if (path == "me/friends")
        return {{"data", _fixture.value("friends", nlohmann::json::array())}};
    return nlohmann::json::object();
}

std::vector<std::string> SocialSdk::recordedRequests()
{
    std::vector<std::string> lines;
    for (const auto& row : _db.rows("SELECT line FROM requests ORDER BY id"))
        lines.push_back(row[0]);
    return lines;
}
