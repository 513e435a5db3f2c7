#include "platform/desktop/SaveProblemAlert.h"

#include "platform/desktop/OverlayLayer.h"

#include "engine/base/UserDefault.h"
#include "engine/cocos2d.h"

USING_NS_CC;

namespace {

const char kTitle[] = "Progress cannot be saved";

// Both on the next frame: the store may find the problem, or its end, in the
// middle of a game action. The withdrawal queued after a show closes it.
void tellProgressCannotBeSaved(const std::string& reason)
{
    Director::getInstance()->getScheduler()->performFunctionInCocosThread([reason] {
        OverlayLayer::getInstance()->showAlert(
            kTitle,
            "The saved game cannot be written:\n" + reason +
                ".\nYou can play on, but progress made now\nmay be lost when the game ends.",
            {"OK"}, [](int) {});
    });
}

void tellProgressIsSavedAgain()
{
    Director::getInstance()->getScheduler()->performFunctionInCocosThread(
        [] { OverlayLayer::getInstance()->withdrawAlert(kTitle); });
}

}  // namespace

void installSaveProblemAlert()
{
    UserDefault::setProblemListener(tellProgressCannotBeSaved);
    UserDefault::setSavedAgainListener(tellProgressIsSavedAgain);
}
