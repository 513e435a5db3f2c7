#include "platform/share/MailMessage.h"

#include "engine/cocos2d.h"

#include <gmime/gmime.h>

#include <mutex>

namespace {

const char kFromName[] = "Zephyrgap player";
const char kFromAddress[] = "player@localhost";

void initGMimeOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

GMimeObject* textPart(const std::string& body)
{
    GMimeTextPart* part = g_mime_text_part_new_with_subtype("plain");
    g_mime_text_part_set_text(part, body.c_str());
    return GMIME_OBJECT(part);
}

GMimeObject* picturePart(const SharePicture& picture)
{
    GMimePart* part = g_mime_part_new_with_type("image", "png");
    g_mime_part_set_filename(part, "Image");
    GMimeStream* stream = g_mime_stream_mem_new_with_buffer(reinterpret_cast<const char*>(picture.png().data()),
                                                            picture.png().size());
    GMimeDataWrapper* content = g_mime_data_wrapper_new_with_stream(stream, GMIME_CONTENT_ENCODING_DEFAULT);
    g_mime_part_set_content(part, content);
    g_mime_part_set_content_encoding(part, GMIME_CONTENT_ENCODING_BASE64);
    g_object_unref(content);
    g_object_unref(stream);
    return GMIME_OBJECT(part);
}

GMimeObject* bodyOf(const MailContent& content)
{
    GMimeObject* text = textPart(content.body);
    if (content.picture.empty())
        return text;
    GMimeMultipart* mixed = g_mime_multipart_new_with_subtype("mixed");
    g_mime_multipart_add(mixed, text);
    g_object_unref(text);
    GMimeObject* picture = picturePart(content.picture);
    g_mime_multipart_add(mixed, picture);
    g_object_unref(picture);
    return GMIME_OBJECT(mixed);
}

} // namespace

std::string buildMailMessage(const MailContent& content)
{
    initGMimeOnce();
    GMimeMessage* message = g_mime_message_new(TRUE);
    g_mime_message_add_mailbox(message, GMIME_ADDRESS_TYPE_FROM, kFromName, kFromAddress);
    g_mime_message_set_subject(message, content.subject.c_str(), "utf-8");
    GDateTime* now = g_date_time_new_from_unix_utc(static_cast<gint64>(cocos2d::WallClock::now()));
    g_mime_message_set_date(message, now);
    g_date_time_unref(now);
    GMimeObject* body = bodyOf(content);
    g_mime_message_set_mime_part(message, body);
    g_object_unref(body);

    GMimeFormatOptions* options = g_mime_format_options_new();
    g_mime_format_options_set_newline_format(options, GMIME_NEWLINE_FORMAT_DOS);
    char* text = g_mime_object_to_string(GMIME_OBJECT(message), options);
    std::string result = text ? text : "";
    g_free(text);
    g_mime_format_options_free(options);
    g_object_unref(message);
    return result;
}
