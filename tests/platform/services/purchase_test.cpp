// Purchases through the bridge: the "Getting Item" indicator, the
// confirmation layer, the completion flag and product, restoring, and the
// queue in the data folder that hands an unfinished transaction over again
// at the next launch.
#include "tests/platform/services/ServiceFixture.h"

#include <fstream>

namespace {

// Each test gets its own products file in the throw-away data folder, named by the products-file
// setting. Each test creates the service itself.
class PurchaseBridge : public ServiceTest
{
protected:
    PurchaseBridge()
    {
        const std::string path = folder.path() + "/products.json";
        // The third entry has no id, so nothing can ask for it. The other two still sell, so such
        // an entry does not stop the rest from loading.
        std::ofstream(path) << R"([{"id": "coins_small", "title": "A bag of coins", "price": "$0.99"},
                                  {"id": "coins_large", "title": "A chest of coins", "price": "$4.99"},
                                  {"title": "no id, never sold"}])";
        // Set in the constructor so it is in place before any test calls createInGamePurchase.
        // NoProductsFileMeansNoProducts overrides it with an empty path.
        PlatformConfig::getInstance().set("products-file", path);
    }

    // Dereferences without a check, so call it only after createInGamePurchase.
    InGamePurchase& service() { return *InGamePurchase::getInstance(); }

    // Starts a purchase and waits for the store's confirmation layer.
    void askFor(const std::string& product)
    {
        bridge()->startPurchase(product.c_str());
        // Steps up to five frames and stops as soon as the confirmation layer exists. The
        // assertion fails the test if the store never answers.
        for (int frame = 0; frame < 5 && !service().queue().confirmation(); ++frame)
            engine.step();
        ASSERT_NE(service().queue().confirmation(), nullptr) << product;
    }

    // One step of a scenario: "buy X", "cancel X", "fail X", "answer X" (bought,
    // the game ends before the store hands it over), "restore", "poll" (reset the flag), "restart".
    void play(const std::string& step)
    {
        // A step is a verb plus an optional product after the first space. For example, "buy
        // coins_small" gives buy and coins_small, while "poll" gives an empty product.
        const std::size_t space = step.find(' ');
        const std::string verb = step.substr(0, space);
        const std::string product = space == std::string::npos ? "" : step.substr(space + 1);
        if (verb == "restart") {
            restart();
            // The service is created again at once, as a new launch would, so queued transactions
            // can be handed over again.
            bridge()->createInGamePurchase();
        } else if (verb == "restore") {
            service().restorePurchase();
        } else if (verb == "poll") {
            bridge()->resetProductAdded();
        } else {
            askFor(product);
            // buy, answer and any other verb tap Buy. answer then returns without stepping, so a
            // following restart ends the service before the store hands the transaction over.
            tapButton(verb == "cancel" ? "Cancel" : verb == "fail" ? "Fail" : "Buy");
            if (verb == "answer")
                return;
        }
        // Three steps let the store hand the result over before the next scenario step runs.
        engine.step(3);
    }
};

struct PurchaseCase {
    const char* name;
    // steps run in order through play. added and product are the flag and product id expected once
    // every step is done.
    std::vector<std::string> steps;
    bool added;
    const char* product;
};

class PurchaseTable : public PurchaseBridge, public ::testing::WithParamInterface<PurchaseCase>
{};

TEST_P(PurchaseTable, FlagProductAndQueueAfterTheSteps)
{
    // Created first so a scenario can open with a purchase. A restart step creates the service
    // again on its own.
    bridge()->createInGamePurchase();
    for (const std::string& step : GetParam().steps)
        play(step);
    EXPECT_EQ(bridge()->isProductAdded(), GetParam().added);
    EXPECT_EQ(bridge()->getAddedProductId(), GetParam().product);
    // Whatever the flag says, every case must end with an empty queue and no indicator.
    EXPECT_TRUE(service().queue().unfinished().empty()) << "every transaction handed over is finished";
    EXPECT_FALSE(service().isIndicatorShowing());
}

// Compare Restore with PolledFlagStaysDownAfterARestart. Within one launch the product id outlives
// a poll, but after a restart it reads empty unless a transaction is handed over again.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseTable,
    ::testing::Values(
        PurchaseCase{"Complete", {"buy coins_small"}, true, "coins_small"},
        PurchaseCase{"Cancel", {"cancel coins_small"}, false, ""},
        PurchaseCase{"Fail", {"fail coins_small"}, false, ""},
        // A restored transaction is finished without raising the flag.
        PurchaseCase{"Restore", {"buy coins_small", "poll", "restore"}, false, "coins_small"},
        PurchaseCase{"TwoCompletedBeforeThePollGiveOneFlagAndTheLater",
                     {"buy coins_small", "buy coins_large"},
                     true,
                     "coins_large"},
        PurchaseCase{
            "UnfinishedIsHandedOverAgainAfterARestart", {"answer coins_large", "restart"}, true, "coins_large"},
        // A failure is finished when handed over, so a restart brings nothing back.
        PurchaseCase{"FailedIsNotHandedOverAgainAfterARestart", {"fail coins_small", "restart"}, false, ""},
        PurchaseCase{"PolledFlagStaysDownAfterARestart", {"buy coins_small", "poll", "restart"}, false, ""}),
    [](const ::testing::TestParamInfo<PurchaseCase>& info) { return std::string(info.param.name); });

