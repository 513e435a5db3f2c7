#pragma once
// GMime (with the glib and gobject calls a message needs), loaded when the
// first mail is written rather than linked: it brings glib, gobject and the
// GnuPG libraries into every start-up otherwise.
#include <gmime/gmime.h>

#include "engine/base/SharedLibrary.h"

#define ZG_GMIME_FUNCTIONS(X)                              \
    X(g_mime_init)                                         \
    X(g_mime_message_new)                                  \
    X(g_mime_message_add_mailbox)                          \
    X(g_mime_message_set_subject)                          \
    X(g_mime_message_set_date)                             \
    X(g_mime_message_set_mime_part)                        \
    X(g_mime_text_part_new_with_subtype)                   \
    X(g_mime_text_part_set_text)                           \
    X(g_mime_part_new_with_type)                           \
    X(g_mime_part_set_filename)                            \
    X(g_mime_part_set_content)                             \
    X(g_mime_part_set_content_encoding)                    \
    X(g_mime_stream_mem_new_with_buffer)                   \
    X(g_mime_data_wrapper_new_with_stream)                 \
    X(g_mime_multipart_new_with_subtype)                   \
    X(g_mime_multipart_add)                                \
    X(g_mime_format_options_new)                           \
    X(g_mime_format_options_set_newline_format)            \
    X(g_mime_format_options_free)                          \
    X(g_mime_object_to_string)                             \
    /* from gobject and glib, which GMime loads with it */ \
    X(g_object_unref)                                      \
    X(g_date_time_new_from_unix_utc)                       \
    X(g_date_time_unref)                                   \
    X(g_free)

struct GMimeLibrary {
    ZG_LIBRARY_BINDING(ZG_GMIME_FUNCTIONS)

    static constexpr const char* kSoname = "libgmime-3.0.so.0";
};

// Loaded, and GMime started, on the first call; nullptr when it cannot be.
const GMimeLibrary* gmimeLibrary();
