// The clear screen's screenshot button: the play scene layer is drawn into a
// picture, written in the data folder during the next frame's drawing, and
// then handed with a text and a link to the sharing service for Twitter.
#include "game/scenes/ClearNode.h"

#include "game/state/GameTables.h"
#include "game/state/ShownTexts.h"
#include "game/support/LocalizedString.h"
#include "game/support/ScreenMetrics.h"
#include "game/world/Tower.h"
#include "platform/bridge/CommonFunction.h"
#include "platform/online/MakerServerAddress.h"

USING_NS_CC;

namespace {

const char kSharePath[] = "/r/zephyrgap/i/";

// The maker's page for the game, posted as written: host and path, no scheme.
// Without a configured server there is no page to name, so no link.
std::string shareLink()
{
    const std::string host = makerServerHost();
    return host.empty() ? std::string() : host + kSharePath;
}

}  // namespace

void ClearNode::onScreenshotButton(Ref*)
{
    ++screenshotCount;
    captureScreen(StringUtils::format("captureScene%d.png", screenshotCount));
}

void ClearNode::captureScreen(const std::string& fileName)
{
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos)
        return;
    const std::string extension = fileName.substr(dot);
    Image::Format format;
    if (extension == ".png")
        format = Image::Format::PNG;
    else if (extension == ".jpg")
        format = Image::Format::JPG;
    else
        return;

    Node* layer = getParent();
    RenderTexture* texture = RenderTexture::create(
        static_cast<int>(screenTopRight.x), static_cast<int>(screenTopRight.y), Texture2D::PixelFormat::RGBA8888);
    if (!layer || !texture)
        return;
    texture->beginWithClear(0, 0, 0, 0);
    layer->visit();
    texture->end();
    // The texture keeps itself alive until its save has run in the next frame;
    // this node too, should the scene be left meanwhile (and not after the
    // save is dropped unrun, at the program's end: it points at the game state).
    texture->saveToFile(fileName, format,
                        [self = RefPtr<ClearNode>(this)](RenderTexture* saved, const std::string& path) {
                            self->onScreenshotSaved(saved, path);
                        });
}

void ClearNode::onScreenshotSaved(RenderTexture*, const std::string& savedPath)
{
    // The path follows the count at completion, so two presses in one frame
    // both share the later picture; a picture that could not be written is
    // not shared (the file may hold an older one). The text names the tower
    // this screen cleared: after Next the game state's current tower is already -1.
    const std::string imagePath =
        savedPath.empty() ? std::string()
                          : StringUtils::format("%scaptureScene%d.png",
                                                FileUtils::getInstance()->getWritablePath().c_str(), screenshotCount);
    const int cleared = clearedTowerIndex;
    const std::string text =
        StringUtils::format(clearShareFormat, towerNames[cleared].c_str(), heroNames[cleared + 1].c_str());
    const std::string title = getLocalizedString("APP_NAME", "");
    CommonFunction::getInstance()->setShareInfo(title.c_str(), text.c_str(), shareLink().c_str(), imagePath.c_str());
    CommonFunction::getInstance()->shareTwitter();
}
