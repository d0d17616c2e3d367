// The remote configuration over real connections: libcurl against a server on 127.0.0.1 that
// answers, answers garbage, refuses or never answers, file:// addresses, and the whole way from the
// adapter's fetch to the level list in play.
#include "platform/sdk/analytics/CurlConfigFetcher.h"
#include "platform/storage/FileAddress.h"
#include "support/ChildProcess.h"
#include "support/LocalHttpServer.h"
#include "support/RunProgram.h"
#include "support/StateTestSupport.h"

#include <sys/stat.h>

#include <chrono>
#include <future>

namespace pw::test {
namespace {

using namespace std::chrono_literals;

// Fetches with a fresh fetcher and waits for its completion.
ConfigFetcher::Result fetchNow(const std::string& url, std::chrono::milliseconds timeout = 3s,
                               const std::string& library = CurlConfigFetcher::kLibraryName) {
    CurlConfigFetcher fetcher(timeout, library);
    std::promise<ConfigFetcher::Result> promise;
    auto future = promise.get_future();
    fetcher.fetch(url, [&](ConfigFetcher::Result r) { promise.set_value(std::move(r)); });
    return future.get();
}

TEST(CurlFetch, AnAnswerArrivesWhole) {
    LocalHttpServer server(LocalHttpServer::Mode::Answer, R"({"levelList": 3})");
    ASSERT_GT(server.port(), 0);
    const auto r = fetchNow(server.url());
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.body, R"({"levelList": 3})");
    EXPECT_EQ(server.requests(), 1);
}

TEST(CurlFetch, FailuresSayWhatWentWrong) {
    LocalHttpServer missing(LocalHttpServer::Mode::Answer, "not here", 404);
    LocalHttpServer raw(LocalHttpServer::Mode::Raw, "\x01\x02garbage that is no HTTP at all\r\n\r\n");
    LocalHttpServer huge(LocalHttpServer::Mode::Answer, std::string(CurlConfigFetcher::kMaxAnswerBytes + 10, ' '));
    TempDir dir;
    struct Case {
        std::string url;
        std::string error;
    };
    const std::vector<Case> cases = {
        {missing.url(), "HTTP status 404"},
        {raw.url(), ""},  // libcurl's own words
        {huge.url(), "larger than"},
        {fileAddress(dir.file("nothing.json")), ""},
        {"ftp://127.0.0.1:1/config.json", ""},  // not a scheme for configuration addresses
        {"http://127.0.0.1:1/config.json", ""},  // nobody listens
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const auto r = fetchNow(c.url);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.cancelled);
        EXPECT_FALSE(r.error.empty());
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

TEST(CurlFetch, WithoutAUsableLibcurlTheFetchFailsAndSaysWhy) {
    LocalHttpServer server(LocalHttpServer::Mode::Answer, R"({"levelList": 3})");
    struct Case {
        std::string library;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"libpeekword-no-such-curl.so.4", "libpeekword-no-such-curl.so.4"},
        {"libm.so.6", "no curl_global_init in libm.so.6"},  // loads, but is no libcurl
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        const auto r = fetchNow(server.url(), 3s, c.library);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.cancelled);
        EXPECT_NE(r.error.find("libcurl could not be loaded"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
    EXPECT_EQ(server.requests(), 0);
    EXPECT_TRUE(fetchNow(server.url()).ok) << "the system's libcurl still serves";
}

TEST(CurlFetch, AServerThatNeverAnswersTimesOut) {
    LocalHttpServer silent(LocalHttpServer::Mode::Silent, "");
    const auto start = std::chrono::steady_clock::now();
    const auto r = fetchNow(silent.url(), 700ms);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.cancelled);
    EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
    EXPECT_GE(took, 600ms);
    EXPECT_LT(took, 5s);
}

TEST(CurlFetch, AFetcherThatGoesAwayCancelsItsFetchAtOnce) {
    LocalHttpServer silent(LocalHttpServer::Mode::Silent, "");
    std::promise<ConfigFetcher::Result> promise;
    auto future = promise.get_future();
    const auto start = std::chrono::steady_clock::now();
    {
        CurlConfigFetcher fetcher(30s);
        fetcher.fetch(silent.url(), [&](ConfigFetcher::Result r) { promise.set_value(std::move(r)); });
        while (silent.requests() == 0 && std::chrono::steady_clock::now() - start < 5s)
            std::this_thread::sleep_for(10ms);
    }
    ASSERT_EQ(future.wait_for(0s), std::future_status::ready) << "the destructor waited for the completion";
    const auto r = future.get();
    EXPECT_TRUE(r.cancelled);
    EXPECT_FALSE(r.ok);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST(CurlFetch, FileAddressesAreRead) {
    TempDir dir;
    writeText(dir.file("remote config.json"), R"({"levelList": 0})");
    const auto r = fetchNow(fileAddress(dir.file("remote config.json")));
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.body, R"({"levelList": 0})");
}

TEST(CurlFetch, AFileAddressOfAFifoOrADeviceFailsWithoutWaiting) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("remote.json").c_str(), 0644), 0);
    for (const std::string& path : {dir.file("remote.json"), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        const int status = exitStatusWithin(10s, [&] {
            const auto r = fetchNow(fileAddress(path));
            return !r.ok && r.error.find("is not a regular file") != std::string::npos ? 0 : 1;
        });
        EXPECT_EQ(status, 0) << (status == -1 ? "the fetch waited on the file" : "the fetch did not refuse it");
    }
}

