/*
 * Wraps nlohmann::ordered_json for read-only lookups. parse keeps the document in a shared_ptr.
 * Each JsonNode holds that pointer plus a raw pointer to its own value, so nodes from getItem keep
 * the whole tree alive. kind maps the library's types onto Kind, folding all three number types
 * into Number. The as readers return the fallback whenever the kind does not match.
 */
#include "engine/json/JsonNode.h"

#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

namespace cocos2d {
namespace {

bool sameNameIgnoringCase(const std::string& a, const std::string& b)
{
    // Only ASCII A–Z are folded; names of different byte lengths never match, while "UserId" and
    // "userid" do.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

}  // namespace

JsonNode JsonNode::parse(const char* text, std::size_t length)
{
    if (text == nullptr)
        return JsonNode();
    // With exceptions off, a parse error yields a discarded value instead of throwing, and that
    // becomes a missing node.
    auto root = std::make_shared<nlohmann::ordered_json>(
        nlohmann::ordered_json::parse(text, text + length, nullptr, /*allow_exceptions=*/false));
    if (root->is_discarded())
        return JsonNode();
    const nlohmann::ordered_json* node = root.get();
    return JsonNode(std::move(root), node);
}

JsonNode JsonNode::parse(const std::string& text)
{
    return parse(text.data(), text.size());
}

JsonNode::Kind JsonNode::kind() const
{
    if (_node == nullptr)
        return Kind::Missing;
    switch (_node->type()) {
    case nlohmann::ordered_json::value_t::null: return Kind::Null;
    case nlohmann::ordered_json::value_t::boolean: return Kind::Boolean;
    case nlohmann::ordered_json::value_t::number_integer:
    case nlohmann::ordered_json::value_t::number_unsigned:
    case nlohmann::ordered_json::value_t::number_float: return Kind::Number;
    case nlohmann::ordered_json::value_t::string: return Kind::String;
    case nlohmann::ordered_json::value_t::array: return Kind::Array;
    case nlohmann::ordered_json::value_t::object: return Kind::Object;
    default: return Kind::Missing;
    }
}

JsonNode JsonNode::getItem(const std::string& name) const
{
    if (!isObject())
        return JsonNode();
    // A linear scan in insertion order, which is why the first of several case-variant keys wins.
    for (const auto& member : _node->items()) {
        if (sameNameIgnoringCase(member.key(), name))
            return JsonNode(_root, &member.value());
    }
    return JsonNode();
}

std::string JsonNode::asString(const std::string& fallback) const
{
    return isString() ? _node->get_ref<const std::string&>() : fallback;
}

double JsonNode::asDouble(double fallback) const
{
    return isNumber() ? _node->get<double>() : fallback;
}

int JsonNode::asInt(int fallback) const
{
    if (!isNumber())
        return fallback;
    // Unsigned first: the library counts unsigned numbers as integers too.
    if (_node->is_number_unsigned()) {
        const auto v = _node->get<unsigned long long>();
        return v > static_cast<unsigned long long>(INT_MAX) ? INT_MAX : static_cast<int>(v);
    }
    if (_node->is_number_integer()) {
        const auto v = _node->get<long long>();
        return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : static_cast<int>(v);
    }
    // Example: −7.9 truncates to −7, and 1e20 clamps to INT_MAX. Comparing as double first keeps
    // out-of-range values away from the float-to-int conversion.
    const double v = std::trunc(_node->get<double>());
    return v <= INT_MIN ? INT_MIN : v >= INT_MAX ? INT_MAX : static_cast<int>(v);
}

}  // namespace cocos2d
