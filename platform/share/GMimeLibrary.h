#pragma once
// GMime (with the glib and gobject calls a message needs), loaded when the
// first mail is written rather than linked: it brings glib, gobject and the
// GnuPG libraries into every start-up otherwise.
#include <gmime/gmime.h>

namespace cocos2d {
class SharedLibrary;
}

struct GMimeLibrary {
    decltype(&g_mime_init) init = nullptr;
    decltype(&g_mime_message_new) message_new = nullptr;
    decltype(&g_mime_message_add_mailbox) message_add_mailbox = nullptr;
    decltype(&g_mime_message_set_subject) message_set_subject = nullptr;
    decltype(&g_mime_message_set_date) message_set_date = nullptr;
    decltype(&g_mime_message_set_mime_part) message_set_mime_part = nullptr;
    decltype(&g_mime_text_part_new_with_subtype) text_part_new_with_subtype = nullptr;
    decltype(&g_mime_text_part_set_text) text_part_set_text = nullptr;
    decltype(&g_mime_part_new_with_type) part_new_with_type = nullptr;
    decltype(&g_mime_part_set_filename) part_set_filename = nullptr;
    decltype(&g_mime_part_set_content) part_set_content = nullptr;
    decltype(&g_mime_part_set_content_encoding) part_set_content_encoding = nullptr;
    decltype(&g_mime_stream_mem_new_with_buffer) stream_mem_new_with_buffer = nullptr;
    decltype(&g_mime_data_wrapper_new_with_stream) data_wrapper_new_with_stream = nullptr;
    decltype(&g_mime_multipart_new_with_subtype) multipart_new_with_subtype = nullptr;
    decltype(&g_mime_multipart_add) multipart_add = nullptr;
    decltype(&g_mime_format_options_new) format_options_new = nullptr;
    decltype(&g_mime_format_options_set_newline_format) format_options_set_newline_format = nullptr;
    decltype(&g_mime_format_options_free) format_options_free = nullptr;
    decltype(&g_mime_object_to_string) object_to_string = nullptr;
    // From gobject and glib, which GMime loads with it.
    decltype(&g_object_unref) object_unref = nullptr;
    decltype(&g_date_time_new_from_unix_utc) date_time_new_from_unix_utc = nullptr;
    decltype(&g_date_time_unref) date_time_unref = nullptr;
    decltype(&g_free) free = nullptr;

    static constexpr const char* kSoname = "libgmime-3.0.so.0";
    void bindAll(cocos2d::SharedLibrary& library);
};

// Loaded, and GMime started, on the first call; nullptr when it cannot be.
const GMimeLibrary* gmimeLibrary();
