// Coins saved as something other than plain digits, as a damaged or edited
// store holds them: the game reads each chunk of four as atol does (blanks and
// a plus sign before the digits pass), a text with a minus sign as nothing, and
// plays on from there without a misread growing.
#include "tests/game/scenes/SceneFixture.h"

#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"
#include "tests/support/RowName.h"

#include <ostream>
#include <string>

namespace {

// Far above what a minute of play earns, far below any misread.
const long kFewThousandCoins = 5000;

struct SavedCoins {
    std::string name;
    std::string saved;
    std::string loaded;
    friend void PrintTo(const SavedCoins& row, std::ostream* out) { *out << row.name; }
};

class SavedCoinText : public SceneTest, public ::testing::WithParamInterface<SavedCoins>
{};

TEST_P(SavedCoinText, IsReadAsAtolReadsItOrNothingAndStaysSoThroughAMinuteOfPlay)
{
    DataManager::encryptAndSave(CURR_COIN_KEY, GetParam().saved);
    data().load();
    data().opFinished = true;
    skipTutorial();
    enter();
    EXPECT_EQ(data().currCoin.toString(), GetParam().loaded);

    const HugeNumber loaded = data().currCoin;
    seconds(60);
    EXPECT_FALSE(data().currCoin - loaded > kFewThousandCoins) << data().currCoin.toString();
    EXPECT_FALSE(HugeNumber(savedText(CURR_COIN_KEY)) - loaded > kFewThousandCoins) << savedText(CURR_COIN_KEY);
}

INSTANTIATE_TEST_SUITE_P(Saves, SavedCoinText,
                         ::testing::Values(SavedCoins{"PlainDigits", "1234", "1234"},
                                           SavedCoins{"MinusTwentyNines", "-99999999999999999999", "0"},
                                           SavedCoins{"MinusNineDigits", "-123456789", "0"},
                                           SavedCoins{"MinusInsideTheLowChunks", "99999-1", "0"},
                                           SavedCoins{"BlankBeforeDigits", " 99999999", "99999999"},
                                           SavedCoins{"PlusSign", "+1234", "1234"},
                                           SavedCoins{"LettersAfterDigits", "12ab", "12"}),
                         zgtest::RowName());

}  // namespace
