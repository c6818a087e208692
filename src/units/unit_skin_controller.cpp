/*
 * Dresses a soldier in the skin selected in the LevelManager, borrowing the object from
 * PoolManager and hanging it on the bone that suits its type. It remembers one object at a time,
 * so DespawnSkin has to run before the next SpawnSkin or the earlier skin is no longer tracked.
 */
#include "units/unit_skin_controller.h"

#include <vector>

#include "foundation/shop_item_so.h"
#include "level/level_manager.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_renderer.h"
#include "units/pool_manager.h"

namespace tt {

void UnitSkinController::SpawnSkin() {
  const LevelManager* level = LevelManager::instance();
  const ShopItemSO* skin = level ? level->SelectedSkin : nullptr;
  if (!skin) return;
  engine::GameObject* bone = nullptr;
  switch (skin->SkinType) {
    case SkinType::None:
      return;
    case SkinType::Hat:
      bone = HeadBone.Get();
      break;
    case SkinType::Shirt:
      bone = ChestBone.Get();
      break;
    // Every type other than hat and shirt goes in the hand.
    default:
      bone = HandBone.Get();
      break;
  }
  // A template without the bone leaves the soldier bare, and nothing is borrowed.
  if (!bone) return;
  engine::GameObject& worn = PoolManager::instance()->GetCurrentSkinPooled(skin->SkinTemplate, bone->transform());
  _currentSkinObject = worn;
  worn.transform().SetLocalPosition(glm::vec3(0.0f));
  std::vector<engine::MeshRenderer*> renderers;
  worn.GetComponentsInChildren(renderers, true);
  engine::Animator* pose = Pose.Get();
  for (engine::MeshRenderer* renderer : renderers) {
    renderer->castsShadow = false;
    if (pose && pose->drawsFromPose()) pose->Attach(*renderer, bone->transform());
  }
}

void UnitSkinController::DespawnSkin() {
  // Makes a second call harmless: a death returns the skin at once, and the pool asks again later.
  if (!_currentSkinObject) return;
  PoolManager::instance()->Despawn(*_currentSkinObject);
  _currentSkinObject.Reset();
}

}  // namespace tt
