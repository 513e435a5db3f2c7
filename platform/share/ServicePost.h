#pragma once

#include "platform/share/SharePicture.h"

#include <functional>
#include <string>

// Whether the desktop offers a compose sheet for the service ("Twitter",
// "Facebook", "Mail"): the platform settings "twitter-sheet",
// "facebook-sheet" and "mail-sheet", off unless set. Without one the share
// paths fall back to the service's web page, or mail's failure alert.
bool serviceHasSheet(const std::string& service);

// The compose sheet of a social service: on Post the post is kept in the
// outbox. Logs "<service> presented", then "posted" (or "cancelled") and
// "dismissed"; finished tells whether a post was made and kept.
void composePost(const std::string& service, const std::string& text, const std::string& link,
                 const SharePicture& picture, std::function<void(bool posted)> finished);

// Tells the player, with an alert, that what they posted could not be kept
// in the outbox (a full disk, a folder that cannot be written).
void tellPostNotKept();

// Hands an address to the LINE application. The desktop has none, so the
// address is only named in the log; answers whether it was opened (never).
bool openLineAddress(const std::string& address);
