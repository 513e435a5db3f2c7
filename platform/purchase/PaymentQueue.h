#pragma once

#include "platform/desktop/LocalDatabase.h"
#include "platform/purchase/ProductCatalog.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ServiceSheet;

// The states a transaction goes through, numbered as the phone's store numbers them.
enum TransactionState { Purchasing = 0, Purchased = 1, Failed = 2, Restored = 3 };

struct PaymentTransaction {
    int64_t id;
    std::string productIdentifier;
    int state;
    std::string error;  // why a failed transaction failed
};

// The desktop's stand-in for the phone's store and its payment queue. A
// payment asks the player on a confirmation layer (Buy, Cancel, Fail); every
// change of a transaction reaches the observer on a later frame. The queue
// lives in "purchases.sqlite" in the data folder: a transaction stays in it
// until the observer finishes it, so one left unfinished when the game ended
// reaches the observer again when it registers at the next launch. Products
// bought are remembered there too, for restoring.
class PaymentQueue
{
public:
    using Updated = std::function<void(const std::vector<PaymentTransaction>&)>;

    PaymentQueue();
    ~PaymentQueue();

    // The platform setting "payments" ("off": the device may not make payments).
    static bool canMakePayments();

    // Registers the observer; the unfinished transactions reach it on a later frame.
    void addObserver(Updated updated, std::function<void(const std::string& error)> restoreFailed);
    // The store's answer to a products request, on a later frame.
    void requestProducts(const std::string& identifier, std::function<void(const std::vector<Product>&)> answer);
    void addPayment(const Product& product);
    void finishTransaction(const PaymentTransaction& transaction);
    // A restored transaction for every product bought before.
    void restoreCompletedTransactions();

    std::vector<PaymentTransaction> unfinished();
    // The confirmation layer on screen, or null.
    ServiceSheet* confirmation() const { return _confirmation; }

private:
    void deliver(const std::vector<PaymentTransaction>& transactions);
    PaymentTransaction enqueue(const std::string& productIdentifier, int state);
    void confirm(const PaymentTransaction& transaction);
    void answer(PaymentTransaction transaction, int button);
    void closeConfirmation();

    LocalDatabase _db;
    Updated _updated;
    std::function<void(const std::string&)> _restoreFailed;
    ServiceSheet* _confirmation = nullptr;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
