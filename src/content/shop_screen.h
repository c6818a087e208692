#pragma once

namespace engine {
class Image;
class Transform;
class World;
}  // namespace engine

namespace tt {

class ShopPanel;
struct ShopItemSO;

// The skin shop over the whole screen, hidden until the menu's shop button opens it: the
// selected skin large at the top, a page of skins per tier, and the unlock buttons below.
ShopPanel& BuildShopScreen(engine::World& world, engine::Transform& guiRoot);

// The picture of a skin on an image: for now a disc coloured by where the skin is worn.
void ShowSkinIcon(engine::Image& image, const ShopItemSO& item);

}  // namespace tt
