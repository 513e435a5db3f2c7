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
    GMimeTextPart* part = gmime.text_part_new_with_subtype("plain");
    gmime.text_part_set_text(part, body.c_str());
    return asObject(part);
}

GMimeObject* picturePart(const GMimeLibrary& gmime, const SharePicture& picture)
{
    GMimePart* part = gmime.part_new_with_type("image", "png");
    gmime.part_set_filename(part, "Image");
    GMimeStream* stream = gmime.stream_mem_new_with_buffer(reinterpret_cast<const char*>(picture.png().data()),
                                                           picture.png().size());
    GMimeDataWrapper* content = gmime.data_wrapper_new_with_stream(stream, GMIME_CONTENT_ENCODING_DEFAULT);
    gmime.part_set_content(part, content);
    gmime.part_set_content_encoding(part, GMIME_CONTENT_ENCODING_BASE64);
    gmime.object_unref(content);
    gmime.object_unref(stream);
    return asObject(part);
}

GMimeObject* bodyOf(const GMimeLibrary& gmime, const MailContent& content)
{
    GMimeObject* text = textPart(gmime, content.body);
    if (content.picture.empty())
        return text;
    GMimeMultipart* mixed = gmime.multipart_new_with_subtype("mixed");
    gmime.multipart_add(mixed, text);
    gmime.object_unref(text);
    GMimeObject* picture = picturePart(gmime, content.picture);
    gmime.multipart_add(mixed, picture);
    gmime.object_unref(picture);
    return asObject(mixed);
}

std::string messageText(const GMimeLibrary& gmime, const MailContent& content)
{
    GMimeMessage* message = gmime.message_new(TRUE);
    gmime.message_add_mailbox(message, GMIME_ADDRESS_TYPE_FROM, kFromName, kFromAddress);
    gmime.message_set_subject(message, content.subject.c_str(), "utf-8");
    GDateTime* now = gmime.date_time_new_from_unix_utc(static_cast<gint64>(cocos2d::WallClock::now()));
    gmime.message_set_date(message, now);
    gmime.date_time_unref(now);
    GMimeObject* body = bodyOf(gmime, content);
    gmime.message_set_mime_part(message, body);
    gmime.object_unref(body);

    GMimeFormatOptions* options = gmime.format_options_new();
    gmime.format_options_set_newline_format(options, GMIME_NEWLINE_FORMAT_DOS);
    char* text = gmime.object_to_string(asObject(message), options);
    std::string result = text ? text : "";
    gmime.free(text);
    gmime.format_options_free(options);
    gmime.object_unref(message);
    return result;
}

} // namespace

std::string buildMailMessage(const MailContent& content)
{
    const GMimeLibrary* gmime = gmimeLibrary();
    return gmime ? messageText(*gmime, content) : std::string();
}
