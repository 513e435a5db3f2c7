/*
 * Runs the desktop mail path. composeMail shows a compose sheet and, on Post, builds a MIME
 * message and stores it in the outbox. It maps the outcome to Cancelled, Sent or Failed.
 * MyEmail::openMail first checks the "mail-sheet" setting. It then sends the result to
 * mailComposeControllerDidFinish, which logs it and updates the sharing service's shared flag.
 */
#include "platform/share/MyEmail.h"

#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/SystemLog.h"
#include "platform/share/ComposeSheet.h"
#include "platform/share/GameShare.h"
#include "platform/share/MailMessage.h"
#include "platform/share/ServicePost.h"
#include "platform/share/ShareOutbox.h"

void composeMail(const std::string& subject, const std::string& body, const SharePicture& picture,
                 std::function<void(int)> finished)
{
    // The fields are service name "Mail", subject, body as text, no link, and the picture.
    ComposeSheet::Content content{"Mail", subject, body, "", picture};
    // Content is captured by value, so the callback still has the texts after the caller's strings
    // are gone.
    ComposeSheet::present(content, [content, finished](bool post) {
        // Closing the sheet without Post reports Cancelled.
        int result = MailComposeResultCancelled;
        if (post) {
            const std::string message = buildMailMessage(MailContent{content.subject, content.text, content.picture});
            // An empty message skips the write. Either way an empty result gives Failed and the
            // not-kept alert.
            const std::string kept = message.empty() ? std::string() : ShareOutbox::keepMail(message);
            result = kept.empty() ? MailComposeResultFailed : MailComposeResultSent;
            if (!kept.empty())
                systemLog("share", "mail kept in %s", kept.c_str());
            else
                tellPostNotKept();
        }
        if (finished)
            finished(result);
    });
}

void MyEmail::openMail(const std::string& subject, const std::string& desc, const std::string& url,
                       const SharePicture& image)
{
    if (!serviceHasSheet("Mail")) {
        OverlayLayer::getInstance()->showAlert("Failure", "Your device doesn't support the composer sheet", {"OK"},
                                               nullptr);
        return;
    }
    // The MyEmail object is captured by pointer, so it must still exist when the sheet closes.
    composeMail(subject, desc + " \n" + url, image, [this](int result) { mailComposeControllerDidFinish(result); });
}

// Only Cancelled and Sent touch the shared flag; Saved and Failed only log. A value outside the
// enum logs "Mail not sent."
void MyEmail::mailComposeControllerDidFinish(int result)
{
    GameShare* share = GameShare::getInstance();
    switch (result) {
    case MailComposeResultCancelled:
        if (share)
            share->setShared(false);
        systemLog("share", "Mail cancelled: you cancelled the operation and no email message was queued.");
        break;
    case MailComposeResultSaved:
        systemLog("share", "Mail saved: you saved the email message in the drafts folder.");
        break;
    case MailComposeResultSent:
        if (share)
            share->setShared(true);
        systemLog("share", "Mail send: the email message is queued in the outbox. It is ready to send.");
        break;
    case MailComposeResultFailed:
        systemLog("share", "Mail failed: the email message was not saved or queued, possibly due to an error.");
        break;
    default: systemLog("share", "Mail not sent."); break;
    }
}
