/*
 * Makes one prefab per distinct template name among the shop items, each adding a Skin component
 * and the model of that name to its root.
 */
#include "content/skin_templates.h"

#include "content/looks/skin_models.h"
#include "foundation/assets_configuration.h"
#include "platform/core/game_object.h"
#include "units/skin.h"

namespace tt {

std::unordered_map<std::string, engine::Prefab> SkinTemplates() {
  std::unordered_map<std::string, engine::Prefab> templates;
  for (const ShopItemSO& item : AssetsConfiguration::instance().AllShopItems) {
    if (item.SkinTemplate.empty()) continue;
    const std::string name = item.SkinTemplate;
    // The builder runs after this loop has ended, so it keeps its own copy of the name. A repeated
    // name leaves the first entry in place.
    templates.emplace(name, engine::Prefab{name, [name](engine::GameObject& root) {
                                             root.AddComponent<Skin>();
                                             BuildSkinModel(root, name);
                                           }});
  }
  return templates;
}

}  // namespace tt
