/*
 * Asks the consent question when no answer is stored, and starts the ads once one is. Start either
 * opens the panel or goes straight to the ads; Accept and Decline both store an answer, close the
 * panel and start the ads, differing only in the stored number. personalisedAdsAllowed reads the
 * answer back from the preferences.
 */
#include "shell/concent_and_policy.h"

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/services/prefs.h"
#include "shell/mob_ads_network.h"

namespace {
void setActive(const tt::Ref<tt::GameObject>& g, bool on) {
  if (g) g->setActive(on);
}
void initializeAds() {
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->InitializeAds();
}
}  // namespace

bool ConcentAndPolicy::personalisedAdsAllowed() {
  // No answer yet counts as no, the same as a stored 0.
  return tt::Prefs::hasKey("ConsentSet") && tt::Prefs::getInt("ConsentSet") == 1;
}

void ConcentAndPolicy::Start() {
  if (!tt::Prefs::hasKey("ConsentSet")) {
    setActive(consentPanel, true);
  } else {
    initializeAds();
    setActive(consentPanel, false);
  }
}

void ConcentAndPolicy::Accept() {
  // Stored before the ads start, so that a check made during their start already sees the new
  // answer.
  tt::Prefs::setInt("ConsentSet", 1);
  setActive(consentPanel, false);
  initializeAds();
}

void ConcentAndPolicy::Decline() {
  tt::Prefs::setInt("ConsentSet", 0);
  setActive(consentPanel, false);
  initializeAds();
}

void ConcentAndPolicy::ShowPrivacy() {
  setActive(privacyPanel, true);
}

void ConcentAndPolicy::PrivacyOkay() {
  setActive(privacyPanel, false);
}

static const tt::Registration<ConcentAndPolicy> kType(
    "ConcentAndPolicy", [](tt::ComponentTable<ConcentAndPolicy>& t) {
      t.setting("consentPanel", &ConcentAndPolicy::consentPanel,
                "the consent question asked on the first launch");
      t.setting("privacyPanel", &ConcentAndPolicy::privacyPanel,
                "the privacy note, opened in front of the question");
      t.op("Accept", &ConcentAndPolicy::Accept);
      t.op("Decline", &ConcentAndPolicy::Decline);
      t.op("ShowPrivacy", &ConcentAndPolicy::ShowPrivacy);
      t.op("PrivacyOkay", &ConcentAndPolicy::PrivacyOkay);
    });
