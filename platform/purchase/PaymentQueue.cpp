/*
 * Simulates the store with a local SQLite database. The queue table holds each transaction until
 * finishTransaction deletes it, and the bought table remembers purchased products for restoring.
 * addPayment inserts a Purchasing row and shows a Buy/Cancel/Fail sheet; answer writes the outcome
 * back and delivers it. Every delivery and every products answer runs on a later frame through
 * runOnLaterFrame with _alive, and it reaches the observer only after addObserver has set one.
 */
#include "platform/purchase/PaymentQueue.h"

#include "platform/desktop/LaterFrame.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/ServiceSheet.h"

namespace {

// AUTOINCREMENT keeps ids growing, so a deleted transaction's id is never handed out again; state
// holds TransactionState numbers.
const char kSchema[] = "CREATE TABLE IF NOT EXISTS queue(id INTEGER PRIMARY KEY AUTOINCREMENT, product TEXT NOT NULL,"
                       " state INTEGER NOT NULL, error TEXT NOT NULL DEFAULT '');"
                       "CREATE TABLE IF NOT EXISTS bought(product TEXT PRIMARY KEY NOT NULL);";

enum ConfirmationButton { Buy = 0, Cancel = 1, Fail = 2 };

std::string titleOf(const std::string& identifier)
{
    const std::vector<Product> found = ProductCatalog::find(identifier);
    if (found.empty())
        return identifier;
    // An unknown identifier is shown as itself, and a known one as its title and price, e.g. "Gems
    // $0.99".
    return found[0].title + "    " + found[0].price;
}

}  // namespace

PaymentQueue::PaymentQueue() : _db("purchases.sqlite", kSchema, "InGamePurchase") {}

PaymentQueue::~PaymentQueue()
{
    closeConfirmation();
}

bool PaymentQueue::canMakePayments()
{
    return PlatformConfig::getInstance().flag("payments", true);
}

void PaymentQueue::addObserver(Updated updated, std::function<void(const std::string&)> restoreFailed)
{
    _updated = std::move(updated);
    _restoreFailed = std::move(restoreFailed);
    // Rows still in the queue from an earlier run go to the new observer as one batch, in id
    // order.
    const std::vector<PaymentTransaction> waiting = unfinished();
    if (!waiting.empty())
        deliver(waiting);
    // A payment the player had not answered yet is asked again.
    for (const PaymentTransaction& transaction : waiting)
        if (transaction.state == Purchasing)
            confirm(transaction);
}

void PaymentQueue::requestProducts(const std::string& identifier,
                                   std::function<void(const std::vector<Product>&)> answer)
{
    // The catalog is read on the later frame, so the answer never comes inside the caller's own
    // call.
    runOnLaterFrame(_alive, [identifier, answer]() { answer(ProductCatalog::find(identifier)); });
}

void PaymentQueue::addPayment(const Product& product)
{
    const PaymentTransaction transaction = enqueue(product.identifier, Purchasing);
    // The observer hears of the Purchasing state first, and of the answer only once a button is
    // pressed.
    deliver({transaction});
    confirm(transaction);
}

PaymentTransaction PaymentQueue::enqueue(const std::string& productIdentifier, int state)
{
    _db.run("INSERT INTO queue(product, state) VALUES(?1, ?2)", {productIdentifier, static_cast<int64_t>(state)});
    const auto rows = _db.rows("SELECT max(id) FROM queue");
    const int64_t id = rows.empty() || rows[0][0].empty() ? 0 : std::stoll(rows[0][0]);
    return {id, productIdentifier, state, ""};
}

void PaymentQueue::confirm(const PaymentTransaction& transaction)
{
    // Only one confirmation is on screen at a time: a second Purchasing transaction, as
    // addObserver can raise, replaces the first one's sheet.
    closeConfirmation();
    _confirmation = ServiceSheet::present(
        {"Confirm Your In-App Purchase", {titleOf(transaction.productIdentifier)}, {"Buy", "Cancel", "Fail"}},
        [this, transaction](int button) { answer(transaction, button); });
    if (_confirmation)
        _confirmation->retain();
}

void PaymentQueue::closeConfirmation()
{
    ServiceSheet::dismissHeld(_confirmation);
}

void PaymentQueue::answer(PaymentTransaction transaction, int button)
{
    closeConfirmation();
    // Only Buy records the product in bought; OR IGNORE keeps a product bought twice as one row,
    // so a restore gives it once.
    if (button == Buy) {
        transaction.state = Purchased;
        _db.run("INSERT OR IGNORE INTO bought(product) VALUES(?1)", {transaction.productIdentifier});
    } else {
        transaction.state = Failed;
        transaction.error =
            button == Cancel ? "The player cancelled the payment." : "The store could not take the payment.";
    }
    _db.run("UPDATE queue SET state = ?1, error = ?2 WHERE id = ?3",
            {static_cast<int64_t>(transaction.state), transaction.error, transaction.id});
    deliver({transaction});
}

void PaymentQueue::finishTransaction(const PaymentTransaction& transaction)
{
    _db.run("DELETE FROM queue WHERE id = ?1", {transaction.id});
}

void PaymentQueue::restoreCompletedTransactions()
{
    // With payments off, the failure callback still comes on a later frame, like every other
    // answer.
    if (!canMakePayments()) {
        runOnLaterFrame(_alive, [this]() {
            if (_restoreFailed)
                _restoreFailed("Payments are not allowed on this device.");
        });
        return;
    }
    std::vector<PaymentTransaction> restored;
    for (const auto& row : _db.rows("SELECT product FROM bought ORDER BY product"))
        restored.push_back(enqueue(row[0], Restored));
    if (!restored.empty())
        deliver(restored);
}

std::vector<PaymentTransaction> PaymentQueue::unfinished()
{
    std::vector<PaymentTransaction> list;
    for (const auto& row : _db.rows("SELECT id, product, state, error FROM queue ORDER BY id"))
        list.push_back({std::stoll(row[0]), row[1], std::stoi(row[2]), row[3]});
    return list;
}

void PaymentQueue::deliver(const std::vector<PaymentTransaction>& transactions)
{
    runOnLaterFrame(_alive, [this, transactions]() {
        if (_updated)
            _updated(transactions);
    });
}
