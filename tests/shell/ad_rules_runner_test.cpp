// The adverts' rules for children, played through the runner from the first launch: where
// the banner may show, when an interstitial may open (the launch's clock set by the
// timeline), the grown-ups' gate before a rewarded video and the kitchen's earned music
// button, the rate-us prompt at the selection screen, and the ad section of the dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/scene_data/text_file.h"
#include "shell/app.h"
#include "tests/platform/services/temp_directory.h"

namespace {

using Timeline = std::vector<tt::Json>;

Timeline tap(int frame, const std::string& path) {
  return {{{"frame", frame}, {"touch", "down"}, {"at", path}},
          {{"frame", frame + 3}, {"touch", "up"}, {"at", path}}};
}
Timeline operator+(Timeline a, const Timeline& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
tt::Json set(int frame, const std::string& field, tt::Json value) {
  return {{"frame", frame}, {"set", field}, {"value", std::move(value)}};
}

// The first launch: the privacy note, the consent question (no), the play button; the
// selection screen is loaded at about frame 640.
const Timeline kToSelection = tap(10, "MenuCanvas/PolicyPanel/Card/Ok") +
                              tap(30, "MenuCanvas/ConsentPanel/Card/No") +
                              tap(340, "MenuCanvas/PlayButton");
constexpr int kAtSelection = 900;  // after its scroll demonstration
const char* const kBanner = "MobAdsNetwork#MobAdsNetwork.bannerShownNow";

struct Played {
  tt::Json dump;
  std::vector<tt::Json> trace;  // one line per frame
};

Played play(const Timeline& timeline, int frames, const std::vector<std::string>& fields,
            bool online = true) {
  tt::Json t = tt::Json::array({{{"frame", 1}, {"network", online ? "online" : "offline"}}});
  for (const tt::Json& e : timeline) t.push_back(e);
  tt::test::TempDirectory dir;
  tt::AppOptions o;
  o.headless = true;
  o.scene = "Main Menu";
  o.frames = frames;
  o.width = 640;  // a small screen draws fast; the taps find their buttons on any
  o.height = 360;
  o.inputFile = dir.file("input.json");
  o.dump = dir.file("dump.json");
  o.trace = dir.file("trace.jsonl");
  o.traceFields = fields;
  std::string error, text;
  EXPECT_TRUE(tt::writeTextFile(o.inputFile, t.dump(), error)) << error;
  const int code = tt::runApp(o);
  Played r;
  EXPECT_TRUE(tt::readTextFile(o.dump, tt::FileKind::RunOutput, text, error)) << error;
  r.dump = tt::Json::parse(text);
  std::string errors;
  for (const tt::Json& l : r.dump["log"])
    if (l["level"] == "error") errors += l["text"].get<std::string>() + "\n";
  EXPECT_EQ(code, 0) << "every tap found its object:\n" << errors;
  EXPECT_TRUE(tt::readTextFile(o.trace, tt::FileKind::RunOutput, text, error)) << error;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) r.trace.push_back(tt::Json::parse(text.substr(start, end - start)));
    start = end + 1;
  }
  return r;
}

