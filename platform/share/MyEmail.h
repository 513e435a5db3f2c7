#pragma once

#include "platform/share/SharePicture.h"

#include <functional>
#include <string>

// The mail composer's results, as the phone's composer reports them.
enum MailComposeResult {
    MailComposeResultCancelled = 0,
    MailComposeResultSaved = 1,
    MailComposeResultSent = 2,
    MailComposeResultFailed = 3
};

// The desktop's mail composer: a compose sheet with the subject, the body and
// the picture; Post writes the message as a MIME file into the outbox (sent),
// or reports failed when it cannot. Answers the result.
void composeMail(const std::string& subject, const std::string& body, const SharePicture& picture,
                 std::function<void(int result)> finished);

// The sharing service's mail: the composer with the share item, or the
// failure alert when the desktop has no mail sheet. A sent mail sets the
// sharing service's shared flag, a cancelled one clears it.
class MyEmail
{
public:
    void openMail(const std::string& subject, const std::string& desc, const std::string& url,
                  const SharePicture& image);
    // The composer's report: its effect on the shared flag and its log line.
    void mailComposeControllerDidFinish(int result);
};
