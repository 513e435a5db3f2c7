/*
 * Drives one purchase through the PaymentQueue. startPurchase shows the indicator and asks for the
 * product, productsReceived adds the payment, and the observer registered once in init reports
 * transactions back. A purchased transaction sets _addedProduct and _product for the caller to
 * poll. Each purchased, failed or restored transaction is finished, which takes it out of the
 * queue. The single instance lives in a file-scope unique_ptr that create makes and destroy drops.
 */
#include "platform/purchase/InGamePurchase.h"

#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/ServiceSheet.h"
#include "platform/desktop/SystemLog.h"

namespace {

const char kTag[] = "InGamePurchase";

// getInstance answers null until create has run, and again after destroy.
std::unique_ptr<InGamePurchase> instance;

}  // namespace

InGamePurchase* InGamePurchase::getInstance()
{
    return instance.get();
}

InGamePurchase* InGamePurchase::create()
{
    if (!instance) {
        instance.reset(new InGamePurchase());
        // init registers this instance's observer, and the queue may then deliver the transactions
        // left unfinished from an earlier launch.
        instance->init();
    }
    return instance.get();
}

void InGamePurchase::destroy()
{
    instance.reset();
}

InGamePurchase::~InGamePurchase()
{
    hideUIDialogInMainMenu();
}

void InGamePurchase::init()
{
    _queue.addObserver([this](const std::vector<PaymentTransaction>& list) { transactionsUpdated(list); },
                       [this](const std::string& error) { restoreFailed(error); });
}

void InGamePurchase::startPurchase(const std::string& productIdentifier)
{
    // With payments off, no indicator is shown; this call only dismisses one that may already be
    // up.
    if (!PaymentQueue::canMakePayments()) {
        hideUIDialogInMainMenu();
        return;
    }
    showIndicator();
    _itemIdentifier = productIdentifier;
    _queue.requestProducts(productIdentifier,
                           [this](const std::vector<Product>& products) { productsReceived(products); });
}

void InGamePurchase::productsReceived(const std::vector<Product>& products)
{
    // Nothing to buy: nothing else would ever take the indicator away.
    if (products.empty()) {
        hideUIDialogInMainMenu();
        return;
    }
    _storeProduct = products.front();
    _queue.addPayment(*_storeProduct);
}

void InGamePurchase::transactionsUpdated(const std::vector<PaymentTransaction>& transactions)
{
    // Any update takes the indicator down, whatever the states of its transactions; Purchasing
    // transactions are only logged.
    hideUIDialogInMainMenu();
    for (const PaymentTransaction& transaction : transactions) {
        systemLog(kTag, "%d", transaction.state);
        if (transaction.state == Purchased) {
            completeTransaction(transaction);
        } else if (transaction.state == Failed) {
            systemLog(kTag, "%s", transaction.error.c_str());
            // Finished, or the store would hand the failure over again at every launch.
            _queue.finishTransaction(transaction);
        } else if (transaction.state == Restored) {
            restoreTransaction(transaction);
        }
    }
}

void InGamePurchase::completeTransaction(const PaymentTransaction& transaction)
{
    _product = transaction.productIdentifier;
    systemLog(kTag, "%s", _product.c_str());
    _addedProduct = true;
    _queue.finishTransaction(transaction);
}

void InGamePurchase::restoreTransaction(const PaymentTransaction& transaction)
{
    _queue.finishTransaction(transaction);
}

void InGamePurchase::restorePurchase()
{
    _queue.restoreCompletedTransactions();
}

void InGamePurchase::restoreFailed(const std::string& error)
{
    systemLog(kTag, "restore failed: %s", error.c_str());
    OverlayLayer::getInstance()->showAlert("complete transaction fail", "", {"cancel"}, nullptr);
}

void InGamePurchase::showIndicator()
{
    // A second purchase started while one is pending keeps the same sheet instead of presenting
    // another.
    if (_hud)
        return;
    _hud = ServiceSheet::present({"Getting Item", {}, {}}, nullptr);
    if (_hud)
        _hud->retain();
}

void InGamePurchase::hideUIDialogInMainMenu()
{
    ServiceSheet::dismissHeld(_hud);
}
