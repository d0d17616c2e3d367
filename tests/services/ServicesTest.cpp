// The analytics adapter over the local SDK: enabling, login, user property, the remote level list
// and its edge cases, the event methods and their consent gate; the SDK's own records and values.
#include "platform/core/MainThreadQueue.h"
#include "platform/sdk/analytics/parseRemoteConfig.h"
#include "platform/storage/FileAddress.h"
#include "support/StateTestSupport.h"

#include <cmath>
#include <limits>
#include <thread>

namespace pw::test {
namespace {

// A transport that answers at once with a fixed result and remembers what it was asked.
class CannedFetcher : public ConfigFetcher {
public:
    explicit CannedFetcher(Result answer, int* calls) : answer_(std::move(answer)), calls_(calls) {}
    void fetch(const std::string&, std::function<void(Result)> done) override {
        ++*calls_;
        done(answer_);
    }

private:
    Result answer_;
    int* calls_;
};

// Within one frame: enables the adapter, then has its object destroyed (as a scene change does).
class EnableThenLeave : public ComponentOf<EnableThenLeave> {
public:
    static constexpr const char* kTypeName = "EnableThenLeave";
    ServicesManager* services = nullptr;
    void Update() override {
        if (!services) return;
        services->enableServices();
        gameObject()->engine()->Destroy(services->gameObject());
        services = nullptr;
    }
};

ConfigFetcher::Result answered(const std::string& body) {
    ConfigFetcher::Result r;
    r.ok = true;
    r.body = body;
    return r;
}

class Services : public StateTest {
protected:
    // A remote configuration service that answers with this result.
    void remote(ConfigFetcher::Result answer) {
        AnalyticsSdk::setCurrent(nullptr);
        sdk = std::make_unique<LocalAnalyticsSdk>("https://config.invalid/peekword.json",
                                                  std::make_unique<CannedFetcher>(std::move(answer), &fetches));
        AnalyticsSdk::setCurrent(sdk.get());
    }
    ServicesManager* startServices() {
        return engine().createObject("ServicesManager")->AddComponent<ServicesManager>();
    }
    std::vector<nlohmann::ordered_json> sdkRecords() {
        std::vector<nlohmann::ordered_json> out;
        for (auto& e : analyticsEvents(data.path()))
            if (e["service"] == "sdk") out.push_back(e);
        return out;
    }
    std::optional<nlohmann::ordered_json> sdkEvent(const std::string& name) {
        for (auto& e : sdkRecords())
            if (e["type"] == "event" && e["name"] == name) return e;
        return std::nullopt;
    }
    // The list named by the last list load in the log.
    std::string lastListLoaded() {
        std::string last;
        const std::string marker = " entries from ";
        for (const auto& line : driver->log().lines())
            if (auto at = line.text.find(marker); at != std::string::npos) last = line.text.substr(at + marker.size());
        return last;
    }
    // Consent given, the adapter enabled and the SDK's answers delivered.
    ServicesManager* enabled() {
        ServicesManager* s = startServices();
        s->enableServices();
        driver->step(2);
        return s;
    }
    int fetches = 0;
};

TEST_F(Services, RemoteLevelListsAreTruncatedAppliedAndReported) {
    struct Case {
        std::string body;
        int list;
        bool random;
        std::string listName;
    };
    const std::vector<Case> cases = {
        {R"({"levelList": 0})", 0, false, "levelsSorted"},
        {R"({"levelList": 3, "openersCost": 5})", 3, true, "levelsRandom3"},
        {R"({"levelList": 2.9})", 2, true, "levelsRandom2"},
        {R"({"levelList": 7})", 7, true, "levelsRandom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::filesystem::remove(data.file(AnalyticsService::kFileName));
        GameGlobalManger* g = run();
        remote(answered(c.body));
        ServicesManager* s = enabled();
        ASSERT_TRUE(s->servicesInitialized);
        EXPECT_TRUE(logged("Loaded remote config!"));
        EXPECT_EQ(g->currentLevelList, c.list);
        EXPECT_EQ(logged("uses random list!"), c.random);
        EXPECT_EQ(lastListLoaded(), c.listName);
        EXPECT_TRUE(logged("remote value level list: " + std::to_string(c.list)));
        const auto selection = sdkEvent("levelListSelection");
        EXPECT_EQ(selection.has_value(), c.random);
        if (selection) {
            EXPECT_EQ((*selection)["parameters"].dump(), R"({"idx":)" + std::to_string(c.list) + "}");
        }
    }
}

TEST_F(Services, FailedFetchesKeepTheDefaultList) {
    ConfigFetcher::Result refused;
    refused.error = "HTTP status 404";
    const std::vector<std::pair<ConfigFetcher::Result, std::string>> cases = {
        {refused, "remote config: fetching https://config.invalid/peekword.json failed: HTTP status 404"},
        {answered("<html>oops</html>"), "is not a JSON object of numbers (not JSON)"},
        {answered("[3]"), "is not a JSON object of numbers (a JSON array, not an object)"},
        {answered(R"({"levelList": "3"})"), R"(the value of "levelList" is a string, not a number)"},
    };
    for (const auto& [answer, line] : cases) {
        SCOPED_TRACE(line);
        GameGlobalManger* g = run();
        remote(answer);
        enabled();
        EXPECT_TRUE(logged("failed to load remote config"));
        EXPECT_TRUE(logged(line));
        EXPECT_EQ(g->currentLevelList, 2);
        EXPECT_TRUE(logged("remote value level list: 2"));
    }
}

TEST_F(Services, ASwitchedListKeepsTheLevelOnScreenAndStaysInForceInALaterRunWithoutTheServer) {
    GameGlobalManger* g = run();
    const std::vector<int> list2 = g->levelListArray;
    g->increaseLevel();
    ASSERT_EQ(g->combinedLevel, list2[1]);
    remote(answered(R"({"levelList": 3})"));
    enabled();
    ASSERT_EQ(g->currentLevelList, 3);
    const std::vector<int> list3 = g->levelListArray;
    ASSERT_NE(list3, list2);
    EXPECT_EQ(g->combinedLevel, list2[1]) << "the level on screen stays the player's";
    EXPECT_EQ(g->currentLevelIdx, 1);
    g->Save();

    // A later run whose fetch fails: list 3 is in force from the start, and no choice is reported.
    ConfigFetcher::Result refused;
    refused.error = "no network";
    remote(refused);
    std::filesystem::remove(data.file(AnalyticsService::kFileName));
    g = run();
    EXPECT_EQ(g->currentLevelList, 3) << "before any fetch";
    EXPECT_EQ(g->levelListArray, list3);
    EXPECT_EQ(g->combinedLevel, list2[1]);
    enabled();
    EXPECT_TRUE(logged("failed to load remote config"));
    EXPECT_EQ(g->currentLevelList, 3);
    EXPECT_FALSE(sdkEvent("levelListSelection")) << "a kept choice is not a fetched one";
    g->increaseLevel();
    EXPECT_EQ(g->currentLevelIdx, 2);
    EXPECT_EQ(g->combinedLevel, list3[2]) << "the next advance goes on in the new list after the stored position";
}

TEST_F(Services, TheSdkKeepsTheValuesActivatedLastOnTheDeviceAndDropsAKeptTextItCannotRead) {
    run();
    remote(answered(R"({"levelList": 3, "openersCost": 5})"));
    EXPECT_FALSE(sdk->ActivatedValue("levelList")) << "nothing activated yet";
    enabled();
    LocalAnalyticsSdk later;
    later.SetDefaults({{"levelList", 2}});
    EXPECT_EQ(later.ActivatedValue("levelList"), 3.0);
    EXPECT_EQ(later.GetDouble("openersCost"), 5.0);
    EXPECT_EQ(later.GetDouble("levelList"), 3.0) << "over the default";

    prefs->SetString(LocalAnalyticsSdk::kActivatedKey, R"({"levelList": "3"})");
    LocalAnalyticsSdk broken;
    broken.SetDefaults({{"levelList", 2}});
    EXPECT_FALSE(broken.ActivatedValue("levelList"));
    EXPECT_EQ(broken.GetDouble("levelList"), 2.0);
    EXPECT_TRUE(logged("remote config: the values kept under remoteConfigActivated cannot be used"));
}

TEST_F(Services, WithoutAnAddressTheFetchFailsAndTheDefaultsStay) {
    GameGlobalManger* g = run();
    enabled();
    EXPECT_TRUE(logged("remote config: no address to fetch from"));
    EXPECT_TRUE(logged("failed to load remote config"));
    EXPECT_EQ(g->currentLevelList, 2);
}

TEST_F(Services, AStoredLevelListSelectionSuppressesTheFetchButNotTheLogin) {
    prefs->SetInt("levelListSelection", 0);
    run();
    remote(answered(R"({"levelList": 3})"));
    enabled();
    EXPECT_EQ(fetches, 0);
    EXPECT_TRUE(sdkEvent("login"));
    EXPECT_FALSE(logged("remote value level list"));
}

TEST_F(Services, WithoutConsentNoSdkRecordIsMadeAndEventMethodsDoNothing) {
    run();
    remote(answered(R"({"levelList": 3})"));
    ServicesManager* s = startServices();
    EXPECT_EQ(sdk->GetDouble("levelList"), 2.0) << "the defaults are registered at creation";
    EXPECT_EQ(sdk->GetDouble("openersCost"), 0.0);
    s->newUser();
    s->AnalyticsProgress(1, 101, 2);
    s->ShowRewardedVideo(101);
    s->ShowRewardedBonus(101);
    s->UsedCheatRemoveLetter(101);
    s->UsedCheatSkipLevel(101);
    s->UsedCheatLockLetter(101);
    s->UsedCheatMoreReveals(101);
    s->AnalyticsLogin();
    s->setUserProperties();
    driver->step(3);
    EXPECT_TRUE(logged("Logging a login event."));
    EXPECT_TRUE(sdkRecords().empty());
    EXPECT_EQ(fetches, 0);
    EXPECT_FALSE(sdk->collectionEnabled());
}

TEST_F(Services, EventMethodsRecordTheirEventsOnceCollectionRuns) {
    run();
    ServicesManager* s = enabled();
    s->AnalyticsProgress(4, 305, 1);
    s->ShowRewardedVideo(305);
    s->ShowRewardedBonus(306);
    s->UsedCheatRemoveLetter(307);
    s->UsedCheatSkipLevel(308);
    s->UsedCheatLockLetter(309);
    s->UsedCheatMoreReveals(310);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"progress", R"({"currentLevelIdx":4,"levelList":1,"combinedLevel":305})"},
        {"ShowRewardedVideo", R"({"atLevel":305})"},   {"ShowRewardedBonus", R"({"atLevel":306})"},
        {"CheatRemoveLetter", R"({"atLevel":307})"},   {"CheatSkipLevel", R"({"atLevel":308})"},
        {"CheatLockLetter", R"({"atLevel":309})"},     {"CheatMoreReveals", R"({"atLevel":310})"},
    };
    const auto records = sdkRecords();
    ASSERT_GE(records.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& r = records[records.size() - expected.size() + i];
        EXPECT_EQ(r["name"], expected[i].first);
        EXPECT_EQ(r["parameters"].dump(), expected[i].second);
        EXPECT_EQ(r["type"], "event");
    }
}

TEST_F(Services, UnresolvedDependenciesAreAnErrorAndLeaveTheAdapterDisabled) {
    run();
    ServicesManager* s = startServices();
    DataFiles::setDirectory("");  // nowhere to keep the records
    s->enableServices();
    driver->step(2);
    DataFiles::setDirectory(data.path());
    EXPECT_FALSE(s->servicesInitialized);
    EXPECT_EQ(s->dependencyStatus, DependencyStatus::UnavailableMissing);
    bool error = false;
    for (const auto& line : driver->log().lines())
        error |= line.severity == LogSeverity::Error &&
                 line.text == "Could not resolve all analytics dependencies: UnavailableMissing";
    EXPECT_TRUE(error);
    s->newUser();
    EXPECT_TRUE(sdkRecords().empty());
}

TEST_F(Services, TheDependencyCheckAnswersOnTheNextFrameAndNotForAComponentThatIsGone) {
    run();
    ServicesManager* s = startServices();
    s->enableServices();
    EXPECT_FALSE(s->servicesInitialized) << "not at once";
    driver->step();
    EXPECT_TRUE(s->servicesInitialized);

    run();
    auto* leaver = engine().createObject("Leaver")->AddComponent<EnableThenLeave>();
    leaver->services = startServices();
    driver->step(3);
    EXPECT_TRUE(logged("checking analytics dependencies"));
    EXPECT_EQ(ServicesManager::instance(), nullptr);
    EXPECT_FALSE(logged("Enabling data collection.")) << "the answer found nobody";
}

TEST_F(Services, ASecondAdapterDestroysItselfYetRegistersTheDefaults) {
    run();
    ServicesManager* first = startServices();
    ServicesManager* second = startServices();
    EXPECT_EQ(ServicesManager::instance(), first);
    driver->step();
    EXPECT_EQ(ServicesManager::instance(), first);
    EXPECT_EQ(engine().FindObjectsOfType<ServicesManager>().size(), 1u);
    (void)second;
}

TEST_F(Services, TheNewUserOfTheFirstConsentIsRecordedOnceCollectionStarts) {
    GameGlobalManger* g = run();
    engine().createObject("Ads")->AddComponent<AdsManager>();
    ServicesManager* s = startServices();
    s->enableServices();
    g->setAdvertisementConsent(true);  // the accept's order: services first, then the adverts
    EXPECT_FALSE(sdkEvent("newUser"));
    driver->step(2);
    ASSERT_TRUE(sdkEvent("newUser"));
    g->setAdvertisementConsent(true);
    s->enableServices();
    driver->step(2);
    int newUsers = 0;
    for (auto& r : sdkRecords()) newUsers += r["name"] == "newUser";
    EXPECT_EQ(newUsers, 1);
}

TEST(RemoteValues, TruncationTowardsZeroWithinIntRange) {
    EXPECT_EQ(levelListFromRemoteValue(2.9), 2);
    EXPECT_EQ(levelListFromRemoteValue(3.0), 3);
    EXPECT_EQ(levelListFromRemoteValue(-0.5), 0);
    EXPECT_EQ(levelListFromRemoteValue(-1.7), -1);
    EXPECT_EQ(levelListFromRemoteValue(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(levelListFromRemoteValue(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(levelListFromRemoteValue(std::nan("")), 0);
}

TEST(RemoteValues, OnlyAJsonObjectOfNumbersIsAnAnswer) {
    std::string error;
    auto values = parseRemoteConfig(R"({"levelList": 3, "openersCost": -1.5, "x": 1e3})", error);
    ASSERT_TRUE(values);
    EXPECT_EQ(*values, (std::vector<std::pair<std::string, double>>{{"levelList", 3}, {"openersCost", -1.5}, {"x", 1000}}));
    EXPECT_TRUE(parseRemoteConfig("{}", error));
    for (const char* bad : {"", "3", "[1,2]", "null", R"({"a": true})", R"({"a": null})", R"({"a": [1]})",
                            R"({"a": {"b": 1}})", R"({"a": 1)", "\xff\xfe"}) {
        SCOPED_TRACE(bad);
        error.clear();
        EXPECT_FALSE(parseRemoteConfig(bad, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(RemoteValues, AnAnswerWithANulByteIsRefusedWhateverFollowsIt) {
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"garbage after the object", std::string("{\"levelList\": 3}\0garbage", 24), "a NUL byte at offset 16"},
        {"a second object after it", std::string("{\"levelList\": 3}\0{\"levelList\": 0}", 33), "offset 16"},
        {"a NUL at the end only", std::string("{\"levelList\": 3}\0", 17), "offset 16"},
        {"a NUL first", std::string("\0{\"levelList\": 3}", 17), "offset 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(parseRemoteConfig(c.text, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(LocalSdk, ValuesInForceAreActivatedOverDefaults) {
    int calls = 0;
    LocalAnalyticsSdk local("file:///nowhere.json", std::make_unique<CannedFetcher>(answered(R"({"levelList": 1})"), &calls));
    local.SetDefaults({{"levelList", 2}, {"openersCost", 0}});
    EXPECT_EQ(local.GetDouble("levelList"), 2);
    EXPECT_EQ(local.GetDouble("unknown"), 0);
    EXPECT_FALSE(local.ActivateFetched()) << "nothing fetched yet";
    FetchStatus status = FetchStatus::Cancelled;
    local.FetchAsync(std::chrono::seconds(0), [&](FetchStatus s) { status = s; });  // no engine: at once
    EXPECT_EQ(status, FetchStatus::Done);
    EXPECT_EQ(local.GetDouble("levelList"), 2) << "fetched values count once activated";
    EXPECT_TRUE(local.ActivateFetched());
    EXPECT_EQ(local.GetDouble("levelList"), 1);
    EXPECT_EQ(local.GetDouble("openersCost"), 0) << "keys the answer lacks keep their defaults";
    // A fetch younger than the cache expiration is answered from the last one.
    local.FetchAsync(std::chrono::seconds(3600), [&](FetchStatus s) { status = s; });
    EXPECT_EQ(calls, 1);
    local.FetchAsync(std::chrono::seconds(0), [&](FetchStatus s) { status = s; });
    EXPECT_EQ(calls, 2);
    local.SetConfigSettings(true);
    EXPECT_TRUE(local.developerMode());
}

TEST(MainThread, TasksRunAtTheNextDrainInOrderAndFromAnyThread) {
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.post([&] {
        ran.push_back(1);
        queue.post([&] { ran.push_back(3); });  // waits for the next drain
    });
    std::thread worker([&] { queue.post([&] { ran.push_back(2); }); });
    worker.join();
    EXPECT_EQ(queue.drain(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.pending(), 1u);
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(MainThread, TheEngineDrainsItsQueueAtTheStartOfEachFrame) {
    TestDriver driver(realResources());
    int ran = 0;
    MainThreadQueue::current()->post([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    driver.step();
    EXPECT_EQ(ran, 1);
}

} // namespace
} // namespace pw::test

namespace pw::test {
namespace {

TEST(FileAddresses, AbsoluteAndPercentEncoded) {
    EXPECT_EQ(fileAddress("/srv/game/resources/PrivacyPolicy.html"), "file:///srv/game/resources/PrivacyPolicy.html");
    EXPECT_EQ(fileAddress("/a b/#1?/æ.html"), "file:///a%20b/%231%3F/%C3%A6.html");
    EXPECT_EQ(fileAddress("/x/./y/../z.json"), "file:///x/z.json");
    const std::string relative = fileAddress("some.json");
    EXPECT_EQ(relative.rfind("file:///", 0), 0u) << relative;
    EXPECT_EQ(relative.substr(relative.size() - 10), "/some.json");
    for (const char* scheme : {"http://127.0.0.1/x", "https://a", "file:///x", "market://details?id=1"})
        EXPECT_TRUE(hasAddressScheme(scheme)) << scheme;
    for (const char* path : {"config.json", "/tmp/config.json", "./a:b", "C:/x", ""})
        EXPECT_FALSE(hasAddressScheme(path)) << path;
}

TEST(FileAddresses, ThePathOfAFileAddressIsDecoded) {
    struct Case {
        std::string address;
        std::optional<std::string> path;
    };
    const std::vector<Case> cases = {
        {"file:///srv/remote.json", "/srv/remote.json"},
        {"FILE:///srv/remote.json", "/srv/remote.json"},
        {"file://localhost/srv/remote.json", "/srv/remote.json"},
        {fileAddress("/a b/#1?/æ.html"), "/a b/#1?/æ.html"},
        {"file:///a/b.json?x=1#top", "/a/b.json"},
        {"file:///a%2", "/a%2"},
        {"file://otherhost/a.json", std::nullopt},
        {"http://127.0.0.1/a.json", std::nullopt},
        {"/srv/remote.json", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(filePathOfAddress(c.address), c.path) << c.address;
}

} // namespace
} // namespace pw::test
