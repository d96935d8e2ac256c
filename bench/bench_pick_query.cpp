// The pick query: which colliders lie under a finger (a circle of radius 0.1)? Compares
// Physics2D::overlapCircleAll with a brute-force loop over every collider (exact
// circle-vs-box) at 50, 200 and 1,000 boxes spread over a 40 x 10 area. Both run in one
// program, interleaved by size, and a table of the ratios (ours / brute force) is printed
// at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics_2d.h"

using namespace tt;

namespace {

constexpr float kRadius = 0.1f;
constexpr int kPoints = 1024;

struct Stage {
  std::unique_ptr<Engine> engine;
  std::vector<BoxCollider2D*> boxes;
  std::vector<Vec2> points;

  explicit Stage(int count) : engine(std::make_unique<Engine>(EngineConfig{})) {
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> x(-20, 20), y(-5, 5), side(0.3f, 1.5f);
    for (int i = 0; i < count; ++i) {
      GameObject* g = engine->createObject("Box" + std::to_string(i));
      g->transform().setPosition({x(rng), y(rng)});
      auto* b = g->addComponent<BoxCollider2D>();
      b->size = {side(rng), side(rng)};
      boxes.push_back(b);
    }
    for (int i = 0; i < kPoints; ++i) points.push_back({x(rng), y(rng)});
    engine->runFrames(2);
  }
};

// Exact for the unturned, unscaled boxes of the stage.
std::vector<Collider2D*> bruteForce(const std::vector<BoxCollider2D*>& boxes, Vec2 p, float r) {
  std::vector<Collider2D*> out;
  for (BoxCollider2D* b : boxes) {
    if (!b->isActiveAndEnabled()) continue;
    const Mat4& m = b->transform().localToWorld();
    Vec2 c{m.m[12] + b->offset.x, m.m[13] + b->offset.y};
    Vec2 h = b->size * 0.5f;
    float dx = std::max(std::abs(p.x - c.x) - h.x, 0.0f);
    float dy = std::max(std::abs(p.y - c.y) - h.y, 0.0f);
    if (dx * dx + dy * dy <= r * r) out.push_back(b);
  }
  return out;
}

void BM_OverlapCircleAll(benchmark::State& state) {
  Stage stage(static_cast<int>(state.range(0)));
  size_t i = 0, found = 0;
  for (auto _ : state) {
    auto hits = Physics2D::overlapCircleAll(stage.points[i++ % kPoints], kRadius);
    found += hits.size();
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hitsPerQuery"] = static_cast<double>(found) / state.iterations();
}

void BM_BruteForce(benchmark::State& state) {
  Stage stage(static_cast<int>(state.range(0)));
  size_t i = 0, found = 0;
  for (auto _ : state) {
    auto hits = bruteForce(stage.boxes, stage.points[i++ % kPoints], kRadius);
    found += hits.size();
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hitsPerQuery"] = static_cast<double>(found) / state.iterations();
}

// Keeps each run's time per query so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> nsPerQuery;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration) nsPerQuery[r.benchmark_name()] = r.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Interleaved by size: ours, then brute force, for each count.
  for (int n : {50, 200, 1000}) {
    benchmark::RegisterBenchmark("OverlapCircleAll", BM_OverlapCircleAll)->Arg(n);
    benchmark::RegisterBenchmark("BruteForce", BM_BruteForce)->Arg(n);
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%8s %14s %14s %10s\n", "boxes", "ours (ns)", "brute (ns)", "ours/brute");
  for (int n : {50, 200, 1000}) {
    std::string suffix = "/" + std::to_string(n);
    auto ours = reporter.nsPerQuery.find("OverlapCircleAll" + suffix);
    auto brute = reporter.nsPerQuery.find("BruteForce" + suffix);
    if (ours == reporter.nsPerQuery.end() || brute == reporter.nsPerQuery.end()) continue;
    std::printf("%8d %14.1f %14.1f %10.2f\n", n, ours->second, brute->second,
                ours->second / brute->second);
  }
  benchmark::Shutdown();
  return 0;
}
