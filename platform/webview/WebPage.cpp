/*
 * Turns a gumbo parse tree into a WebPage: a pre-order walk visits every element once, and
 * readElement fills in the first title, the first openable picture with the link around it, and
 * links up to the limit, each address resolved against the page's own.
 */
#include "platform/webview/WebPage.h"

#include "platform/desktop/SystemBrowser.h"
#include "platform/webview/WebAddress.h"

#include "engine/base/Log.h"
#include "engine/network/AddressForLog.h"

namespace {

// More than a frame or the browser's list shows; resolving each one costs, so a page of links stops here.
const std::size_t kMostLinks = 100;

const char* attributeOf(const GumboElement& element, const char* name)
{
    const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
    return attribute ? attribute->value : nullptr;
}

// Text of a node and its descendants, with runs of white space made one space.
std::string textOf(const GumboNode* root)
{
    std::string text;
    std::vector<const GumboNode*> stack{root};
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        // Each text or whitespace node adds a trailing space so words from adjacent elements never
        // run together.
        if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE) {
            text += node->v.text.text;
            text += ' ';
        } else if (node->type == GUMBO_NODE_ELEMENT) {
            const GumboVector& children = node->v.element.children;
            // Children are pushed last first so the first child pops next, keeping document order.
            for (unsigned i = children.length; i > 0; --i)
                stack.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
        }
    }
    std::string collapsed;
    // Each run of white space becomes one space and a leading run vanishes: nodes 'Hi' and '
    // there' give 'Hi  there ' above, then 'Hi there ' here, and 'Hi there' once the end is
    // trimmed.
    for (char c : text) {
        const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f';
        if (!space)
            collapsed += c;
        else if (!collapsed.empty() && collapsed.back() != ' ')
            collapsed += ' ';
    }
    if (!collapsed.empty() && collapsed.back() == ' ')
        collapsed.pop_back();
    return collapsed;
}

std::string openableAddress(const std::string& pageAddress, const char* reference)
{
    // Empty when there is no attribute, the reference does not resolve, or
    // SystemBrowser::isOpenable rejects the result.
    if (!reference)
        return "";
    const std::string address = WebAddress::resolve(pageAddress, reference);
    return SystemBrowser::isOpenable(address) ? address : "";
}

// The openable address of the nearest link around a node, or empty.
std::string enclosingLink(const GumboNode* node, const std::string& pageAddress)
{
    // Walks up from the parent, so the first anchor found is the innermost one enclosing the node.
    for (const GumboNode* around = node->parent; around; around = around->parent) {
        if (around->type == GUMBO_NODE_ELEMENT && around->v.element.tag == GUMBO_TAG_A)
            return openableAddress(pageAddress, attributeOf(around->v.element, "href"));
    }
    return "";
}

void readElement(const GumboNode* node, WebPage& page)
{
    const GumboElement& element = node->v.element;
    // Only the first title counts; later ones are ignored.
    if (element.tag == GUMBO_TAG_TITLE && page.title.empty()) {
        page.title = textOf(node);
    } else if (element.tag == GUMBO_TAG_IMG && page.pictureAddress.empty()) {
        page.pictureAddress = openableAddress(page.address, attributeOf(element, "src"));
        if (!page.pictureAddress.empty())
            page.pictureLink = enclosingLink(node, page.address);
    } else if (element.tag == GUMBO_TAG_A && page.links.size() < kMostLinks) {
        const std::string address = openableAddress(page.address, attributeOf(element, "href"));
        if (!address.empty()) {
            const std::string text = textOf(node);
            // An anchor with no text is listed under its own address.
            page.links.push_back(PageLink{text.empty() ? address : text, address});
        }
    }
}

}  // namespace

std::optional<WebPage> parseWebPage(const std::string& html, const std::string& pageAddress, const PageBudget& budget)
{
    WebPage page;
    page.address = pageAddress;
    std::string refusal;
    // When the page exceeds the budget, BoundedParse leaves the reason in refusal; it is logged
    // with the address passed through addressForLog.
    const std::unique_ptr<BoundedParse> parse = BoundedParse::run(html, budget, refusal);
    if (!parse) {
        cocos2d::log("web page %s refused: it %s", cocos2d::network::addressForLog(pageAddress).c_str(),
                     refusal.c_str());
        return std::nullopt;
    }
    // Document order without recursion, so deeply nested pages cannot exhaust the stack.
    std::vector<const GumboNode*> stack{parse->output().root};
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT)
            continue;
        // Read before the children are pushed, so a parent is seen before anything inside it.
        readElement(node, page);
        const GumboVector& children = node->v.element.children;
        for (unsigned i = children.length; i > 0; --i)
            stack.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
    }
    return page;
}
