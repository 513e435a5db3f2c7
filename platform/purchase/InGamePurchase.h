#pragma once

#include "platform/purchase/PaymentQueue.h"

#include <memory>
#include <optional>
#include <string>

class ServiceSheet;

// Buys one product at a time from the store and raises a flag when a
// purchase has completed, which its caller polls and clears. While the store
// is asked, the "Getting Item" indicator covers the game.
class InGamePurchase
{
public:
    static InGamePurchase* getInstance();
    // Makes the service when there is none; answers the one there is.
    static InGamePurchase* create();
    // Ends the service (tests; a restart of the game).
    static void destroy();

    ~InGamePurchase();

    void startPurchase(const std::string& productIdentifier);
    void restorePurchase();

    bool isProductAdded() const { return _addedProduct; }
    // The product of the last completed purchase, empty before any.
    const std::string& product() const { return _product; }
    void setUpMyPaymentIsAddedFinish() { _addedProduct = false; }

    bool isIndicatorShowing() const { return _hud != nullptr; }
    PaymentQueue& queue() { return _queue; }

private:
    InGamePurchase() = default;
    void init();
    void showIndicator();
    void hideUIDialogInMainMenu();
    void productsReceived(const std::vector<Product>& products);
    void transactionsUpdated(const std::vector<PaymentTransaction>& transactions);
    void completeTransaction(const PaymentTransaction& transaction);
    void restoreTransaction(const PaymentTransaction& transaction);
    void restoreFailed(const std::string& error);

    std::string _itemIdentifier;
    std::optional<Product> _storeProduct;
    ServiceSheet* _hud = nullptr;
    bool _addedProduct = false;
    std::string _product;
    PaymentQueue _queue;
};
