#pragma once

#include <future>
#include <vector>

#include "content/skin_icons.h"
#include "level/stage_data.h"

namespace tt {

// What "Main" reads and synthesises before it can stand, tens of milliseconds of work: every
// stage file, the skins' pictures and the sound clips. They are read on a thread of their own
// from the moment this is made, while the loading scene waits out its start-up, and the scene's
// build takes them, waiting only for what is still being read.
class MainSceneAssets {
 public:
  struct Read {
    std::vector<StageData> stages;
    std::vector<SkinIcon> icons;
  };

  // Where to read from is settled here, on the calling thread, from the application's resource
  // folder and the shop's items (the tuning assets must be loaded).
  MainSceneAssets();
  MainSceneAssets(const MainSceneAssets&) = delete;
  MainSceneAssets& operator=(const MainSceneAssets&) = delete;
  // Waits for the reading to end.
  ~MainSceneAssets() = default;

  // Waits for the reading; throws what a broken stage file threw, every time.
  const Read& Get() const { return read_.get(); }

 private:
  std::shared_future<Read> read_;
};

}  // namespace tt