TEST_F(PurchaseBridge, TheIndicatorCoversTheGameWhileTheStoreIsAskedAndTheLayerNamesTheProduct)
{
    bridge()->createInGamePurchase();
    bridge()->startPurchase("coins_large");
    // No engine step has run, so the store has not answered yet and the Getting Item sheet is the
    // top sheet.
    ASSERT_TRUE(service().isIndicatorShowing());
    ASSERT_NE(topSheet(), nullptr);
    EXPECT_EQ(topSheet()->content().title, "Getting Item");
    // Three steps let the store answer. Its purchasing transaction removes the indicator and opens
    // the confirmation layer.
    engine.step(3);
    EXPECT_FALSE(service().isIndicatorShowing()) << "the purchasing transaction takes it away";
    ServiceSheet* confirmation = service().queue().confirmation();
    ASSERT_NE(confirmation, nullptr);
    // The line is the product's title and price from products.json, four spaces apart.
    EXPECT_EQ(confirmation->content().lines, std::vector<std::string>{"A chest of coins    $4.99"});
    // Fail sits beside Buy and Cancel, so scenarios can drive a failed transaction.
    EXPECT_EQ(confirmation->content().buttons, (std::vector<std::string>{"Buy", "Cancel", "Fail"}));
}

TEST_F(PurchaseBridge, AProductTheStoreDoesNotKnowHidesTheIndicatorAndSellsNothing)
{
    bridge()->createInGamePurchase();
    // An id missing from the products file ends with no indicator, no confirmation and nothing
    // queued.
    bridge()->startPurchase("no_such_product");
    engine.step(3);
    EXPECT_FALSE(service().isIndicatorShowing());
    EXPECT_EQ(service().queue().confirmation(), nullptr);
    EXPECT_TRUE(service().queue().unfinished().empty());
}

TEST_F(PurchaseBridge, NoProductsFileMeansNoProducts)
{
    // An empty path replaces the fixture's file before the service exists, so the store has
    // nothing to sell.
    PlatformConfig::getInstance().set("products-file", "");
    bridge()->createInGamePurchase();
    bridge()->startPurchase("coins_small");
    engine.step(3);
    EXPECT_FALSE(service().isIndicatorShowing());
    EXPECT_EQ(service().queue().confirmation(), nullptr);
}

TEST_F(PurchaseBridge, PaymentsNotAllowedShowNothingAndARestoreFailsWithItsAlert)
{
    // With payments off, a purchase shows neither indicator nor confirmation. A restore answers
    // with an overlay alert after two steps.
    PlatformConfig::getInstance().set("payments", "off");
    bridge()->createInGamePurchase();
    bridge()->startPurchase("coins_small");
    engine.step(3);
    EXPECT_FALSE(service().isIndicatorShowing());
    EXPECT_EQ(service().queue().confirmation(), nullptr);
    service().restorePurchase();
    engine.step(2);
    EXPECT_TRUE(OverlayLayer::getInstance()->isShowingAlert());
}

TEST_F(PurchaseBridge, AnUnansweredPaymentIsAskedAgainAtTheNextLaunch)
{
    bridge()->createInGamePurchase();
    askFor("coins_small");
    // The confirmation is still open when the service ends, so the transaction stays unfinished in
    // the data folder's queue.
    restart();
    bridge()->createInGamePurchase();
    // No new startPurchase is made: the queued payment alone brings the confirmation back within
    // two steps.
    engine.step(2);
    ASSERT_NE(service().queue().confirmation(), nullptr);
    tapButton("Buy");
    engine.step(3);
    EXPECT_TRUE(bridge()->isProductAdded());
}

TEST_F(PurchaseBridge, CreatingTwiceKeepsOneServiceAndNothingAnswersBeforeIt)
{
    // Before createInGamePurchase the flag reads false and the id empty. The startPurchase and
    // resetProductAdded that follow leave nothing for the later service to pick up.
    EXPECT_FALSE(bridge()->isProductAdded());
    EXPECT_EQ(bridge()->getAddedProductId(), "");
    bridge()->startPurchase("coins_small");
    bridge()->resetProductAdded();
    bridge()->createInGamePurchase();
    InGamePurchase* first = InGamePurchase::getInstance();
    // A second create keeps the same instance, so its queue and flag are not replaced.
    bridge()->createInGamePurchase();
    EXPECT_EQ(InGamePurchase::getInstance(), first);
    EXPECT_EQ(bridge()->getAddedProductId(), "") << "before any purchase";
}

}  // namespace
