// Coins saved as something other than plain digits, as a damaged or edited
// store holds them: the game reads them as nothing and plays on from there,
// rather than keeping the digits around the odd character.
#include "tests/game/scenes/SceneFixture.h"

#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"
#include "tests/support/RowName.h"

#include <ostream>
#include <string>

namespace {

// Far above what a minute of play from nothing earns, far below any misread.
const long kFewThousandCoins = 5000;

struct SavedCoins {
    std::string name;
    std::string saved;
    std::string loaded;
    friend void PrintTo(const SavedCoins& row, std::ostream* out) { *out << row.name; }
};

class SavedCoinText : public SceneTest, public ::testing::WithParamInterface<SavedCoins>
{};

TEST_P(SavedCoinText, IsReadAsItsDigitsOrNothingAndStaysSoThroughAMinuteOfPlay)
{
    DataManager::encryptAndSave(CURR_COIN_KEY, GetParam().saved);
    data().load();
    data().opFinished = true;
    skipTutorial();
    enter();
    EXPECT_EQ(data().currCoin.toString(), GetParam().loaded);

    seconds(60);
    EXPECT_FALSE(data().currCoin > kFewThousandCoins) << data().currCoin.toString();
    EXPECT_FALSE(HugeNumber(savedText(CURR_COIN_KEY)) > kFewThousandCoins) << savedText(CURR_COIN_KEY);
}

INSTANTIATE_TEST_SUITE_P(Saves, SavedCoinText,
                         ::testing::Values(SavedCoins{"PlainDigits", "1234", "1234"},
                                           SavedCoins{"MinusTwentyNines", "-99999999999999999999", "0"},
                                           SavedCoins{"MinusNineDigits", "-123456789", "0"},
                                           SavedCoins{"MinusInsideTheLowChunks", "99999-1", "0"},
                                           SavedCoins{"BlankBeforeDigits", " 99999999", "0"}),
                         zgtest::RowName());

}  // namespace
