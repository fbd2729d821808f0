#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Atlas.h"
#include "game/menus/BackRecord.h"
#include "game/menus/ZorPageType.h"
#include "game/throw/ThrowLinks.h"

namespace engine {
class BitmapFont;
namespace ui {
class Node;
class Stage;
class Tweener;
class UISystem;
}  // namespace ui
}  // namespace engine

namespace Pindrake {

class Audio;
class Localisation;
class ZorPage;

// The menu root of a scene: owns the 2D stage's pages, shows one at a time,
// slides between them, keeps the back stack, answers the back key, and holds
// what every page uses (strings, fonts, the sound player).
class MenuMain : public engine::Component, public CurrentPageHost {
 public:
  // The menu root of the running scene (the last one created), or nullptr.
  static MenuMain* instance(engine::Engine& engine);

  // Makes the page object for a page type; the scene supplies it.
  using PageBuilder = std::function<std::unique_ptr<ZorPage>(MenuMain&, ZorPageType)>;

  MenuMain(ZorPageType initialPage, PageBuilder buildPage);
  ~MenuMain() override;

  std::string fontArial;
  std::string fontEnglish;
  std::string fontGeneral;
  // The player chose pass and play; cleared whenever the title page opens.
  bool PassAndPlay = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void GoToPage(ZorPageType pageType);
  // Passes the operation `name`, sent to this object, on to the page on the
  // stage (ZorPage::OnOperation). Call before the scene starts.
  void ForwardToPage(const std::string& name);
  void SetPageVisible(bool isVisible) override;
  bool IsCurrentPageVisible() const override;
  void CheckBackButton(bool backPressed);
  // A page is sliding in or out.
  bool InTransition() const;
  // The usual back move: the back sound, then the page popped off the back stack.
  void GoBack();

  ZorPageType currentPageType() const { return _currentPageType; }
  ZorPage* currentPage() const;
  ZorPageType initialPageType() const { return _initalPageType; }
  BackRecord& backRecord() { return _backRecord; }
  const BackRecord& backRecord() const { return _backRecord; }
  Localisation& localisation() { return *_localisation; }
  Audio& audio() { return *_audio; }
  bool started() const { return _audio != nullptr; }

  // What pages build with.
  engine::ui::UISystem& ui() const;
  engine::ui::Stage& stage() const;
  engine::ui::Tweener& tweens() const;
  float resourceScale() const;
  // An element of a loaded atlas; a missing one is logged and comes back empty.
  engine::ui::AtlasElement Element(const std::string& name) const;
  bool LoadAtlas(const std::string& name) const;
  void UnloadAtlas(const std::string& name) const;
  // A loaded font by its name without the suffix ("Posterboy"); null if missing.
  std::shared_ptr<engine::BitmapFont> Font(const std::string& name) const;
  std::shared_ptr<engine::BitmapFont> generalFont() const { return Font(fontGeneral); }
  std::string GetString(const std::string& key) const;

  // A page taken off the stage lives until the next frame, so the handlers of
  // the button that removed it still run.
  void Discard(std::unique_ptr<engine::ui::Node> node);

  static constexpr float kTransitionDelay = 0.1f;

 private:
  void CreatePage(std::unique_ptr<ZorPage> pageToCreate, ZorPageType pageType);
  void SetupUI();
  void LoadFonts();
  void RemoveCurrentPage();
  void PageSideEffect(ZorPageType pageType);
  // The window changed shape since the page was laid out: lay it out again.
  void FollowStageSize();

  ZorPageType _initalPageType;
  PageBuilder _buildPage;
  ZorPageType _currentPageType = ZorPageType::None;
  // A back press while the ball rolls (the in-game page hidden) pauses once the page is back.
  bool _backWhileHidden = false;
  ZorPageType _playPage = ZorPageType::InGamePage;  // the last page a game was played on
  ZorPage* _currentPage = nullptr;
  std::weak_ptr<bool> _currentPageAlive;
  int _pageLayoutVersion = 0;  // the stage's layout version the page was built for
  engine::ui::Stage* _stage = nullptr;
  BackRecord _backRecord;
  float _transitionDelay = kTransitionDelay;
  std::unique_ptr<Localisation> _localisation;
  std::unique_ptr<Audio> _audio;
  std::vector<std::unique_ptr<engine::ui::Node>> _graveyard;
};

}  // namespace Pindrake
