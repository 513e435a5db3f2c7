// Purchases on the desktop: the bridge's operations forward to the purchase
// service, which exists from createInGamePurchase on.
#include "platform/bridge/CommonFunction.h"

#include "platform/bridge/BridgeText.h"

#include "platform/purchase/InGamePurchase.h"

// Makes the purchase service, which each operation below looks up again through getInstance.
void CommonFunction::createInGamePurchase()
{
    InGamePurchase::create();
}

void CommonFunction::startPurchase(const char* productId)
{
    // A null product id is passed on as an empty text.
    if (InGamePurchase* purchase = InGamePurchase::getInstance())
        purchase->startPurchase(textOf(productId));
}

bool CommonFunction::isProductAdded()
{
    InGamePurchase* purchase = InGamePurchase::getInstance();
    return purchase && purchase->isProductAdded();
}

std::string CommonFunction::getAddedProductId()
{
    InGamePurchase* purchase = InGamePurchase::getInstance();
    // Answers the service's product text, or an empty text before createInGamePurchase.
    return purchase ? purchase->product() : "";
}

void CommonFunction::resetProductAdded()
{
    // The service's setUpMyPaymentIsAddedFinish carries out the reset. Without a service, nothing
    // happens.
    if (InGamePurchase* purchase = InGamePurchase::getInstance())
        purchase->setUpMyPaymentIsAddedFinish();
}