// The adapter fetching through libcurl while the game's frames run.
class RemoteFetch : public StateTest {
protected:
    void serveFrom(const std::string& url, std::chrono::milliseconds timeout = 3s,
                   const std::string& library = CurlConfigFetcher::kLibraryName) {
        AnalyticsSdk::setCurrent(nullptr);
        sdk = std::make_unique<LocalAnalyticsSdk>(url, std::make_unique<CurlConfigFetcher>(timeout, library));
        AnalyticsSdk::setCurrent(sdk.get());
    }
    // Consent given: enables the adapter and runs frames until the fetch has been applied.
    void enableAndWait() {
        engine().createObject("ServicesManager")->AddComponent<ServicesManager>()->enableServices();
        const auto start = std::chrono::steady_clock::now();
        while (!logged("remote value level list: ") && std::chrono::steady_clock::now() - start < 10s) {
            driver->step();
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_TRUE(logged("remote value level list: ")) << "the fetch never completed";
    }
    bool recordedSelection(int idx) {
        for (const auto& e : analyticsEvents(data.path()))
            if (e["name"] == "levelListSelection" && e["parameters"]["idx"] == idx) return true;
        return false;
    }
};

TEST_F(RemoteFetch, AServedLevelListIsPlayedNext) {
    LocalHttpServer server(LocalHttpServer::Mode::Answer, R"({"levelList": 3})");
    GameGlobalManger* g = run();
    serveFrom(server.url());
    const int before = g->combinedLevel;
    enableAndWait();
    EXPECT_TRUE(logged("Loaded remote config!"));
    EXPECT_TRUE(logged("uses random list!"));
    EXPECT_TRUE(logged("remote value level list: 3"));
    EXPECT_EQ(g->currentLevelList, 3);
    EXPECT_EQ(g->levelListArray, (nlohmann::json::parse(readText(resources + "/levelsRandom3.json")).get<std::vector<int>>()));
    EXPECT_EQ(g->combinedLevel, before) << "the level in progress keeps its picture";
    EXPECT_TRUE(recordedSelection(3));
    g->increaseLevel();
    EXPECT_EQ(g->combinedLevel, g->levelListArray[1]);
}

TEST_F(RemoteFetch, GarbageSilenceAndNoServerKeepTheDefaultList) {
    LocalHttpServer garbage(LocalHttpServer::Mode::Answer, "<html>the config is on holiday</html>");
    LocalHttpServer raw(LocalHttpServer::Mode::Raw, "\x7f\x45LF not a web server");
    LocalHttpServer silent(LocalHttpServer::Mode::Silent, "");
    for (const std::string& url : {garbage.url(), raw.url(), silent.url(), std::string("http://127.0.0.1:1/x.json")}) {
        SCOPED_TRACE(url);
        std::filesystem::remove(data.file(AnalyticsService::kFileName));
        GameGlobalManger* g = run();
        serveFrom(url, 800ms);
        enableAndWait();
        EXPECT_TRUE(logged("failed to load remote config"));
        EXPECT_TRUE(logged("remote config: "));
        EXPECT_EQ(g->currentLevelList, 2);
        EXPECT_TRUE(logged("remote value level list: 2"));
    }
    EXPECT_TRUE(logged("remote config: fetching http://127.0.0.1:1/x.json failed: "));
}

TEST_F(RemoteFetch, WithoutLibcurlTheDefaultListStays) {
    LocalHttpServer server(LocalHttpServer::Mode::Answer, R"({"levelList": 3})");
    GameGlobalManger* g = run();
    serveFrom(server.url(), 3s, "libpeekword-no-such-curl.so.4");
    enableAndWait();
    EXPECT_TRUE(logged("remote config: fetching " + server.url() + " failed: libcurl could not be loaded ("));
    EXPECT_TRUE(logged("failed to load remote config"));
    EXPECT_TRUE(logged("remote value level list: 2"));
    EXPECT_EQ(g->currentLevelList, 2);
    EXPECT_EQ(server.requests(), 0);
}

// The whole program: consent given in the dialog, the level list served on 127.0.0.1, the first
// level typed and left; the next level is the served list's.
TEST(RemoteConfigProgram, AServedListIsPlayedAfterTheFirstLevel) {
    LocalHttpServer server(LocalHttpServer::Mode::Answer, R"({"levelList": 3})");
    TempDir temp;
    writeText(temp.file("play.txt"), "frames 3\ntap AcceptConsent\nframes 10\n"
                                     "key A\nkey P\nkey P\nkey L\nkey E\nframes 30\nkey Return\nframes 5\n");
    const auto r = runProgram({"--headless", "--verbose", "--resources", realResources(), "--data-dir", temp.file("data"), "--lang",
                               "English", "--remote-config", server.url(), "--script", temp.file("play.txt")});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("uses random list!"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("remote value level list: 3"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Correct! APPLE"), std::string::npos) << r.output;
    const auto list = nlohmann::json::parse(readText(realResources() + "/levelsRandom3.json")).get<std::vector<int>>();
    bool progressed = false;
    for (const auto& e : analyticsEvents(temp.file("data")))
        if (e["name"] == "progress")
            progressed = e["parameters"].dump() == nlohmann::ordered_json({{"currentLevelIdx", 1}, {"levelList", 3},
                                                                            {"combinedLevel", list[1]}}).dump();
    EXPECT_TRUE(progressed) << readText(temp.file("data/analytics.jsonl"));
}

} // namespace
} // namespace pw::test
