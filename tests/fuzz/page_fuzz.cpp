// Fuzz target for the page reader: the bytes of a page as an ad frame gets
// them. A page is either read, with only plain http or https addresses in
// it, or refused as too costly; either way nothing crashes, leaks or grows
// past the budget.
#include "platform/desktop/SystemBrowser.h"
#include "platform/webview/WebPage.h"
#include "tests/fuzz/text_driver.h"

#include <optional>
#include <string>

void fuzzText(const std::string& text)
{
    const std::optional<WebPage> page = parseWebPage(text, "http://maker.example/ad/page.php");
    if (!page)
        return;
    fuzzCheck(page->address == "http://maker.example/ad/page.php");
    fuzzCheck(page->pictureAddress.empty() || SystemBrowser::isOpenable(page->pictureAddress));
    for (const PageLink& link : page->links) {
        fuzzCheck(SystemBrowser::isOpenable(link.address));
        fuzzCheck(!link.text.empty());
    }
}
