#include "platform/webview/FramePlacement.h"

ScreenRect placeFrame(const FrameMetrics& m, float x, float y, float width, float height)
{
    // The translation is applied first and then scaled with the frame: the
    // y term subtracts from the reference height itself, which is exact for
    // the 640-wide phone canvas and the 960-high tablet canvas.
    const float canvas = m.isIPad ? 960.0f : 640.0f;
    const float reference = m.isIPad ? m.refScreenHeight : m.refScreenWidth;
    const float scale = (m.isIPad ? m.screenHeight : m.screenWidth) / canvas;
    const float translateX = x / reference * canvas;
    const float translateY = m.refScreenHeight - y / reference * canvas;
    return ScreenRect{translateX * scale, translateY * scale, width * scale, height * scale};
}
