/*
 * Test fixture for the sharing service. Each test starts with cleared platform settings, browser
 * addresses recorded instead of opened, an empty scene running and a newly created GameShare.
 * Helpers switch the per-service compose sheets on or off, write a picture into the temporary data
 * folder, and list what posts left in the outbox folder under the engine's writable path. Settings
 * are cleared again on teardown, so one test's sheet switches never reach the next test.
 */
#pragma once
// A headless engine with the overlay, a throw-away data folder, fresh
// platform settings, recorded browser addresses and a new sharing service.
#include "platform/share/ComposeSheet.h"
#include "platform/share/GameShare.h"

#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/SystemBrowser.h"
#include "tests/support/AppFixture.h"
#include "tests/support/HeadlessEngine.h"

#include <filesystem>
#include <string>
#include <vector>

class ShareTest : public zgtest::EngineTest
{
protected:
    ShareTest()
    {
        // Cleared first so that no sheet or installed-scheme setting from an earlier test changes
        // which path a share takes.
        PlatformConfig::getInstance().clear();
        // With recording on, web fallbacks only append their address, which tests read back with
        // recordedAddresses. Clearing drops the addresses left by earlier tests.
        SystemBrowser::setRecording(true);
        SystemBrowser::clearRecorded();
        engine.runScene(cocos2d::Scene::create());
        share = GameShare::create();
    }
    ~ShareTest() override { PlatformConfig::getInstance().clear(); }

    void sheets(bool twitter, bool facebook, bool mail)
    {
        PlatformConfig& config = PlatformConfig::getInstance();
        // Every call writes all three keys, so a later call fully replaces an earlier one.
        config.set("twitter-sheet", twitter ? "on" : "off");
        config.set("facebook-sheet", facebook ? "on" : "off");
        config.set("mail-sheet", mail ? "on" : "off");
    }

    // A 64 x 48 picture file in the data folder.
    std::string pictureFile()
    {
        const std::string path = folder.path() + "/picture.png";
        cocos2d::Image image;
        // 64 × 48 pixels × 4 bytes = 12288 bytes, all set to 200, which gives a uniform picture.
        std::vector<unsigned char> rgba(64 * 48 * 4, 200);
        image.initWithRawData(rgba.data(), rgba.size(), 64, 48);
        image.saveToFile(path, true);
        return path;
    }

    std::vector<std::filesystem::path> outbox(const std::string& extension) const
    {
        std::vector<std::filesystem::path> files;
        // The outbox is under the engine's writable path, not under the test folder.
        const std::filesystem::path box = cocos2d::FileUtils::getInstance()->getWritablePath() + "outbox";
        // A missing outbox gives an empty list instead of letting directory_iterator throw.
        if (!std::filesystem::exists(box))
            return files;
        for (const auto& entry : std::filesystem::directory_iterator(box))
            if (entry.path().extension() == extension)
                files.push_back(entry.path());
        return files;
    }

    zgtest::TempGameFolder folder;
    GameShare* share = nullptr;
};
