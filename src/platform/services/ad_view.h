#pragma once

#include "platform/core/frame_hooks.h"
#include "platform/core/ref.h"

namespace engine {

class AdNetwork;
class GameObject;
class Image;
class Text;
class World;

// The test network's playing ad, full screen over everything else: a canvas of the highest
// sort order whose backdrop takes every tap, a countdown ring and number, and a close button.
// It follows the network each frame (after the updates, so an ad shown in Update is drawn
// that frame), on the network's real clock, so it counts down while the time scale is 0.
//
// The close button works throughout: pressed once the countdown is over it closes the ad
// with the reward; pressed before, it skips the ad, which closes it without one.
class AdView {
 public:
  // The world and the network must outlive the view.
  AdView(World& world, AdNetwork& network);
  ~AdView();
  AdView(const AdView&) = delete;
  AdView& operator=(const AdView&) = delete;

  // The view's root object while an ad shows; null otherwise.
  GameObject* root() const { return root_.Get(); }

 private:
  void OnFrame();
  void Build();
  void Refresh();

  World& world_;
  AdNetwork& network_;
  HookId hook_;
  Ref<GameObject> root_;
  Ref<Image> progress_;
  Ref<Image> closeDisc_;
  Ref<Text> count_;
  Ref<Text> hint_;
  int shownSeconds_ = -1;  // the whole seconds the number shows; 0 once the reward is earned
};

}  // namespace engine
