#pragma once

#include <string>
#include <vector>

// A product the simulated store sells.
struct Product {
    std::string identifier;
    std::string title;
    std::string price;  // as the store shows it, "$0.99"
};

// The simulated store's products: the JSON file the platform setting
// "products-file" names, a list of {"id", "title", "price"}. No setting, a
// missing or damaged file, or entries without an id give no products.
namespace ProductCatalog {

std::vector<Product> products();
// The products with this identifier (none or one).
std::vector<Product> find(const std::string& identifier);

}  // namespace ProductCatalog
