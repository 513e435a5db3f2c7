#pragma once
// Base64 with the standard alphabet, "=" padding and no line breaks.
#include <cstddef>
#include <string>
#include <vector>

namespace cocos2d {

// Encodes inLength bytes into a NUL-terminated text allocated with malloc
// (free it with free()); returns the text's length, 0 with *out null on failure.
int base64Encode(const unsigned char* in, unsigned int inLength, char** out);

// Decodes inLength characters into bytes allocated with malloc (free it with
// free()); returns the byte count. Text that is not canonical Base64 (wrong
// length, a character outside the alphabet, misplaced padding, stray bits)
// and empty text return 0 with *out null. Never reads past inLength.
int base64Decode(const unsigned char* in, unsigned int inLength, unsigned char** out);

// The same two operations on standard containers.
std::string base64Encode(const void* data, std::size_t size);
// Returns false (and leaves out empty) when the text is not canonical Base64.
bool base64Decode(const char* text, std::size_t length, std::vector<unsigned char>& out);

}  // namespace cocos2d
