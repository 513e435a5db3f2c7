#include "platform/share/GMimeLibrary.h"

#include "engine/base/SharedLibrary.h"

void GMimeLibrary::bindAll(cocos2d::SharedLibrary& library)
{
    library.bind(init, "g_mime_init");
    library.bind(message_new, "g_mime_message_new");
    library.bind(message_add_mailbox, "g_mime_message_add_mailbox");
    library.bind(message_set_subject, "g_mime_message_set_subject");
    library.bind(message_set_date, "g_mime_message_set_date");
    library.bind(message_set_mime_part, "g_mime_message_set_mime_part");
    library.bind(text_part_new_with_subtype, "g_mime_text_part_new_with_subtype");
    library.bind(text_part_set_text, "g_mime_text_part_set_text");
    library.bind(part_new_with_type, "g_mime_part_new_with_type");
    library.bind(part_set_filename, "g_mime_part_set_filename");
    library.bind(part_set_content, "g_mime_part_set_content");
    library.bind(part_set_content_encoding, "g_mime_part_set_content_encoding");
    library.bind(stream_mem_new_with_buffer, "g_mime_stream_mem_new_with_buffer");
    library.bind(data_wrapper_new_with_stream, "g_mime_data_wrapper_new_with_stream");
    library.bind(multipart_new_with_subtype, "g_mime_multipart_new_with_subtype");
    library.bind(multipart_add, "g_mime_multipart_add");
    library.bind(format_options_new, "g_mime_format_options_new");
    library.bind(format_options_set_newline_format, "g_mime_format_options_set_newline_format");
    library.bind(format_options_free, "g_mime_format_options_free");
    library.bind(object_to_string, "g_mime_object_to_string");
    library.bind(object_unref, "g_object_unref");
    library.bind(date_time_new_from_unix_utc, "g_date_time_new_from_unix_utc");
    library.bind(date_time_unref, "g_date_time_unref");
    library.bind(free, "g_free");
}

const GMimeLibrary* gmimeLibrary()
{
    // A function-local static: GMime is started once, whichever thread comes first.
    static const GMimeLibrary* const loaded =
        cocos2d::loadBinding<GMimeLibrary>(GMimeLibrary::kSoname, [](const GMimeLibrary& gmime) { gmime.init(); });
    return loaded;
}
