// Which language the game speaks: the system's locale on a first launch, kept across
// launches, --language for one run, and the grown-ups' switch.
#include "shell/language_choice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/language.h"
#include "platform/json.h"
#include "platform/run_state.h"
#include "platform/scene_data/text_file.h"
#include "platform/services/prefs.h"
#include "shell/app.h"
#include "tests/platform/services/temp_directory.h"

namespace tt {
namespace {

// The system's language for the length of a test (SDL reads LANGUAGE and LANG).
class SystemLanguage {
 public:
  explicit SystemLanguage(const char* locale) {
    for (const char* name : {"LANGUAGE", "LANG", "LC_ALL"}) {
      const char* old = SDL_getenv(name);
      saved_.push_back({name, old ? old : ""});
    }
    set(locale);
  }
  ~SystemLanguage() {
    for (const auto& [name, value] : saved_) SDL_setenv(name.c_str(), value.c_str(), 1);
  }
  void set(const char* locale) {
    SDL_setenv("LANGUAGE", locale, 1);
    SDL_setenv("LANG", (std::string(locale) + ".UTF-8").c_str(), 1);
    SDL_setenv("LC_ALL", "", 1);
  }

 private:
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST(LanguageChoice, ALocaleIsTheGamesLanguageByItsCodeOrItsLanguageAlone) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"de", "de"},       {"de-AT", "de"}, {"de_CH", "de"},    {"pt-BR", "pt-BR"},
      {"pt-PT", "pt-BR"}, {"pt", "pt-BR"}, {"PT_br", "pt-BR"}, {"es-MX", "es"},
      {"tr-TR", "tr"},    {"pl", "pl"},    {"en-GB", "en"},    {"fr-CA", "fr"},
      {"it", "it"},       {"nl-NL", ""},   {"", ""},           {"zh-Hans-CN", ""},
  };
  for (const auto& [locale, code] : cases)
    EXPECT_EQ(languageOfLocale(locale).value_or(""), code) << locale;
  EXPECT_EQ(languageOfLocales({"nl", "fr-BE", "de"}).value_or(""), "fr");
  EXPECT_FALSE(languageOfLocales({"nl", "ja"}));
}

class LanguageStart : public ::testing::Test {
 protected:
  LanguageStart() { RunState::reset(); }
  ~LanguageStart() override { RunState::reset(); }
};

TEST_F(LanguageStart, TheSwitchKeepsItsChoiceAndARunWithoutDataStaysEnglish) {
  SystemLanguage system("pl_PL");
  startLanguage("", false);
  EXPECT_EQ(currentLanguage(), "en") << "a test run asks no system";
  EXPECT_FALSE(savedLanguage());
  EXPECT_FALSE(chooseLanguage("xx"));
  EXPECT_TRUE(chooseLanguage("tr"));
  EXPECT_EQ(currentLanguage(), "tr");
  EXPECT_EQ(savedLanguage().value_or(""), "tr");
  startLanguage("", true);
  EXPECT_EQ(currentLanguage(), "tr") << "the kept choice beats the system's";
  startLanguage("it", true);
  EXPECT_EQ(currentLanguage(), "it");
  EXPECT_EQ(savedLanguage().value_or(""), "tr") << "--language is for one run";
  Prefs::setInt(kLanguagePref, 99);
  EXPECT_FALSE(savedLanguage()) << "a value out of range is no choice";
  startLanguage("", true);
  EXPECT_EQ(currentLanguage(), "pl") << "then the system's";
}

// The app itself: a first launch in a German system plays in German and writes nothing; in a
// Polish system it follows into Polish; once a grown-up chose German in the corner, a
// relaunch in the Polish system is German; --language plays one run in Turkish.
TEST_F(LanguageStart, TheLocalePicksTheFirstLaunchsLanguageAndTheGrownUpsChoiceSurvivesARelaunch) {
  test::TempDirectory dir;
  const std::string data = dir.file("data");
  SystemLanguage system("de_DE");
  auto launch = [&](const std::vector<const char*>& extra) {
    const std::string dump = dir.file("dump.json");
    std::vector<const char*> argv = {"tinytrips",  "--headless", "--frames", "200",
                                     "--data-dir", data.c_str(), "--dump",   dump.c_str()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    EXPECT_EQ(runApp(static_cast<int>(argv.size()), const_cast<char**>(argv.data())), 0);
    std::string text, error;
    EXPECT_TRUE(readTextFile(dump, FileKind::RunOutput, text, error)) << error;
    const Json d = Json::parse(text);
    // The consent card's title, as the first launch shows it.
    for (const Json& o : d["objects"])
      if (o["path"] == "MenuCanvas/ConsentPanel/Card/Title")
        for (const Json& c : o["components"])
          if (c["type"] == "Text") return std::make_pair(c["text"].get<std::string>(), d["prefs"]);
    ADD_FAILURE() << "no consent title in the dump";
    return std::make_pair(std::string(), d["prefs"]);
  };
  auto [first, prefs] = launch({});
  EXPECT_EQ(first, "Für Erwachsene");
  EXPECT_FALSE(prefs.contains(kLanguagePref)) << "following the system writes nothing";
  system.set("pl_PL");
  EXPECT_EQ(launch({}).first, "Dla dorosłych");
  // The grown-ups' corner chooses German.
  Prefs::open(data);
  EXPECT_TRUE(chooseLanguage("de"));
  Prefs::close();
  RunState::reset();
  EXPECT_EQ(launch({}).first, "Für Erwachsene");
  auto [turkish, kept] = launch({"--language", "tr"});
  EXPECT_EQ(turkish, "Yetişkinler için");
  EXPECT_EQ(kept.value(kLanguagePref, -1), 3) << "--language is for one run";
}

}  // namespace
}  // namespace tt
