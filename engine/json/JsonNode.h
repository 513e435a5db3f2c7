#pragma once
// Read-only view of a parsed JSON document, made for server replies: member
// names are matched without regard to ASCII case, and every lookup on a
// missing member or a value of the wrong kind answers the caller's fallback.
#include <cstddef>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace cocos2d {

class JsonNode
{
public:
    enum class Kind { Missing, Null, Boolean, Number, String, Array, Object };

    // A missing node: what a failed parse or an absent member gives.
    JsonNode() = default;

    // Parses one JSON text; anything that is not valid JSON (including
    // invalid UTF-8 in a string) gives a missing node.
    static JsonNode parse(const char* text, std::size_t length);
    static JsonNode parse(const std::string& text);

    Kind kind() const;
    bool isMissing() const { return kind() == Kind::Missing; }
    bool isObject() const { return kind() == Kind::Object; }
    bool isString() const { return kind() == Kind::String; }
    bool isNumber() const { return kind() == Kind::Number; }

    // The member named so, compared with ASCII case folded; the first such
    // member in document order. Missing when absent or this is no object.
    JsonNode getItem(const std::string& name) const;

    // The text of a string node, else the fallback.
    std::string asString(const std::string& fallback = std::string()) const;
    // The value of a number node, else the fallback.
    double asDouble(double fallback = 0.0) const;
    // A number's integer part (towards zero) clamped to the int range,
    // else the fallback.
    int asInt(int fallback = 0) const;

    std::string getString(const std::string& name, const std::string& fallback = std::string()) const
    {
        return getItem(name).asString(fallback);
    }
    int getInt(const std::string& name, int fallback = 0) const { return getItem(name).asInt(fallback); }

private:
    JsonNode(std::shared_ptr<const nlohmann::ordered_json> root, const nlohmann::ordered_json* node)
        : _root(std::move(root)), _node(node)
    {}

    // Keeps the whole document alive for as long as any view of it exists.
    std::shared_ptr<const nlohmann::ordered_json> _root;
    const nlohmann::ordered_json* _node = nullptr;
};

}  // namespace cocos2d
