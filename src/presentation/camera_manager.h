#pragma once

#include <glm/vec3.hpp>

#include "flow/game_state.h"
#include "flow/singleton_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/render/camera.h"

namespace tt {

// Moves the camera's holder: forward to the next stage after a won stage, after a soldier in the
// yardstick, and back to its start when a level is prepared or the menu opens.
class CameraManager : public SingletonBehaviour<CameraManager> {
 public:
  engine::Ref<engine::Camera> Camera;
  engine::Ref<engine::GameObject> CameraHolder;
  // Followed on the ground plane while set; the level sets it for the yardstick run.
  engine::Ref<engine::GameObject> FollowTarget;
  float Smooth = 0.3f;  // seconds
  // Added to the follow's goal, world units: puts the followed soldier low in the view, with the
  // way ahead of him above, however far the holder's start stands from the world's origin.
  glm::vec3 FollowOffset{0.0f};
  // While set, the follow takes the holder no further along +Z than this node.
  engine::Ref<engine::GameObject> FollowStop;
  // While both are set and the level runs its yardstick, the follow also frames the row ahead
  // of the soldier: it pulls the holder back along the view axis, never nearer than the follow
  // alone, until the far end shows no higher than `FrameTop` and the road from the soldier to
  // the near end spans at most `MostRoad`, both fractions of the view's height.
  engine::Ref<engine::GameObject> FrameNearEnd;
  engine::Ref<engine::GameObject> FrameFarEnd;
  float FrameTop = 0.1f;  // below the view's top edge; less than a half
  float MostRoad = 0.32f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnGameStateChange(GameState gameState, GameState previousGameState);
  // Glides the holder `moveBy` units along +Z over 2 seconds.
  void MoveForward(float moveBy);

 private:
  bool FramesTheRow() const;
  // How far back along the view axis an eye at `eye` must move to frame the row ahead of the
  // followed soldier standing at `soldier`.
  float RowPullBack(glm::vec3 eye, glm::vec3 soldier) const;

  glm::vec3 _defaultPos{0.0f};
  glm::vec3 _currentVel{0.0f};
};

}  // namespace tt
