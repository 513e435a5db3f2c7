#pragma once

#include "platform/webview/BoundedParse.h"

#include <optional>
#include <string>
#include <vector>

struct PageLink {
    std::string text;
    std::string address;  // absolute, http or https
};

// What the web views draw of a page: its title, its first picture and its
// first 100 links, every address made absolute against the page's own.
struct WebPage {
    std::string address;
    std::string title;
    std::string pictureAddress;
    // The link the first picture lies in; empty when it lies in none.
    std::string pictureLink;
    std::vector<PageLink> links;
};

// Reads an HTML document with gumbo. Links that are not plain http or https
// addresses (scripts, mail, addresses with control characters) are left out.
// A page that would cost more than the budget is refused with one log line:
// nothing then.
std::optional<WebPage> parseWebPage(const std::string& html, const std::string& pageAddress,
                                    const PageBudget& budget = PageBudget{});
