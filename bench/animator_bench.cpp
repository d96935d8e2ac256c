// Frame cost of many animators playing looping clips with transform curves and an event:
// a busy room has a few dozen, this runs 300 to leave room on slow phones.
#include <benchmark/benchmark.h>

#include "platform/anim/animator.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace {

// Receives the clip's event, so the benchmark includes the cost of dispatching it. The name
// registered for Tick has to match the clip's "operation" string.
class BenchEventSink : public tt::Component {
 public:
  int ticks = 0;
  void Tick() { ++ticks; }
};
const tt::Registration<BenchEventSink> kSinkType("BenchEventSink",
                                                 [](tt::ComponentTable<BenchEventSink>& t) {
                                                   t.op("Tick", &BenchEventSink::Tick);
                                                 });

void BM_AnimatorFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  tt::Engine engine;
  std::string error;
  auto clip = tt::AnimationClip::fromJson(tt::Json::parse(R"({"length": 1, "loop": true,
      "curves": [
        {"path": "", "property": "position", "keys": [{"t": 0, "v": [0, 0]}, {"t": 0.5, "v": [0, 1]}, {"t": 1, "v": [0, 0]}]},
        {"path": "Arm", "property": "rotation", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 360}]},
        {"path": "Arm", "property": "scale", "keys": [{"t": 0, "v": [1, 1]}, {"t": 1, "v": [2, 2]}]}],
      "events": [{"t": 0.5, "operation": "Tick"}]})"),
                                          "bench", error);
  // Parsed and built once, then shared by all the animators, so neither cost enters the timed
  // loop.
  auto controller = tt::AnimatorController::make({{"Loop", clip, 1}});
  for (int i = 0; i < count; ++i) {
    tt::GameObject* g = engine.createObject("Char" + std::to_string(i));
    engine.createObject("Arm", &g->transform());
    g->addComponent<BenchEventSink>();
    // The controller is set while the animator is still held here, because the move into
    // addComponent leaves this pointer empty.
    auto a = std::make_unique<tt::Animator>();
    a->controller = controller;
    g->addComponent(std::move(a));
  }
  // One iteration is one engine frame that covers all the objects; the setup above is untimed.
  for (auto _ : state) engine.runFrames(1);
  // Counts one item per animator per frame: 10 iterations with 300 animators give 3000 items,
  // which makes the rates of both sizes comparable.
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AnimatorFrame)->Arg(30)->Arg(300);

}  // namespace

BENCHMARK_MAIN();
