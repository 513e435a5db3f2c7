#include "platform/webview/PageLoader.h"

#include "platform/ads/AdPictureLimits.h"
#include "platform/desktop/PlatformConfig.h"

#include "engine/base/BackgroundWork.h"
#include "engine/cocos2d.h"
#include "engine/network/HttpClient.h"
#include "engine/render/PictureDecoding.h"

#include <cstdint>
#include <mutex>

using cocos2d::network::HttpClient;
using cocos2d::network::HttpRequest;
using cocos2d::network::HttpResponse;

namespace {

const char kPollKey[] = "page-loader-poll";

bool isHtml(const std::vector<char>& headerBytes)
{
    // The last Content-Type wins (redirects bring several header blocks);
    // without one the body is taken for HTML, as browsers sniff it.
    std::string headers(headerBytes.begin(), headerBytes.end());
    for (char& c : headers)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t field = headers.rfind("\ncontent-type:");
    if (field == std::string::npos)
        return true;
    const std::size_t end = headers.find('\n', field + 1);
    const std::string value = headers.substr(field, end == std::string::npos ? std::string::npos : end - field);
    return value.find("html") != std::string::npos;
}

// A decoded picture on its way to the main thread: an answer dropped unrun
// (a new load, the loader gone) frees it as it goes.
using PictureOnItsWay = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SDL_Surface* decodePicture(const std::vector<char>& bytes)
{
    return cocos2d::decodePicture(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                  "web page picture");
}

}  // namespace

// Shared with the callbacks in flight, which hold it weakly: a loader that
// is gone or has started another load simply drops their answers.
struct PageLoader::State {
    bool wantsPicture = false;
    unsigned generation = 0;
    bool loading = false;
    Done done;
    WebPage page;
    // Work on one of the engine's threads; its result is what the main thread
    // does next. The job leaves its result in a shared slot, so a replaced
    // load or a loader that goes never waits for a slow parse, and the
    // program's end waits for a parse under way with the engine's threads.
    struct WorkSlot {
        std::mutex mutex;
        std::function<void()> next;
        bool ready = false;
    };
    std::shared_ptr<WorkSlot> work;

    ~State()
    {
        cocos2d::Director::getInstance()->getScheduler()->unschedule(kPollKey, this);
        AdPictureLimits::release(pictureHolder());
    }

    // This loader's name among the holders of downloaded pictures.
    std::string pictureHolder() const
    {
        return "web page picture " + std::to_string(reinterpret_cast<std::uintptr_t>(this));
    }

    void finish(bool ok, SDL_Surface* picture)
    {
        loading = false;
        Done callback = std::move(done);
        if (callback)
            callback(ok, page, picture);
        else if (picture)
            SDL_FreeSurface(picture);
    }

    void runOnWorker(std::function<std::function<void()>()> job)
    {
        auto slot = std::make_shared<WorkSlot>();
        work = slot;
        cocos2d::BackgroundWork::shared().post([slot, job = std::move(job)] {
            std::function<void()> next = job();
            std::lock_guard<std::mutex> lock(slot->mutex);
            slot->next = std::move(next);
            slot->ready = true;
        });
        cocos2d::Director::getInstance()->getScheduler()->schedule([this](float) { poll(); }, this, 0, false, kPollKey);
    }

    void poll()
    {
        std::function<void()> next;
        {
            std::lock_guard<std::mutex> lock(work->mutex);
            if (!work->ready)
                return;
            next = std::move(work->next);
        }
        work.reset();
        cocos2d::Director::getInstance()->getScheduler()->unschedule(kPollKey, this);
        next();
    }
};

namespace {

using StateRef = std::weak_ptr<PageLoader::State>;

void fetch(const std::string& address, std::function<void(HttpResponse*)> answer)
{
    auto* request = new HttpRequest();
    request->setUrl(address.c_str());
    request->setRequestType(HttpRequest::Type::GET);
    request->setResponseCallback([answer](HttpClient*, HttpResponse* response) { answer(response); });
    HttpClient::getInstance()->send(request);
    request->release();
}

std::shared_ptr<PageLoader::State> current(const StateRef& ref, unsigned generation)
{
    std::shared_ptr<PageLoader::State> state = ref.lock();
    return state && state->loading && state->generation == generation ? state : nullptr;
}

void onPicture(const StateRef& ref, unsigned generation, HttpResponse* response)
{
    auto state = current(ref, generation);
    if (!state)
        return;
    if (!response->isSucceed()) {
        state->finish(true, nullptr);
        return;
    }
    std::vector<char> bytes = std::move(*response->getResponseData());
    if (!AdPictureLimits::admit(state->pictureHolder(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                bytes.size(), state->page.pictureAddress)) {
        state->finish(true, nullptr);
        return;
    }
    state->runOnWorker([ref, generation, bytes = std::move(bytes)]() -> std::function<void()> {
        auto picture = std::make_shared<PictureOnItsWay>(decodePicture(bytes), SDL_FreeSurface);
        return [ref, generation, picture] {
            if (auto state = current(ref, generation))
                state->finish(true, picture->release());
        };
    });
}

void onParsed(const StateRef& ref, unsigned generation, std::optional<WebPage> page)
{
    auto state = current(ref, generation);
    if (!state)
        return;
    if (!page) {
        state->finish(false, nullptr);
        return;
    }
    state->page = std::move(*page);
    if (!state->wantsPicture || state->page.pictureAddress.empty()) {
        state->finish(true, nullptr);
        return;
    }
    fetch(state->page.pictureAddress,
          [ref, generation](HttpResponse* response) { onPicture(ref, generation, response); });
}

void onPage(const StateRef& ref, unsigned generation, const std::string& address, HttpResponse* response)
{
    auto state = current(ref, generation);
    if (!state)
        return;
    if (!response->isSucceed()) {
        state->finish(false, nullptr);
        return;
    }
    const bool html = isHtml(*response->getResponseHeader());
    std::string body(response->getResponseData()->begin(), response->getResponseData()->end());
    state->runOnWorker([ref, generation, address, html, body = std::move(body)]() -> std::function<void()> {
        std::optional<WebPage> page = html ? parseWebPage(body, address) : WebPage{address, {}, {}, {}, {}};
        return [ref, generation, page = std::move(page)] { onParsed(ref, generation, page); };
    });
}

}  // namespace

PageLoader::PageLoader(bool wantsPicture) : _state(std::make_shared<State>())
{
    _state->wantsPicture = wantsPicture;
}

PageLoader::~PageLoader() = default;

void PageLoader::load(const std::string& address, Done done)
{
    const unsigned generation = ++_state->generation;
    _state->loading = !address.empty();
    _state->done = address.empty() ? nullptr : std::move(done);
    _state->page = WebPage{address, {}, {}, {}, {}};
    if (address.empty())
        return;
    // Without the maker's server configured nothing is sent anywhere.
    if (PlatformConfig::getInstance().serverHost().empty()) {
        _state->finish(false, nullptr);
        return;
    }
    StateRef ref = _state;
    fetch(address, [ref, generation, address](HttpResponse* response) { onPage(ref, generation, address, response); });
}

bool PageLoader::isLoading() const
{
    return _state->loading;
}
