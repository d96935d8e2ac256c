/*
 * Starts the game as child processes through sh and judges each from the files it leaves in the
 * work folder. runCampaign first plays every chosen scene for one frame, one after another, to get
 * its start dump, and queues one Run per seed. Worker threads then take runs from that queue, play
 * them, and check exit code, log, revisit dumps, lost items and, where asked, a second run. The
 * queue and the start dumps must be complete before the threads start, because workers read them
 * without the lock; the figures and stdout are shared under it.
 */
#include "tools/monkey/campaign.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "platform/json.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/scene_loader.h"
#include "tools/monkey/kept_state.h"
#include "tools/monkey/lost_items.h"
#include "tools/monkey/return_dump.h"

namespace monkey {

namespace fs = std::filesystem;

namespace {

// One argument for sh: single-quoted.
std::string quoted(const std::string& s) {
  // Inside single quotes sh treats no character as special except the closing quote, so each quote
  // in the text closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
  std::string q = "'";
  for (char c : s) {
    if (c == '\'')
      q.append("'\\''");
    else
      q.push_back(c);
  }
  q.push_back('\'');
  return q;
}

std::string readFile(const fs::path& p) {
  // Binary mode keeps the bytes as written, since two dumps are compared as text. A file that
  // cannot be opened reads as "", which the JSON parser later rejects.
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A file-name-safe form of a scene name.
std::string slug(const std::string& scene) {
  std::string s;
  for (char c : scene) s += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return s;
}

struct Run {
  std::string scene;
  uint64_t seed = 0;
  bool twice = false;
};

// The report flag is kept apart from the exit code because a sanitizer can print a report and
// still let the process end with 0, as UBSan does by default.
struct Outcome {
  int exitCode = 0;
  bool sanitizer = false;
  int64_t events = 0;
  std::string dump;  // the dump's text, "" when none was written
};

// Runs the game once; its stdout, stderr and exit code go to files beside the dump.
Outcome play(const CampaignOptions& o, const std::vector<std::string>& args, const fs::path& base) {
  // The endings are appended as text because the base name already contains dots: x.seed1 gives
  // x.seed1.json, x.seed1.out, x.seed1.err and x.seed1.rc.
  const std::string b = base.string();
  std::string command = quoted(o.game);
  for (const std::string& a : args) command.append(" ").append(quoted(a));
  command.append(" --dump ").append(quoted(b + ".json"));
  command.append(" >").append(quoted(b + ".out")).append(" 2>").append(quoted(b + ".err"));
  command.append("; echo $? >").append(quoted(b + ".rc"));
  Outcome out;
  // The command ends with the echo, so system() tells only whether the shell ran and wrote the .rc
  // file; a failure there gives -1. The game's own status comes from .rc, where a death by signal
  // shows as 128 plus its number, such as 139 for signal 11.
  out.exitCode = std::system(command.c_str()) == 0 ? 0 : -1;
  if (out.exitCode == 0) out.exitCode = std::atoi(readFile(base.string() + ".rc").c_str());
  const std::string err = readFile(base.string() + ".err");
  for (const char* marker : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                             "SUMMARY: UndefinedBehaviorSanitizer", "WARNING: ThreadSanitizer"})
    out.sanitizer |= err.find(marker) != std::string::npos;
  std::istringstream lines(readFile(base.string() + ".out"));
  // The prefix is 15 characters long, so atoll starts at the number and stops at the first
  // character that is not a digit. Without such a line, as after an early crash, events stays 0.
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("monkey: played ", 0) == 0) out.events = std::atoll(line.c_str() + 15);
  if (fs::exists(base.string() + ".json")) out.dump = readFile(base.string() + ".json");
  return out;
}

std::vector<std::string> scenesToPlay(const CampaignOptions& o) {
  if (!o.scenes.empty()) return o.scenes;
  const std::string root = tt::projectRoot();
  tt::ProjectSettings settings;
  std::string error;
  // An unreadable project file gives an empty list, hence no runs, and passed() is false because
  // it needs at least one.
  if (!tt::ProjectSettings::load(root + "/project.json", settings, error)) {
    std::cerr << "monkey: " << error << "\n";
    return {};
  }
  const tt::SceneFiles files(root);
  std::vector<std::string> scenes;
  for (const std::string& s : settings.scenes)
    if (files.exists(s)) scenes.push_back(s);
  return scenes;
}

}  // namespace

