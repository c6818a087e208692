#pragma once

#include <exception>
#include <future>
#include <vector>

#include "content/skin_icons.h"
#include "level/stage_data.h"

namespace engine {
class World;
}

namespace tt {

// What "Main" reads and synthesises before it can stand, tens of milliseconds of work: every
// stage file, the skins' pictures and the sound clips. They are read on a thread of their own
// from the moment this is made, while the loading scene waits out its start-up, and the scene's
// build takes them, waiting only for what is still being read.
class MainSceneAssets {
 public:
  // Where to read from is settled here, on the calling thread, from the application's resource
  // folder and the shop's items (the tuning assets must be loaded).
  MainSceneAssets();
  MainSceneAssets(const MainSceneAssets&) = delete;
  MainSceneAssets& operator=(const MainSceneAssets&) = delete;
  // Waits for the reading to end.
  ~MainSceneAssets() = default;

  // Whether the reading is over, so that the getters return at once.
  bool ready() const;
  // Wait for the reading. Stages throws what a broken stage file threw, every time.
  const std::vector<StageData>& Stages() const;
  const std::vector<SkinIcon>& Icons() const { return read_.get().icons; }

  // Puts into `world` ahead of the scene what its build would otherwise make in the scene's
  // first frame: the skins' pictures in the interface's atlas (which grows for them) and the
  // physics world. The pictures once read, so true once both are in.
  bool TakeAhead(engine::World& world) const;

 private:
  struct Read {
    std::vector<StageData> stages;
    std::exception_ptr stagesError;
    std::vector<SkinIcon> icons;
  };

  std::shared_future<Read> read_;
};

}  // namespace tt
