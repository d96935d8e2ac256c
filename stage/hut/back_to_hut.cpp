/*
 * Runs the walk out of a hut as one guarded sequence. BackToMainHut looks up the hut if none is
 * set, refuses a second start while the moving flag is up, picks the component that hosts the
 * sequence and switches off panning and the interactive items. GoBack then darkens the screen,
 * moves the view outside, swaps the back buttons and brightens again.
 */
#include "stage/hut/back_to_hut.h"

#include "core/durations.h"
#include "core/main_script.h"
#include "core/scene_flow.h"
#include "core/screen_fader.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "stage/camera_controller.h"
#include "stage/enable_disable_items.h"

static const tt::Registration<BackToHut> kType("BackToHut", [](tt::ComponentTable<BackToHut>& t) {
  t.setting("settingBtn", &BackToHut::settingBtn,
            "kept for scene data; the walk out leaves it alone");
  t.setting("backBtn", &BackToHut::backBtn, "the hut's back button, hidden on the way out");
  t.setting("mainBackBtn", &BackToHut::mainBackBtn,
            "the place's usual back button, shown again outside");
  t.setting("hut", &BackToHut::hut, "the hut it walks back out of");
  t.state("isMoving", &BackToHut::isMoving);
  t.op("BackToMainHut", &BackToHut::BackToMainHut);
});

void BackToHut::BackToMainHut() {
  if (!hut) hut = tt::Engine::current().findObjectOfType<HutLoaderScript>();
  if (moving()) return;
  // The walk runs where switching off the back button cannot end it: on the hut, or here
  // when there is none (the button then stays until the view is outside again).
  tt::Component* runner = this;
  if (hut && hut->gameObject().activeInHierarchy()) runner = hut.get();
  if (!runner->gameObject().activeInHierarchy()) {
    tt::Log::error("BackToHut: no hut and no active button to walk out with");
    return;
  }
  const bool runsOnButton =
      runner == this && backBtn && gameObject().transform().isChildOf(backBtn->transform());
  // Raised before the sequence starts, so a second tap finds it set. With a hut this is the hut's
  // own flag, which HutLoaderScript::StartActivity tests as well.
  moving() = true;
  CameraController::stop = true;
  runner->startSequence(GoBack());
  if (backBtn && !runsOnButton) backBtn->setActive(false);
  if (EnableDisableItems* items = EnableDisableItems::instance.get())
    items->DisableInteractiveItems();
}

tt::Sequence BackToHut::GoBack() {
  // On the hut the sequence can outlive this component, so self is tested after each wait before a
  // field is touched.
  const tt::Ref<BackToHut> self(this);
  co_await tt::Wait(duration::kLeaveSceneWait);
  if (!self) co_return;
  const float fade = scene_flow::FadeOut();
  // Must come before moveViewTo, which hands the dispatcher's current background to the panner.
  if (MainScript* dispatcher = MainScript::instance.get())
    dispatcher->bgTransform = dispatcher->bg1Transform;
  co_await tt::WaitReal(fade);
  if (!self) co_return;
  HutLoaderScript::moveViewTo(HutLoaderScript::kOutsideView);
  co_await tt::Wait(HutLoaderScript::kHoldAfterJump);
  if (!self) co_return;
  if (backBtn) backBtn->setActive(false);
  if (mainBackBtn) mainBackBtn->setActive(true);
  if (ScreenFader* fader = ScreenFader::instance.get()) fader->FadingDirection = -1;
  if (EnableDisableItems* items = EnableDisableItems::instance.get())
    items->EnableInteractiveItems();
  moving() = false;
}
