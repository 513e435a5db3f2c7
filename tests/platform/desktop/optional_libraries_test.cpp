// The libraries the program loads when first used (the mixer, curl, GMime):
// each binding loads from its installed library, and one that is not
// installed, or lacks a function, is one log line and a service that fails as
// it does without a device or a network, never a crash.
#include "engine/SimpleAudioEngine.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/base/SharedLibrary.h"
#include "engine/network/CurlLibrary.h"
#include "engine/network/HttpClient.h"
#include "platform/share/GMimeLibrary.h"
#include "platform/share/MailMessage.h"
#include "platform/webview/WebAddress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ProgramRun.h"
#include "tests/support/RowName.h"

namespace {

using cocos2d::loadBinding;
using cocos2d::SharedLibrary;

const char kAbsentLibrary[] = "libzephyrgap-absent.so.0";
// Installed everywhere the program runs (libpng needs it), and exports none
// of the functions the bindings look for.
const char kUnrelatedLibrary[] = "libz.so.1";

template <typename Binding>
bool loads(const std::string& soname)
{
    return std::unique_ptr<const Binding>(loadBinding<Binding>(soname)) != nullptr;
}

struct BindingCase {
    std::string name;
    std::function<bool(const std::string&)> load;
    std::string soname;
    bool loaded;
    std::string logged;  // a part of the one log line, when it fails
};

class Bindings : public ::testing::TestWithParam<BindingCase>
{};

TEST_P(Bindings, LoadWholeOrReportTheMissingPieceOnOneLine)
{
    const BindingCase& c = GetParam();
    ::testing::internal::CaptureStderr();
    const bool loaded = c.load(c.soname);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(loaded, c.loaded);
    if (c.loaded) {
        EXPECT_EQ(log, "");
    } else {
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    }
}

std::vector<BindingCase> bindingCases()
{
    const struct {
        const char* name;
        std::function<bool(const std::string&)> load;
        const char* soname;
        const char* firstFunction;
    } bindings[] = {
        {"Mixer", loads<CocosDenshion::MixerLibrary>, CocosDenshion::MixerLibrary::kSoname, "Mix_Init"},
        {"Curl", loads<cocos2d::network::CurlLibrary>, cocos2d::network::CurlLibrary::kSoname, "curl_global_init"},
        {"GMime", loads<GMimeLibrary>, GMimeLibrary::kSoname, "g_mime_init"},
    };
    std::vector<BindingCase> cases;
    for (const auto& b : bindings) {
        const std::string name = b.name;
        cases.push_back({name + "FromItsInstalledLibrary", b.load, b.soname, true, ""});
        cases.push_back({name + "FromALibraryNotInstalled", b.load, kAbsentLibrary, false,
                         std::string("cannot load ") + kAbsentLibrary});
        cases.push_back({name + "FromALibraryLackingItsFunctions", b.load, kUnrelatedLibrary, false,
                         std::string("lacks ") + b.firstFunction});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, Bindings, ::testing::ValuesIn(bindingCases()), zgtest::RowName());

// Every slot of a binding loaded from its installed library is filled, and
// every slot is one of its list (a pointer declared beside the list would
// stay empty with the binding still reported whole).

struct Slots {
    std::vector<std::string> empty;
    size_t bytes = 0;
};

template <typename Binding>
Slots slotsOf()
{
    Slots slots;
    std::unique_ptr<const Binding> binding(loadBinding<Binding>(Binding::kSoname));
    if (binding == nullptr)
        return {{"the whole binding"}, 0};
    binding->eachSlot([&slots](auto slot, const char* name) {
        if (slot == nullptr)
            slots.empty.push_back(name);
        slots.bytes += sizeof(slot);
    });
    return slots;
}

struct SlotsCase {
    std::string name;
    std::function<Slots()> load;
    size_t bindingBytes;
};

class EverySlot : public ::testing::TestWithParam<SlotsCase>
{};

TEST_P(EverySlot, IsListedAndFilledFromTheInstalledLibrary)
{
    const Slots slots = GetParam().load();
    EXPECT_EQ(slots.empty, std::vector<std::string>{});
    EXPECT_EQ(slots.bytes, GetParam().bindingBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EverySlot,
    ::testing::Values(SlotsCase{"Mixer", slotsOf<CocosDenshion::MixerLibrary>, sizeof(CocosDenshion::MixerLibrary)},
                      SlotsCase{"Curl", slotsOf<cocos2d::network::CurlLibrary>, sizeof(cocos2d::network::CurlLibrary)},
                      SlotsCase{"GMime", slotsOf<GMimeLibrary>, sizeof(GMimeLibrary)}),
    zgtest::RowName());

// The program maps none of them as it starts: one linked would stop the
// program before it begins wherever that library is not installed, where the
// service alone should fail.
TEST(OptionalLibraries, AreNotMappedWhenTheProgramStarts)
{
    const std::string program = std::string(ZG_BINARY_DIR) + "/game/zephyrgap";
    if (!std::filesystem::exists(program))
        GTEST_SKIP() << "the program is not built";
    int status = 0;
    // The dynamic loader lists every library it maps for the program, and runs none of it.
    const std::string mapped = zgtest::runCommand("LD_TRACE_LOADED_OBJECTS=1 " + program, status);
    ASSERT_EQ(status, 0);
    ASSERT_NE(mapped.find("libSDL2-2.0.so.0"), std::string::npos) << mapped;
    for (const char* soname :
         {CocosDenshion::MixerLibrary::kSoname, cocos2d::network::CurlLibrary::kSoname, GMimeLibrary::kSoname})
        EXPECT_EQ(mapped.find(soname), std::string::npos) << soname << " is mapped at start";
}

// What a service does when its library cannot be loaded.

bool soundStaysSilent()
{
    std::vector<std::string> calls;
    auto* audio = CocosDenshion::SimpleAudioEngine::getInstance();
    audio->setCallObserver([&calls](const std::string& call) { calls.push_back(call); });
    audio->openDeviceAhead();
    audio->playBackgroundMusic("sounds/258-56.mp3", true);
    const bool silent =
        !audio->hasDevice() && audio->playEffect("sounds/S282-18.mp3") == 0 && !audio->isBackgroundMusicPlaying();
    audio->stopAllEffects();
    return silent && calls.size() == 3;
}

bool httpRequestFails()
{
    using namespace cocos2d::network;
    bool arrived = false;
    bool failedClearly = false;
    auto* request = new HttpRequest();
    request->setUrl("http://127.0.0.1:9/");
    request->setResponseCallback([&](HttpClient*, HttpResponse* response) {
        arrived = true;
        failedClearly = !response->isSucceed() && std::string(response->getErrorBuffer()) != "";
    });
    HttpClient* client = HttpClient::getInstance();
    client->send(request);
    request->release();
    for (int i = 0; i < 2000 && !arrived; ++i) {
        client->dispatchResponses();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    HttpClient::destroyInstance();
    return failedClearly;
}

bool webAddressesReadAsUnusable()
{
    return WebAddress::resolve("http://zephyrgap.example/a/", "b.html").empty() &&
           WebAddress::hostOf("http://zephyrgap.example/").empty() &&
           !WebAddress::staysInside("http://zephyrgap.example/", {"zephyrgap.example"}) &&
           WebAddress::escapeQueryValue("a b").empty();
}

bool mailIsNotWritten()
{
    return buildMailMessage(MailContent{"Subject", "Body", SharePicture()}).empty();
}

struct ServiceCase {
    const char* name;
    const char* soname;
    const char* replacement;
    std::function<bool()> failsCleanly;
};

class WithoutTheLibrary : public ::testing::TestWithParam<ServiceCase>
{};

// A library once loaded stays loaded, so each case runs in a fresh process.
TEST_P(WithoutTheLibrary, TheServiceFailsCleanly)
{
    const ServiceCase& c = GetParam();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            SharedLibrary::substitute(c.soname, c.replacement);
            std::_Exit(c.failsCleanly() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WithoutTheLibrary,
    ::testing::Values(
        ServiceCase{"SoundStaysSilent", CocosDenshion::MixerLibrary::kSoname, kAbsentLibrary, soundStaysSilent},
        ServiceCase{"SoundStaysSilentWithALibraryLackingItsFunctions", CocosDenshion::MixerLibrary::kSoname,
                    kUnrelatedLibrary, soundStaysSilent},
        ServiceCase{"HttpRequestFails", cocos2d::network::CurlLibrary::kSoname, kAbsentLibrary, httpRequestFails},
        ServiceCase{"WebAddressesReadAsUnusable", cocos2d::network::CurlLibrary::kSoname, kAbsentLibrary,
                    webAddressesReadAsUnusable},
        ServiceCase{"MailIsNotWritten", GMimeLibrary::kSoname, kUnrelatedLibrary, mailIsNotWritten}),
    zgtest::RowName());

}  // namespace
