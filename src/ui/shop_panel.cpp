#include "ui/shop_panel.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "presentation/audio_manager.h"
#include "ui/show_canvas_group.h"

namespace tt {

void ShopPanel::Awake() {
  if (CanvasGroup) ShowCanvasGroup(*CanvasGroup, false);
  if (!CloseButton) return;
  CloseButton->onClick().AddListener([this] { ClosePanel(); });
  CloseButton->onClick().AddListener([] {
    if (AudioManager* audio = AudioManager::instance()) audio->PlayButtonSound();
  });
}

void ShopPanel::OpenPanel() {
  // The panel system orders the screens among themselves; the open shop lies over all of them.
  transform().SetAsLastSibling();
  if (CanvasGroup) ShowCanvasGroup(*CanvasGroup, true);
  for (const auto& tab : Tabs)
    if (tab) tab->gameObject().SetActive(false);
  if (Tabs.empty() || !Tabs[0]) return;
  Tabs[0]->gameObject().SetActive(true);
  Tabs[0]->Show();
}

void ShopPanel::ClosePanel() {
  if (CanvasGroup) ShowCanvasGroup(*CanvasGroup, false);
}

}  // namespace tt
