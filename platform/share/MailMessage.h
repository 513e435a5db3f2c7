#pragma once

#include "platform/share/SharePicture.h"

#include <string>

// A mail as the phone's composer would queue it: a MIME message with the
// subject, a plain-text body, and the picture attached as "Image"
// ("image/png", base64) when there is one. Built with GMime.
struct MailContent {
    std::string subject;
    std::string body;
    SharePicture picture;
};

// The whole message (headers and body, CRLF line ends), or empty when GMime
// could not build it (or could not be loaded).
std::string buildMailMessage(const MailContent& content);
