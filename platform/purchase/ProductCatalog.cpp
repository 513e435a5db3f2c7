/*
 * Reads the product list from the JSON file named by the "products-file" setting, again on every
 * call; find scans that list for the first matching identifier.
 */
#include "platform/purchase/ProductCatalog.h"

#include "platform/desktop/JsonFile.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/SystemLog.h"

#include <nlohmann/json.hpp>

namespace ProductCatalog {

namespace {

std::string textEntry(const nlohmann::json& entry, const char* key)
{
    const auto found = entry.find(key);
    // A missing key or a value that is not text, such as a numeric price, reads as empty.
    return found != entry.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

std::vector<Product> products()
{
    std::vector<Product> list;
    const std::string path = PlatformConfig::getInstance().text("products-file");
    if (path.empty())
        return list;
    const nlohmann::json document = readNamedJsonFile(path, "InGamePurchase");
    if (!document.is_array()) {
        systemLog("InGamePurchase", "the products file cannot be read as a list; no products");
        return list;
    }
    for (const auto& entry : document) {
        Product product{textEntry(entry, "id"), textEntry(entry, "title"), textEntry(entry, "price")};
        // Entries with an empty id are dropped, but entries with empty titles and prices are kept.
        if (!product.identifier.empty())
            list.push_back(product);
    }
    return list;
}

std::vector<Product> find(const std::string& identifier)
{
    std::vector<Product> found;
    for (const Product& product : products())
        if (product.identifier == identifier) {
            found.push_back(product);
            // The scan stops at the first match, so duplicate ids in the file give one product.
            break;
        }
    return found;
}

}  // namespace ProductCatalog
