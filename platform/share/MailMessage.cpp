/*
 * Turns a MailContent into the text of a MIME message through the GMime functions in the loaded
 * GMimeLibrary table. buildMailMessage answers empty when the table is missing. messageText adds
 * the fixed sender, the subject and the current UTC date, and bodyOf picks the body. Each helper
 * hands back an object holding one reference, which the caller adds to its parent and then drops.
 * The message therefore owns the whole tree, and the final unref of the message frees it.
 */
#include "platform/share/MailMessage.h"

#include "engine/cocos2d.h"
#include "platform/share/GMimeLibrary.h"

namespace {

const char kFromName[] = "Zephyrgap player";
const char kFromAddress[] = "player@localhost";

// GMime's objects begin with their parent's, as in C; its checked casts
// would call into the library only to confirm what the types already say.
template <typename Part>
GMimeObject* asObject(Part* part)
{
    return reinterpret_cast<GMimeObject*>(part);
}

GMimeObject* textPart(const GMimeLibrary& gmime, const std::string& body)
{
    GMimeTextPart* part = gmime.g_mime_text_part_new_with_subtype("plain");
    gmime.g_mime_text_part_set_text(part, body.c_str());
    return asObject(part);
}

GMimeObject* picturePart(const GMimeLibrary& gmime, const SharePicture& picture)
{
    GMimePart* part = gmime.g_mime_part_new_with_type("image", "png");
    gmime.g_mime_part_set_filename(part, "Image");
    GMimeStream* stream = gmime.g_mime_stream_mem_new_with_buffer(reinterpret_cast<const char*>(picture.png().data()),
                                                                  picture.png().size());
    GMimeDataWrapper* content = gmime.g_mime_data_wrapper_new_with_stream(stream, GMIME_CONTENT_ENCODING_DEFAULT);
    gmime.g_mime_part_set_content(part, content);
    // Base64 lets the binary PNG bytes travel in a text message.
    gmime.g_mime_part_set_content_encoding(part, GMIME_CONTENT_ENCODING_BASE64);
    // The part and the wrapper keep their own references, so the local ones are dropped here.
    gmime.g_object_unref(content);
    gmime.g_object_unref(stream);
    return asObject(part);
}

GMimeObject* bodyOf(const GMimeLibrary& gmime, const MailContent& content)
{
    GMimeObject* text = textPart(gmime, content.body);
    // With no picture, the text part alone is the body, and no multipart is made.
    if (content.picture.empty())
        return text;
    GMimeMultipart* mixed = gmime.g_mime_multipart_new_with_subtype("mixed");
    gmime.g_mime_multipart_add(mixed, text);
    gmime.g_object_unref(text);
    GMimeObject* picture = picturePart(gmime, content.picture);
    gmime.g_mime_multipart_add(mixed, picture);
    gmime.g_object_unref(picture);
    return asObject(mixed);
}

std::string messageText(const GMimeLibrary& gmime, const MailContent& content)
{
    GMimeMessage* message = gmime.g_mime_message_new(TRUE);
    gmime.g_mime_message_add_mailbox(message, GMIME_ADDRESS_TYPE_FROM, kFromName, kFromAddress);
    gmime.g_mime_message_set_subject(message, content.subject.c_str(), "utf-8");
    // The Date header comes from the wall clock read as Unix seconds in UTC.
    GDateTime* now = gmime.g_date_time_new_from_unix_utc(static_cast<gint64>(cocos2d::WallClock::now()));
    gmime.g_mime_message_set_date(message, now);
    gmime.g_date_time_unref(now);
    GMimeObject* body = bodyOf(gmime, content);
    gmime.g_mime_message_set_mime_part(message, body);
    gmime.g_object_unref(body);

    GMimeFormatOptions* options = gmime.g_mime_format_options_new();
    // CRLF line ends are used throughout the written message.
    gmime.g_mime_format_options_set_newline_format(options, GMIME_NEWLINE_FORMAT_DOS);
    char* text = gmime.g_mime_object_to_string(asObject(message), options);
    // A failed serialisation gives a null pointer, which becomes an empty string, and callers
    // treat empty as failure.
    std::string result = text ? text : "";
    gmime.g_free(text);
    gmime.g_mime_format_options_free(options);
    gmime.g_object_unref(message);
    return result;
}

}  // namespace

std::string buildMailMessage(const MailContent& content)
{
    const GMimeLibrary* gmime = gmimeLibrary();
    return gmime ? messageText(*gmime, content) : std::string();
}
