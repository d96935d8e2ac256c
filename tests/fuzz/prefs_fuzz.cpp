// libFuzzer target: any bytes as "prefs.json" open without a crash, a hang or a leak, and what
// was read survives a save and a reopen: open, change one key (a full write), close, open
// again must give exactly the values read plus the change. A file the store renames as
// corrupt starts from nothing; one it cannot read leaves the store in memory (nothing to
// reopen). tools/fuzz keeps the folder in /dev/shm, where a save's fsyncs cost nothing.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/log.h"
#include "platform/services/prefs.h"
#include "tests/fuzz/fuzz_text.h"
#include "tests/platform/services/temp_directory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  quietFuzzLog();
  static const tt::test::TempDirectory folder;  // removed at exit
  const tt::test::TempDirectory* dir = &folder;
  for (const auto& entry : std::filesystem::directory_iterator(dir->path()))
    std::filesystem::remove_all(entry.path());
  {
    std::ofstream file(dir->file("prefs.json"), std::ios::binary);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  tt::Prefs::open(dir->str());
  std::map<std::string, int> expected = tt::Prefs::all();
  const bool onDisk = !tt::Prefs::filePath().empty();
  const std::string key = "fuzz.saved";
  const int value = expected.count(key) && expected[key] == 1 ? 2 : 1;
  tt::Prefs::setInt(key, value);
  expected[key] = value;
  if (tt::Prefs::all() != expected) __builtin_trap();
  tt::Prefs::close();
  if (onDisk) {
    tt::Prefs::open(dir->str());
    if (tt::Prefs::all() != expected) __builtin_trap();  // the save lost or changed a value
    tt::Prefs::close();
  }
  tt::Log::clearCapture();
  return 0;
}
