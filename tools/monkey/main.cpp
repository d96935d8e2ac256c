// tt_monkey: random play campaigns and the lost-item check of a state dump.
//
//   tt_monkey check END.json [START.json]
//       names every lost item and half-done drag in END (START: the scene as it began);
//       exit 0 when there is none, 1 when there is, 2 on a bad file.
//   tt_monkey campaign [--game PATH] [--scene NAME]... [--seeds N | --seeds A-B | --seed N...]
//                      [--events N] [--jobs N] [--size WxH] [--same-dump first|all|none]
//                      [--work-dir DIR] [--revisit-every FRAMES]
//       plays every scene of project.json that has a file (or the scenes named), each seed
//       once (the first seed of each scene twice, by default), and prints the figures;
//       exit 0 when no run crashed, reported, lost an item or differed from its twin (and,
//       with --revisit-every, every return to a place showed it as it was left).
//   tt_monkey same-place BEFORE.json AFTER.json
//       names every difference between the dump as a place was left and the dump as it came
//       back: in what the place keeps (kept_state.h), then in the whole dump but for what is
//       transient (return_dump.h); exit 0 when there is none.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/scene_data/text_file.h"
#include "tools/monkey/campaign.h"
#include "tools/monkey/kept_state.h"
#include "tools/monkey/lost_items.h"
#include "tools/monkey/return_dump.h"

#ifndef TT_GAME_PATH
#define TT_GAME_PATH "tinytrips"
#endif

namespace {

bool readDump(const std::string& path, tt::Json& out) {
  std::string text, error;
  if (!tt::readTextFile(path, tt::FileKind::RunOutput, text, error)) {
    std::cerr << "tt_monkey: " << error << "\n";
    return false;
  }
  try {
    out = tt::Json::parse(text);
    return true;
  } catch (const tt::Json::exception& e) {
    std::cerr << "tt_monkey: " << path << " is no state dump: " << e.what() << "\n";
    return false;
  }
}

int check(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2) {
    std::cerr << "usage: tt_monkey check END.json [START.json]\n";
    return 2;
  }
  tt::Json end, start;
  if (!readDump(args[0], end) || (args.size() == 2 && !readDump(args[1], start))) return 2;
  std::vector<monkey::Finding> lost;
  try {
    lost = monkey::findLostItems(end, args.size() == 2 ? &start : nullptr,
                                 monkey::isRegisteredItemType);
  } catch (const tt::Json::exception& e) {
    std::cerr << "tt_monkey: " << args[0] << " is no state dump: " << e.what() << "\n";
    return 2;
  }
  for (const monkey::Finding& f : lost) std::cout << f.path << ": " << f.why << "\n";
  std::cout << lost.size() << " lost\n";
  return lost.empty() ? 0 : 1;
}

int samePlace(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    std::cerr << "usage: tt_monkey same-place BEFORE.json AFTER.json\n";
    return 2;
  }
  tt::Json before, after;
  if (!readDump(args[0], before) || !readDump(args[1], after)) return 2;
  std::vector<std::string> differences = monkey::keptStateDifferences(before, after);
  for (const std::string& d : monkey::returnDumpDifferences(before, after))
    differences.push_back(d);
  for (const std::string& d : differences) std::cout << d << "\n";
  std::cout << differences.size() << " differences\n";
  return differences.empty() ? 0 : 1;
}

bool number(const std::string& text, long long min, long long max, long long& out) {
  char* end = nullptr;
  out = std::strtoll(text.c_str(), &end, 10);
  return !text.empty() && *end == '\0' && out >= min && out <= max;
}

int campaign(const std::vector<std::string>& args) {
  monkey::CampaignOptions o;
  o.game = TT_GAME_PATH;
  std::vector<uint64_t> seeds;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& opt = args[i];
    if (i + 1 >= args.size()) {
      std::cerr << "tt_monkey: " << opt << " needs a value\n";
      return 2;
    }
    const std::string& v = args[++i];
    long long n = 0, m = 0;
    if (opt == "--game") {
      o.game = v;
    } else if (opt == "--scene") {
      o.scenes.push_back(v);
    } else if (opt == "--seed" && number(v, 0, 1LL << 62, n)) {
      seeds.push_back(static_cast<uint64_t>(n));
    } else if (opt == "--seeds" && number(v, 1, 100000, n)) {
      for (long long s = 1; s <= n; ++s) seeds.push_back(static_cast<uint64_t>(s));
    } else if (opt == "--seeds" && v.find('-') != std::string::npos &&
               number(v.substr(0, v.find('-')), 0, 1LL << 62, n) &&
               number(v.substr(v.find('-') + 1), n, n + 100000, m)) {
      for (long long s = n; s <= m; ++s) seeds.push_back(static_cast<uint64_t>(s));
    } else if (opt == "--events" && number(v, 1, 100000000, n)) {
      o.events = n;
    } else if (opt == "--jobs" && number(v, 1, 256, n)) {
      o.jobs = static_cast<int>(n);
    } else if (opt == "--size") {
      o.size = v;
    } else if (opt == "--same-dump" && (v == "first" || v == "all" || v == "none")) {
      o.sameDump = v == "all"    ? monkey::CampaignOptions::SameDump::All
                   : v == "none" ? monkey::CampaignOptions::SameDump::None
                                 : monkey::CampaignOptions::SameDump::First;
    } else if (opt == "--revisit-every" && number(v, 1, 100000000, n)) {
      o.revisitEvery = static_cast<int>(n);
    } else if (opt == "--work-dir") {
      o.workDir = v;
    } else {
      std::cerr << "tt_monkey: bad option " << opt << " " << v << "\n";
      return 2;
    }
  }
  if (!seeds.empty()) o.seeds = seeds;
  return monkey::runCampaign(o).passed() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "check") return check({args.begin() + 1, args.end()});
  if (!args.empty() && args[0] == "campaign") return campaign({args.begin() + 1, args.end()});
  if (!args.empty() && args[0] == "same-place") return samePlace({args.begin() + 1, args.end()});
  std::cerr << "usage: tt_monkey check END.json [START.json]\n"
               "       tt_monkey campaign [--game PATH] [--scene NAME]... [--seeds N | A-B]\n"
               "                          [--seed N]... [--events N] [--jobs N] [--size WxH]\n"
               "                          [--same-dump first|all|none] [--work-dir DIR]\n"
               "                          [--revisit-every FRAMES]\n"
               "       tt_monkey same-place BEFORE.json AFTER.json\n";
  return 2;
}
