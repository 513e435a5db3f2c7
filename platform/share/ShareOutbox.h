#pragma once

#include "platform/share/SharePicture.h"

#include <string>

// Where the desktop keeps what a player posts or mails: the folder "outbox" in
// the data folder, since the desktop has no account to send from. Every entry
// gets a fresh name "<service>-<date>-<time>[-n]" and never replaces another.
namespace ShareOutbox {

// The folder, with a trailing slash; made when missing.
std::string folder();

// A posted sheet: "<name>.json" with the service, text, link and picture file
// name, and "<name>.png", a copy of the picture (when there is one). Answers
// the record's path, or empty when it could not be written.
std::string keepPost(const std::string& service, const std::string& text, const std::string& link,
                     const SharePicture& picture);

// A mail message, as "<name>.eml". Answers its path, or empty when it could not be written.
std::string keepMail(const std::string& message);

}  // namespace ShareOutbox
