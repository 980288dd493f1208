// Pictures painted ahead on a worker come out as painting them in place
// makes them, and whatever the worker did not make is left to the caller.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

#include "TeamsFixture.h"
#include "content/ArtCatalog.h"
#include "content/FirstPictures.h"
#include "content/MenuArt.h"

namespace content {
namespace {

class FirstPicturesTest : public ::testing::Test {
 protected:
  void SetUp() override { SetTeamsForTesting(testing::RepoTeams()); }
  void TearDown() override {
    Prepaint::Forget();
    SetTeamsForTesting(std::nullopt);
  }

  static std::vector<TextureAsset> Pick(const std::vector<std::string>& ids) {
    std::vector<TextureAsset> out;
    const std::vector<TextureAsset> all = FixedTextures();
    for (const std::string& id : ids)
      for (const TextureAsset& t : all)
        if (t.id == id) out.push_back(t);
    return out;
  }
  // Queues every picture of the list, as its own catalogue.
  static std::function<void(std::stop_token)> QueueAll(const std::vector<TextureAsset>& pictures) {
    std::vector<std::string> ids;
    for (const TextureAsset& t : pictures) ids.push_back(t.id);
    return Prepaint::Queue(ids, [pictures] { return pictures; });
  }
  static void RunOnWorker(const std::function<void(std::stop_token)>& work) {
    ASSERT_TRUE(work);
    std::jthread(work).join();
  }
};

// A renamed picture would quietly stop being painted ahead.
TEST_F(FirstPicturesTest, EveryListedIdIsOneTheCataloguePaints) {
  for (const char* scene : {"Splash", "MatchScene"}) {
    const std::vector<std::string> ids = FirstPictureIds(scene, ResolveSides(3, 5, true));
    EXPECT_FALSE(ids.empty()) << scene;
    EXPECT_EQ(Pick(ids).size(), ids.size()) << scene;
  }
  EXPECT_TRUE(FirstPictureIds("MainMenu", {}).empty());
}

// The menu's background is left out: it alone takes seconds in a sanitized build.
TEST_F(FirstPicturesTest, PaintedOnTheWorkerEqualsPaintedInPlace) {
  std::vector<std::string> ids = FirstPictureIds("MatchScene", ResolveSides(3, 5, true));
  ids.push_back(MenuIds::Ball);
  ids.push_back(MenuIds::Title);
  const std::vector<TextureAsset> pictures = Pick(ids);
  RunOnWorker(Prepaint::Queue(ids, FixedTextures));
  for (const TextureAsset& t : pictures) {
    std::optional<platform::Image> ahead = Prepaint::Take(t.id);
    ASSERT_TRUE(ahead) << t.id;
    const platform::Image here = t.build();
    EXPECT_EQ(ahead->width, here.width) << t.id;
    EXPECT_EQ(ahead->height, here.height) << t.id;
    EXPECT_TRUE(ahead->rgba == here.rgba) << t.id;
    EXPECT_FALSE(Prepaint::Take(t.id)) << t.id << " was handed out twice";
  }
}

// Only usable pixels are handed over; the rest is painted again by the
// caller, whose painting reports the fault as it always did.
TEST_F(FirstPicturesTest, OnlyAGoodPictureIsHandedOver) {
  struct Case {
    const char* id;
    std::function<platform::Image()> build;
    bool handed;
  };
  auto sized = [](int w, int h, size_t bytes) {
    platform::Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(bytes, 7);
    return img;
  };
  const Case cases[] = {
      {"good", [&] { return sized(2, 3, 24); }, true},
      {"throws", []() -> platform::Image { throw std::runtime_error("no ink"); }, false},
      {"empty", [] { return platform::Image{}; }, false},
      {"short", [&] { return sized(2, 3, 20); }, false},
  };
  std::vector<TextureAsset> pictures;
  for (const Case& c : cases) pictures.push_back({c.id, c.build});
  RunOnWorker(QueueAll(pictures));
  for (const Case& c : cases) EXPECT_EQ(Prepaint::Take(c.id).has_value(), c.handed) << c.id;
  EXPECT_FALSE(Prepaint::Take("never-queued"));
  EXPECT_FALSE(Prepaint::Queue({}, FixedTextures)) << "no pictures, no work";
  // An id the catalogue lacks is left to the caller.
  RunOnWorker(Prepaint::Queue({"not-in-the-catalogue"}, FixedTextures));
  EXPECT_FALSE(Prepaint::Take("not-in-the-catalogue"));
}

// Asked for before the worker gets to it, a picture is the caller's: the
// worker then skips it rather than paint it twice.
TEST_F(FirstPicturesTest, APictureAskedForFirstIsLeftToTheCaller) {
  std::atomic<int> painted{0};
  std::function<void(std::stop_token)> work = QueueAll({{"early", [&] {
                                                           ++painted;
                                                           return platform::Image{};
                                                         }}});
  EXPECT_FALSE(Prepaint::Take("early"));
  RunOnWorker(work);
  EXPECT_EQ(painted, 0);
  EXPECT_FALSE(Prepaint::Take("early"));
}

// A run that ends early stops the worker between pictures.
TEST_F(FirstPicturesTest, AStoppedWorkerPaintsNoMore) {
  std::atomic<int> painted{0};
  auto counted = [&] {
    ++painted;
    platform::Image img;
    img.resize(1, 1);
    return img;
  };
  std::function<void(std::stop_token)> work = QueueAll({{"a", counted}, {"b", counted}});
  std::stop_source stop;
  stop.request_stop();
  work(stop.get_token());
  EXPECT_EQ(painted, 0);
  EXPECT_FALSE(Prepaint::Take("a"));
}

// Asked for while the worker paints it, the caller waits for that painting.
TEST_F(FirstPicturesTest, APictureBeingPaintedIsWaitedFor) {
  std::promise<void> started, go;
  std::shared_future<void> goSignal = go.get_future().share();
  std::function<void(std::stop_token)> work = QueueAll({{"slow", [&] {
                                                           started.set_value();
                                                           goSignal.wait();
                                                           platform::Image img;
                                                           img.resize(4, 4);
                                                           return img;
                                                         }}});
  std::jthread worker(work);
  started.get_future().wait();
  std::thread release([&] { go.set_value(); });
  std::optional<platform::Image> got = Prepaint::Take("slow");
  release.join();
  worker.join();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->width, 4);
}

}  // namespace
}  // namespace content