CampaignFigures runCampaign(const CampaignOptions& o) {
  CampaignFigures figures;
  const std::vector<std::string> scenes = scenesToPlay(o);
  figures.scenes = static_cast<int>(scenes.size());
  fs::path work = o.workDir;
  // A random number and the clock together keep campaigns running at the same time out of each
  // other's folders.
  if (work.empty())
    work = fs::temp_directory_path() /
           ("tt_monkey_" + std::to_string(std::random_device{}()) + "_" +
            std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  fs::create_directories(work);

  std::mutex lock;
  std::vector<Run> runs;
  std::map<std::string, tt::Json> startDumps;
  bool setUp = true;
  for (const std::string& scene : scenes) {
    // The scene as it starts, to tell which items were shown then.
    const fs::path base = work / (slug(scene) + ".start");
    Outcome start =
        play(o, {"--headless", "--scene", scene, "--frames", "1", "--size", o.size}, base);
    // A missing dump is the empty string, which also fails to parse. The scene then counts as a
    // crash and queues no runs, so every queued run has an entry in startDumps.
    try {
      startDumps[scene] = tt::Json::parse(start.dump);
    } catch (const tt::Json::exception&) {
      std::cout << scene << ": the scene does not start (exit " << start.exitCode << ", see "
                << base.string() << ".err)\n";
      ++figures.crashes;
      setUp = false;
      continue;
    }
    // With seeds 1, 2, 3 and SameDump::First, only seed 1 of each scene is played twice, which
    // makes four monkey processes per scene.
    for (size_t i = 0; i < o.seeds.size(); ++i)
      runs.push_back({scene, o.seeds[i],
                      o.sameDump == CampaignOptions::SameDump::All ||
                          (o.sameDump == CampaignOptions::SameDump::First && i == 0)});
  }

  std::atomic<size_t> next{0};
  auto worker = [&] {
    // The atomic increment hands each index to one worker, and a worker ends once the index passes
    // the last run.
    for (size_t i = next++; i < runs.size(); i = next++) {
      const Run& r = runs[i];
      const std::string name = slug(r.scene) + ".seed" + std::to_string(r.seed);
      const std::vector<std::string> args = {
          "--headless",
          "--scene",
          r.scene,
          "--monkey",
          std::to_string(r.seed) + ":" + std::to_string(o.events),
          "--size",
          o.size};
      std::vector<std::string> firstArgs = args;
      const fs::path revisitDir = work / (name + ".revisits");
      if (o.revisitEvery > 0) {
        // Pairs left by an earlier campaign in the same folder would otherwise be counted as
        // returns of this run.
        fs::remove_all(revisitDir);
        firstArgs.insert(firstArgs.end(), {"--revisit-every", std::to_string(o.revisitEvery),
                                           "--revisit-dumps", revisitDir.string()});
      }
      Outcome first = play(o, firstArgs, work / name);
      // Each return to a place against the place as it was left.
      int revisits = 0;
      std::vector<std::string> changed;
      for (int n = 1; o.revisitEvery > 0; ++n) {
        const fs::path before = revisitDir / ("revisit-" + std::to_string(n) + ".before.json");
        const fs::path after = revisitDir / ("revisit-" + std::to_string(n) + ".after.json");
        // Pairs are numbered from 1 without gaps, so the first incomplete one ends the search; a
        // run that stopped while away from its place leaves no after dump, and that return is not
        // counted.
        if (!fs::exists(before) || !fs::exists(after)) break;
        ++revisits;
        try {
          const tt::Json was = tt::Json::parse(readFile(before));
          const tt::Json is = tt::Json::parse(readFile(after));
          for (const std::string& d : keptStateDifferences(was, is))
            changed.push_back("revisit " + std::to_string(n) + ": " + d);
          for (const std::string& d : returnDumpDifferences(was, is))
            changed.push_back("revisit " + std::to_string(n) + ": " + d);
        } catch (const tt::Json::exception&) {
          changed.push_back("revisit " + std::to_string(n) + ": a dump that does not read");
        }
      }
      std::optional<Outcome> again;
      if (r.twice) {
        // The same returns, so that the same seed gives the same dump.
        std::vector<std::string> twinArgs = args;
        if (o.revisitEvery > 0)
          twinArgs.insert(twinArgs.end(), {"--revisit-every", std::to_string(o.revisitEvery)});
        again = play(o, twinArgs, work / (name + ".again"));
      }

      std::vector<Finding> lost;
      bool dumpRead = false;
      std::string endScene;
      try {
        const tt::Json end = tt::Json::parse(first.dump);
        dumpRead = true;
        // Play may have gone on in another scene (a dart board opens the darts game): its
        // items are judged without the start of the scene the run began in.
        endScene = end.value("scene", "");
        // at() only reads the map, so workers can share it without the lock.
        const tt::Json& start = startDumps.at(r.scene);
        lost = findLostItems(end, endScene == start.value("scene", "") ? &start : nullptr,
                             isRegisteredItemType);
      } catch (const tt::Json::exception&) {
      }
      // Held to the end of the iteration, so the figures are updated together and the lines of one
      // run are not mixed with another's. The games were played before this, outside the lock,
      // which lets them overlap.
      std::lock_guard<std::mutex> guard(lock);
      ++figures.runs;
      figures.eventsRun += first.events;
      // A run played twice still counts as one crash or one report, even when both plays had one.
      const bool crashed = first.exitCode != 0 || (again && again->exitCode != 0);
      const bool sanitizer = first.sanitizer || (again && again->sanitizer);
      figures.crashes += crashed;
      figures.sanitizerReports += sanitizer;
      figures.lostItems += static_cast<int>(lost.size());
      figures.revisits += revisits;
      // Adds at most one per run, however many of its returns differ.
      figures.changedReturns += changed.empty() ? 0 : 1;
      bool same = true;
      if (again) {
        ++figures.repeats;
        // Two plays that both left no dump do not count as the same.
        same = !first.dump.empty() && first.dump == again->dump;
        figures.sameDumps += same;
      }
      std::cout << r.scene << " seed " << r.seed << ": " << first.events << " events";
      // Without the dumpRead test, a run with no dump would have an empty endScene and be counted
      // as ended elsewhere.
      if (dumpRead && endScene != startDumps.at(r.scene).value("scene", "")) {
        ++figures.endedElsewhere;
        std::cout << ", ended in \"" << endScene << "\"";
      }
      if (revisits > 0) std::cout << ", " << revisits << " returns";
      if (!crashed && !sanitizer && dumpRead && lost.empty() && same && changed.empty()) {
        std::cout << ", ok" << (again ? " (same dump twice)" : "") << "\n";
      } else {
        if (crashed) std::cout << ", exit " << first.exitCode;
        if (sanitizer) std::cout << ", sanitizer report";
        if (!dumpRead) std::cout << ", no dump";
        if (!same) std::cout << ", a second run gave another dump";
        if (!lost.empty()) std::cout << ", " << lost.size() << " lost";
        if (!changed.empty()) std::cout << ", a place came back changed";
        std::cout << " (" << (work / name).string() << ".*)\n";
        for (const Finding& f : lost) std::cout << "    " << f.path << ": " << f.why << "\n";
        for (size_t c = 0; c < changed.size() && c < 20; ++c)
          std::cout << "    " << changed[c] << "\n";
      }
      std::cout.flush();
    }
  };
  std::vector<std::thread> pool;
  // A job count of zero or less still gets one worker.
  for (int j = 0; j < std::max(1, o.jobs); ++j) pool.emplace_back(worker);
  // The workers hold references to this function's locals, so all must finish before the figures
  // are read or the function returns.
  for (std::thread& t : pool) t.join();

  std::cout << "monkey campaign: " << figures.scenes << " scene(s), " << figures.runs
            << " run(s) of " << o.events << " events at " << o.size << "; events run "
            << figures.eventsRun << ", crashes " << figures.crashes << ", sanitizer reports "
            << figures.sanitizerReports << ", lost items " << figures.lostItems
            << ", same seed = same dump " << figures.sameDumps << "/" << figures.repeats
            << "; runs that ended in another scene " << figures.endedElsewhere;
  if (o.revisitEvery > 0)
    std::cout << "; returns to a place " << figures.revisits << ", runs with a place changed "
              << figures.changedReturns;
  std::cout << "\n";
  // Only a temporary folder of a campaign that passed is removed; after a failure the dumps and
  // logs stay at the printed paths, and a folder named by the caller is kept either way.
  if (setUp && figures.passed() && o.workDir.empty()) fs::remove_all(work);
  return figures;
}

}  // namespace monkey