const tt::Json* object(const tt::Json& dump, const std::string& path) {
  for (const tt::Json& o : dump["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}
const tt::Json* component(const tt::Json& dump, const std::string& path, const std::string& type) {
  if (const tt::Json* o = object(dump, path))
    for (const tt::Json& c : (*o)["components"])
      if (c["type"] == type) return &c;
  return nullptr;
}
int firstLoad(const Played& r, const std::string& scene, int after = 0) {
  for (const tt::Json& l : r.dump["sceneLoads"])
    if (l["scene"] == scene && l["frame"].get<int>() > after) return l["frame"];
  return -1;
}

// --- the banner and the interstitial ---------------------------------------------------

struct AdvertCase {
  const char* name;
  float clockShift;  // the launch's clock moved on at frame 1, seconds
  float lastOpened;  // launch seconds of an earlier interstitial, -1: none
  float minSeconds;  // the layer's interstitialMinSeconds, -1: project.json's (180)
  bool online;
  bool interstitialOpens;
};

class AdvertRules : public ::testing::TestWithParam<AdvertCase> {};

// The scene counter is one change short of a decision: the tap on the bedroom decides, and
// its loading screen (the second of the launch, at about 18 s of play plus the shift) is
// where an interstitial may open and the banner may show.
TEST_P(AdvertRules, TheBannerWaitsForTheSelectionScreenAndTheInterstitialForItsRules) {
  const AdvertCase c = GetParam();
  Timeline t = kToSelection + tap(kAtSelection, "SelectionCanvas/Scroll/Viewport/Content/Bedroom");
  t.push_back(set(1, "GameManager.sceneCounter", 2));
  t.push_back(set(1, "RateUsScript.askedThisLaunch", true));  // no rate-us prompt in the way
  if (c.interstitialOpens) t = t + tap(1300, "HouseInterstitial/Close");
  t.push_back(set(1, "MobAdsNetwork.clockShift", c.clockShift));
  t.push_back(set(1, "MobAdsNetwork.lastInterstitialAt", c.lastOpened));
  if (c.minSeconds >= 0)
    t.push_back(set(2, "MobAdsNetwork#MobAdsNetwork.interstitialMinSeconds", c.minSeconds));
  const Played r = play(t, 1500, {kBanner}, c.online);

  const int selection = firstLoad(r, "Selection");
  const int loading = firstLoad(r, "LoadingScene", selection);
  const int bedroom = firstLoad(r, "1_Bed Chamber");
  ASSERT_GT(selection, 0);
  ASSERT_GT(loading, selection);
  ASSERT_GT(bedroom, loading);
  int bannerFrames = 0;
  for (const tt::Json& line : r.trace) {
    const int frame = line["frame"];
    const bool shown = line["fields"][kBanner] == true;
    if (frame <= selection) {
      EXPECT_FALSE(shown) << "banner at frame " << frame;
    }
    if (frame > loading && frame < bedroom) bannerFrames += shown;
    if (frame > bedroom + 1) {
      EXPECT_FALSE(shown) << "banner in the bedroom at frame " << frame;
    }
  }
  const tt::Json& ads = r.dump["ads"];
  if (c.online) {
    EXPECT_GT(bannerFrames, 0) << "the banner shows at the loading screen after the selection";
  } else {
    EXPECT_EQ(bannerFrames, 0);
    EXPECT_EQ(ads["loads"], 0) << "nothing is asked offline";
  }
  EXPECT_EQ(ads["interstitialsShown"], c.interstitialOpens ? 1 : 0);
  EXPECT_EQ(ads["offlineLoads"], 0);
  EXPECT_EQ(ads["notChildDirectedLoads"], 0);
  EXPECT_EQ(ads["personalisedLoads"], 0);
  for (const tt::Json& shown : ads["shows"]) {
    EXPECT_GT(shown["frame"].get<int>(), loading) << shown.dump();
    EXPECT_LT(shown["frame"].get<int>(), bedroom) << shown.dump();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdvertRules,
    ::testing::Values(AdvertCase{"NoInterstitialInTheLaunchsFirstTwoMinutes", 0, -1, -1, true,
                                 false},
                      AdvertCase{"OnePastTwoMinutes", 200, -1, -1, true, true},
                      AdvertCase{"NoneWithinTheCapOfTheLastOne", 200, 100, -1, true, false},
                      AdvertCase{"ACapOfZeroIsThePlainRule", 200, 100, 0, true, true},
                      AdvertCase{"OnePastTheCap", 400, 100, -1, true, true},
                      AdvertCase{"NothingOffline", 400, -1, -1, false, false}),
    [](const ::testing::TestParamInfo<AdvertCase>& i) { return std::string(i.param.name); });

// --- the rewarded offer: the grown-ups' gate, and the earned music button --------------

const char* const kMusic = "Canvas/CharacterButton/MusicButton";
const char* const kOffer = "Canvas/CharacterButton/MusicButton/1_kitchen & lounge";
const char* const kGate = "ShellCanvas#ParentalGate.isOpen";
const char* const kPlaying = "RecordPlayer#AudioSource.isPlaying";

// Into the kitchen (loaded at about frame 1200), the offer on the music button, yes: the
// gate asks. Its digits are set to 1 2 3 4 5 so the timeline knows them.
Timeline toKitchenGate() {
  Timeline t = kToSelection + tap(kAtSelection, "SelectionCanvas/Scroll/Viewport/Content/Kitchen") +
               tap(1500, kOffer) + tap(1560, "OfferCanvas/VideoAdPopUp/Card/Yes");
  t.push_back(set(1600, "ShellCanvas#ParentalGate.asked", tt::Json::array({1, 2, 3, 4, 5})));
  return t;
}
Timeline digits(int frame, const std::vector<int>& keys) {
  Timeline t;
  for (size_t i = 0; i < keys.size(); ++i)
    t = t + tap(frame + static_cast<int>(i) * 10,
                "ShellCanvas/Gate/Card/Key" + std::to_string(keys[i]));
  return t;
}

struct GateCase {
  const char* name;
  Timeline atGate;  // from frame 1610
  bool earned;
};

class RewardedGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(RewardedGate, OnlyTheGrownUpsDigitsStartTheVideoAndTheEarnedButtonPlaysAtOnce) {
  const GateCase& c = GetParam();
  // Earned: the video watched to its end and closed, and a tap on the music button.
  Timeline t = toKitchenGate() + c.atGate;
  if (c.earned) t = t + tap(2100, "HouseRewarded/Close") + tap(2200, kMusic);
  const Played r = play(t, 2300, {kGate, kPlaying});
  const tt::Json& ads = r.dump["ads"];
  const tt::Json* layer = component(r.dump, "MobAdsNetwork", "MobAdsNetwork");
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ((*layer)["rewardedAsked"], 1);
  EXPECT_EQ(ads["rewardedShown"], c.earned ? 1 : 0);
  EXPECT_EQ(ads["rewardedShown"], (*layer)["rewardedGatePassed"]) << "no video without the gate";
  EXPECT_EQ(r.dump["prefs"].contains("1_kitchen & lounge"), c.earned);
  const tt::Json* offer = object(r.dump, kOffer);
  const tt::Json* lock = object(r.dump, std::string(kMusic) + "/Lock");
  ASSERT_TRUE(offer && lock);
  EXPECT_EQ((*offer)["activeSelf"], !c.earned) << "a no brings the same offer back";
  EXPECT_EQ((*lock)["activeSelf"], !c.earned);
  EXPECT_EQ((*component(r.dump, kMusic, "Button"))["interactable"], c.earned);
  bool gateWasOpen = false;
  for (const tt::Json& line : r.trace) gateWasOpen |= line["fields"][kGate] == true;
  EXPECT_TRUE(gateWasOpen);
  EXPECT_EQ(r.trace.back()["fields"][kGate], false);
  // The earned button plays the record player's first tune with its notes, at the tap.
  const tt::Json* player = component(r.dump, "RecordPlayer", "AudioSource");
  const tt::Json* notes = component(r.dump, "RecordPlayer/MusicNotes", "ParticleSystem");
  ASSERT_TRUE(player && notes);
  EXPECT_EQ((*player)["isPlaying"], c.earned);
  EXPECT_EQ((*notes)["isPlaying"], c.earned);
  // The record player is out of view: the button's picture says that it plays.
  EXPECT_EQ((*component(r.dump, kMusic, "Image"))["sprite"],
            c.earned ? "ui/music_on.svg" : "ui/music_off.svg");
  for (const tt::Json& line : r.trace)
    if (line["frame"].get<int>() < 2200) {
      EXPECT_NE(line["fields"][kPlaying], true);
    }
  if (c.earned) {
    // The dump's ad section: the video asked for for children, not personalised.
    EXPECT_EQ(ads["lastRequest"]["childDirected"], true);
    EXPECT_EQ(ads["lastRequest"]["extras"]["npa"], "1");
    EXPECT_EQ(ads["lastRequest"]["keywords"], tt::Json::array({"game"}));
    EXPECT_EQ(ads["mediationConsent"], false);
    const std::vector<std::string> ids = ads["requestedIds"];
    EXPECT_NE(std::find(ids.begin(), ids.end(), "tinytrips-house/rewarded-unlock"), ids.end());
    std::vector<tt::Json> rewarded;
    for (const tt::Json& shown : ads["shows"])
      if (shown["kind"] == "rewarded") rewarded.push_back(shown);
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_EQ(rewarded[0]["adUnitId"], "tinytrips-house/rewarded-unlock");
    EXPECT_GT(rewarded[0]["frame"].get<int>(), 1650) << "after the last digit";
    EXPECT_GT(rewarded[0]["seconds"].get<double>(), 27);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedGate,
    ::testing::Values(
        GateCase{"DeclinedByClosingTheGate", tap(1610, "ShellCanvas/Gate/Card/Close"), false},
        GateCase{"AWrongDigitThenClosed",
                 digits(1610, {1, 9}) + tap(1700, "ShellCanvas/Gate/Card/Close"), false},
        GateCase{"PassedByTheGrownUp", digits(1610, {1, 2, 3, 4, 5}), true}),
    [](const ::testing::TestParamInfo<GateCase>& i) { return std::string(i.param.name); });

// --- the rate-us prompt at the selection screen ----------------------------------------

const char* const kSelectionGate = "SelectionCanvas#ParentalGate.isOpen";

TEST(RateUsThroughTheRunner, FiveMinutesIntoTheLaunchTheSelectionAsksAGrownUpFirst) {
  Timeline t = kToSelection;
  t.push_back(set(400, "MobAdsNetwork.clockShift", 400));  // at the loading screen
  t.push_back(set(760, "SelectionCanvas#ParentalGate.asked", tt::Json::array({1, 2, 3, 4, 5})));
  for (int d = 1; d <= 5; ++d)
    t = t + tap(770 + d * 10, "SelectionCanvas/Gate/Card/Key" + std::to_string(d));
  const Played r = play(t, 900, {kSelectionGate});
  const int selection = firstLoad(r, "Selection");
  int opened = -1;
  for (const tt::Json& line : r.trace)
    if (opened < 0 && line["fields"][kSelectionGate] == true) opened = line["frame"];
  EXPECT_NEAR(opened - selection, 93, 3) << "1.55 s after the selection screen starts";
  const tt::Json* prompt = object(r.dump, "SelectionCanvas/RateUsPopUp");
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ((*prompt)["activeSelf"], true) << "the grown-up passed: the question shows";
  EXPECT_TRUE(r.dump["prefs"].contains("RateUsAsked0"));
}

TEST(RateUsThroughTheRunner, InTheLaunchsFirstMinutesNothingAsks) {
  const Played r = play(kToSelection, 900, {kSelectionGate});
  for (const tt::Json& line : r.trace) EXPECT_NE(line["fields"][kSelectionGate], true);
  EXPECT_FALSE(r.dump["prefs"].contains("RateUsAsked0"));
  EXPECT_EQ((*object(r.dump, "SelectionCanvas/RateUsPopUp"))["activeSelf"], false);
}

}  // namespace
