// Mail: the composer's results and their effect on the shared flag, the
// failure alert without a mail sheet, and the message left in the outbox.
#include "tests/platform/share/ShareFixture.h"

#include "platform/desktop/OverlayLayer.h"
#include "platform/share/MailMessage.h"

#include <gmime/gmime.h>

#include <fstream>
#include <sstream>

namespace {

struct ResultCase {
    const char* name;
    // The raw code passed to mailComposeControllerDidFinish. The cases use 0 for cancelled, 1 for
    // saved, 2 for sent, 3 for failed, and 7 as an unknown code.
    int result;
    bool before;
    bool after;
    // A substring expected in what the handler writes to stderr.
    const char* log;
};

class MailResults : public ShareTest, public ::testing::WithParamInterface<ResultCase>
{};

TEST_P(MailResults, SetTheFlagOnlyWhenSentAndClearItWhenCancelled)
{
    const ResultCase& c = GetParam();
    share->setShared(c.before);
    MyEmail email;
    ::testing::internal::CaptureStderr();
    email.mailComposeControllerDidFinish(c.result);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(share->isShared(), c.after);
    EXPECT_NE(log.find(c.log), std::string::npos) << log;
}

// Only sent sets the flag, and only cancelled clears it. Saved and failed leave it unchanged, and
// code 7 logs "Mail not sent." and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, MailResults,
    ::testing::Values(ResultCase{"CancelledClears", 0, true, false,
                                 "Mail cancelled: you cancelled the operation and no email message was queued."},
                      ResultCase{"SavedLeavesSet", 1, true, true,
                                 "Mail saved: you saved the email message in the drafts folder."},
                      ResultCase{"SavedLeavesClear", 1, false, false, "Mail saved"},
                      ResultCase{"SentSets", 2, false, true,
                                 "Mail send: the email message is queued in the outbox. It is ready to send."},
                      ResultCase{"FailedLeavesIt", 3, true, true,
                                 "Mail failed: the email message was not saved or queued, possibly due to an error."},
                      ResultCase{"UnknownResult", 7, false, false, "Mail not sent."}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

TEST_F(ShareTest, WithoutAMailSheetTheFailureAlertShowsAndTheFlagStays)
{
    // No mail sheet is switched on, so shareMail takes the alert path.
    share->setInfo("text", "link", "Subject", SharePicture());
    share->setShared(true);
    share->shareMail();
    EXPECT_TRUE(OverlayLayer::getInstance()->isShowingAlert());
    EXPECT_EQ(ComposeSheet::current(), nullptr);
    EXPECT_TRUE(share->isShared());
}

// The caller owns the returned message and must unref it, and the result may be null if parsing
// fails. The parser and stream are released here.
GMimeMessage* parse(const std::string& text)
{
    GMimeStream* stream = g_mime_stream_mem_new_with_buffer(text.data(), text.size());
    GMimeParser* parser = g_mime_parser_new_with_stream(stream);
    GMimeMessage* message = g_mime_parser_construct_message(parser, nullptr);
    g_object_unref(parser);
    g_object_unref(stream);
    return message;
}

std::string contentOf(GMimeObject* part)
{
    GMimeDataWrapper* wrapper = g_mime_part_get_content(GMIME_PART(part));
    GMimeStream* out = g_mime_stream_mem_new();
    // Writing through the data wrapper decodes the part's transfer encoding, so the stream ends up
    // with the raw PNG bytes.
    g_mime_data_wrapper_write_to_stream(wrapper, out);
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out));
    // The byte array belongs to the stream, so it is copied into the string before the stream is
    // unreferenced.
    std::string content(reinterpret_cast<const char*>(bytes->data), bytes->len);
    g_object_unref(out);
    return content;
}

TEST_F(ShareTest, PostedMailIsAMimeMessageWithThePictureAttached)
{
    sheets(false, false, true);
    const std::string text = "通关团地之塔，成功改名了！\nZephyrgap";
    share->setInfo(text, "maker.example/r/zephyrgap/i/", "Zephyrgap", SharePicture::load(pictureFile()));
    share->shareMail();
    ASSERT_NE(ComposeSheet::current(), nullptr);
    EXPECT_EQ(ComposeSheet::current()->content().subject, "Zephyrgap");
    ComposeSheet::current()->post();
    EXPECT_TRUE(share->isShared()) << "sent";

    const auto mails = outbox(".eml");
    ASSERT_EQ(mails.size(), 1u);
    std::stringstream whole;
    // Read in binary mode so the message's CRLF line ends reach the parser unchanged.
    whole << std::ifstream(mails.front(), std::ios::binary).rdbuf();
    GMimeMessage* message = parse(whole.str());
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ(g_mime_message_get_subject(message), "Zephyrgap");
    GMimeObject* body = g_mime_message_get_mime_part(message);
    ASSERT_TRUE(GMIME_IS_MULTIPART(body));
    // There are exactly two parts: the text part first, then the picture.
    ASSERT_EQ(g_mime_multipart_get_count(GMIME_MULTIPART(body)), 2);

    GMimeObject* textPart = g_mime_multipart_get_part(GMIME_MULTIPART(body), 0);
    ASSERT_TRUE(GMIME_IS_TEXT_PART(textPart));
    char* bodyText = g_mime_text_part_get_text(GMIME_TEXT_PART(textPart));
    // Mail lines end in CRLF, the text's own line breaks too.
    EXPECT_EQ(std::string(bodyText), "通关团地之塔，成功改名了！\r\nZephyrgap \r\nmaker.example/r/zephyrgap/i/")
        << "plain text, link last";
    g_free(bodyText);

    GMimeObject* picture = g_mime_multipart_get_part(GMIME_MULTIPART(body), 1);
    EXPECT_STREQ(g_mime_content_type_get_mime_type(g_mime_object_get_content_type(picture)), "image/png");
    // The attachment always carries the file name "Image", whatever the picture file was called.
    EXPECT_STREQ(g_mime_part_get_filename(GMIME_PART(picture)), "Image");
    const std::string png = contentOf(picture);
    EXPECT_EQ(std::vector<unsigned char>(png.begin(), png.end()), share->image().png());
    g_object_unref(message);
}

TEST_F(ShareTest, CancelledMailLeavesNoMessage)
{
    sheets(false, false, true);
    share->setInfo("text", "link", "Subject", SharePicture());
    // Set beforehand so the check shows that cancelling clears the flag.
    share->setShared(true);
    share->shareMail();
    ComposeSheet::current()->cancel();
    EXPECT_FALSE(share->isShared());
    EXPECT_TRUE(outbox(".eml").empty());
}

TEST(MailMessage, WithoutAPictureTheBodyStandsAlone)
{
    // Without a picture, the message is a single text/plain part with no multipart wrapper.
    const std::string text = buildMailMessage(MailContent{"Subject", "Body", SharePicture()});
    EXPECT_NE(text.find("Content-Type: text/plain"), std::string::npos) << text;
    EXPECT_EQ(text.find("multipart"), std::string::npos);
}

}  // namespace
