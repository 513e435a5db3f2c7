#pragma once

#include <cstddef>
#include <cstdint>

namespace cocos2d {

// FNV-1a, 64 bits: a quick digest to tell bytes apart, never a secret's hash.
constexpr std::uint64_t kFnv1aStart = 14695981039346656037ULL;

// The digest so far, carried on over size more bytes.
inline std::uint64_t fnv1a(std::uint64_t hash, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 1099511628211ULL;
    return hash;
}

}  // namespace cocos2d
